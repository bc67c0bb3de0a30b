/*
 * Works out a rect's size and place from the rect above it and writes the place to the object's
 * local position. It remembers what it wrote, so that Adopt can tell when other code has moved the
 * object and turn that move into an anchored position before Place writes again. Sizes are found
 * by walking up the parents, to a rect with a canvas or one with no rect above; PlaceWithin is
 * handed the parent's size and spares that walk.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace toyshelf {

void UiRect::Describe(Fields& fields) {
  fields("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)(
      "anchoredPosition", anchoredPosition)("sizeDelta", sizeDelta);
}

void UiRect::OnCreate() {
  // Text in the world keeps the place it was given.
  if (!ParentRect() && !object->Get<Canvas>()) anchoredPosition = Vec2(object->LocalPosition());
  Place();
}

const UiRect::Links& UiRect::Linked() const {
  const SceneObject* parent = object->Parent().Get();
  const size_t own = object->Components().size();
  const size_t parentCount = parent ? parent->Components().size() : 0;
  // The two flags catch a component that has gone while the counts stayed equal, as when another
  // was added in its place.
  if (links.owner != object.Get() || links.parent != parent || links.ownComponents != own ||
      links.parentComponents != parentCount || links.hadParentRect != bool(links.parentRect) ||
      links.hadCanvas != bool(links.canvas)) {
    links = {object.Get(), parent, own, parentCount};
    links.parentRect = parent ? parent->Get<UiRect>() : Ref<UiRect>();
    links.canvas = object->Get<Canvas>();
    links.hadParentRect = bool(links.parentRect);
    links.hadCanvas = bool(links.canvas);
  }
  return links;
}

UiRect* UiRect::ParentRect() const { return Linked().parentRect.Get(); }

Vec2 UiRect::Size() const {
  // A rect with a canvas takes the canvas's size and ignores its anchors and size delta.
  if (const Ref<Canvas>& canvas = Linked().canvas) return canvas->Size();
  const UiRect* parent = ParentRect();
  // In a parent 200 wide, anchors at 0 and 1 with a delta of -20 give 180.
  return (parent ? parent->Size() * (anchorMax - anchorMin) : Vec2()) + sizeDelta;
}

Rect UiRect::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot * size, (Vec2(1) - pivot) * size};
}

Vec2 UiRect::AnchorOrigin() const {
  const UiRect* parent = ParentRect();
  return parent ? AnchorOrigin(*parent, parent->Size()) : Vec2();
}

Vec2 UiRect::AnchorOrigin(const UiRect& parent, Vec2 parentSize) const {
  // From the parent's lower left corner to the point between the anchors that the pivot picks.
  // With a parent 200 wide and pivoted at 0.5, anchors at 0 and 1 and an own pivot of 0.25, it is
  // -100 + 50 = -50.
  return -parent.pivot * parentSize + parentSize * glm::mix(anchorMin, anchorMax, pivot);
}

void UiRect::Adopt() const {
  // Before the first placement there is nothing to compare with.
  if (!isPlaced) return;
  const Vec2 local(object->LocalPosition());
  if (local == placedAt) return;
  // Uses the origin of the last placement, so a parent resized since then does not distort the
  // result. Placed at 30 from an origin of 10 and then moved to 50, it becomes 40.
  anchoredPosition = local - placedOrigin;
  placedAt = local;
}

Vec2 UiRect::AnchoredPosition() const {
  Adopt();
  return anchoredPosition;
}

void UiRect::SetAnchoredPosition(Vec2 value) {
  // Takes up an outside move first; otherwise the Adopt within Place would find it and overwrite
  // the new value.
  Adopt();
  anchoredPosition = value;
  Place();
}

void UiRect::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  Place();
}

void UiRect::SetSize(Vec2 size) {
  const UiRect* parent = ParentRect();
  SetSizeDelta(size - (parent ? parent->Size() * (anchorMax - anchorMin) : Vec2()));
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  Adopt();
  anchorMin = min;
  anchorMax = max;
  Place();
}

void UiRect::SetPivot(Vec2 value) {
  Adopt();
  pivot = value;
  Place();
}

void UiRect::Place() {
  if (!object) return;
  if (const Ref<Canvas> canvas = Linked().canvas) return PlaceOnCanvas(*canvas);
  Adopt();
  PlaceAt(AnchorOrigin());
}

Vec2 UiRect::PlaceWithin(Vec2 parentSize) {
  const Links& linked = Linked();
  if (const Ref<Canvas> canvas = linked.canvas) {
    PlaceOnCanvas(*canvas);
    return canvas->Size();
  }
  const UiRect* parent = linked.parentRect.Get();
  // With no rect above, the size comes from the size delta alone.
  if (!parent) parentSize = {};
  Adopt();
  PlaceAt(parent ? AnchorOrigin(*parent, parentSize) : Vec2());
  return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

void UiRect::PlaceOnCanvas(const Canvas& canvas) {
  // The root rect covers the screen, whose pixels its world positions are.
  const float scale = canvas.ScaleFactor();
  // Where the pivot falls in pixels: 400 units wide at a scale of 2, with a pivot of 0.5, gives
  // 400.
  const Vec2 origin = canvas.Size() * scale * pivot;
  object->SetLocalScale(Vec3(scale, scale, 1));
  object->SetPosition(Vec3(origin, 0));
}

void UiRect::PlaceAt(Vec2 origin) {
  const Vec3 local = object->LocalPosition();
  const Vec2 at = origin + anchoredPosition;
  // Written only when it differs, and with the object's own z kept.
  if (Vec2(local) != at) object->SetLocalPosition(Vec3(at, local.z));
  placedOrigin = origin;
  placedAt = at;
  isPlaced = true;
}

Rect UiRect::ScreenRect() const {
  const Rect local = LocalRect();
  const Mat4& matrix = object->Matrix();
  // Starts inside out, so the first corner sets both ends. All four corners are needed, since in a
  // turned rect any of them may be the outermost.
  Rect screen{Vec2(1e30f), Vec2(-1e30f)};
  for (const Vec2& corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 at(TransformPoint(matrix, Vec3(corner, 0)));
    screen.min = glm::min(screen.min, at);
    screen.max = glm::max(screen.max, at);
  }
  return screen;
}

bool UiRect::Contains(Vec2 screenPoint) const {
  // Shrunk to nothing, it covers no point, though every point maps back to its middle.
  const Vec3 scale = object->WorldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  // The object's own z puts the point at the depth of its pivot before it is mapped back.
  const Vec3 local = object->ToLocal(Vec3(screenPoint, object->Position().z));
  return LocalRect().Contains(Vec2(local));
}

REGISTER_COMPONENT(UiRect);

}  // namespace toyshelf
