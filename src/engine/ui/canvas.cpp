#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/host/device.h"
#include "engine/scene/tracked.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {
namespace {

bool HasRunning(const SceneObject& object, auto* tag) {
  using T = std::remove_pointer_t<decltype(tag)>;
  for (const Ref<T>& found : object.GetAll<T>()) {
    if (found->IsRunning()) return true;
  }
  return false;
}

// Visits the objects that a canvas draws, parents first, with what surrounds each. A canvas within
// the tree draws its own.
template <class Visit>
void WalkCanvas(SceneObject& node, UiSurroundings around, bool isRoot, const Visit& visit) {
  if (!node.IsActive()) return;
  if (!isRoot && HasRunning(node, static_cast<Canvas*>(nullptr))) return;
  around.Take(node);
  visit(node, around);
  for (int i = 0; i < node.ChildCount(); ++i) WalkCanvas(node.Child(i), around, false, visit);
}

std::optional<Rect> Intersect(const std::optional<Rect>& first, Rect second) {
  if (!first) return second;
  return Rect{glm::max(first->min, second.min), glm::min(first->max, second.max)};
}

/// How far below `root` the object is, or -1 when it is not under it.
int DepthUnder(const SceneObject& object, const SceneObject& root) {
  int depth = 0;
  for (const SceneObject* at = &object; at; at = at->Parent().Get(), ++depth) {
    if (at == &root) return depth;
  }
  return -1;
}

/// The running fitters and groups under `root`, the deepest first, so that what a group arranges
/// has its size. On one object the fitter goes first: it asks the group how large it would be,
/// which does not depend on the group's own size. Taken from the lists of running ones rather
/// than looked for on every object, which a large canvas would do each frame.
void LayOut(const SceneObject& root) {
  struct Step {
    int depth = 0;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
  };
  std::vector<Step> steps;
  for (ContentSizeFitter* fitter : Tracked<ContentSizeFitter>::All()) {
    if (const int depth = DepthUnder(*fitter->object, root); depth >= 0) {
      steps.push_back({depth, fitter, nullptr});
    }
  }
  for (LayoutGroup* group : Tracked<LayoutGroup>::All()) {
    if (const int depth = DepthUnder(*group->object, root); depth >= 0) {
      steps.push_back({depth, nullptr, group});
    }
  }
  std::ranges::stable_sort(steps, [](const Step& a, const Step& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.fitter && !b.fitter;
  });
  for (const Step& step : steps) {
    if (step.fitter) step.fitter->Fit();
    if (step.group) step.group->Arrange();
  }
}

/// From the top down, each rect given its parent's size rather than working it out again.
void PlaceAll(SceneObject& node, Vec2 parentSize) {
  if (!node.IsActive()) return;
  Vec2 size;
  if (const Ref<UiRect> rect = node.Get<UiRect>()) size = rect->PlaceWithin(parentSize);
  for (int i = 0; i < node.ChildCount(); ++i) PlaceAll(node.Child(i), size);
}

}  // namespace

void Canvas::Describe(Fields& fields) {
  fields("referenceResolution", referenceResolution)("sortingOrder", sortingOrder);
}

float Canvas::ScaleFactor() const {
  const Vec2 screen = Screen::Size();
  const Vec2 scales = screen / glm::max(referenceResolution, Vec2(1));
  return std::max(std::min(scales.x, scales.y), 1e-4f);
}

void Canvas::SetReferenceResolution(Vec2 value) {
  referenceResolution = value;
  Refresh();
}

Vec2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

void Canvas::OnCreate() { object->GetOrAdd<UiRect>(); }

void Canvas::OnEnable() {
  Tracked<Canvas>::Add(this);
  Show();
  Refresh();
}

void Canvas::OnDisable() {
  Tracked<Canvas>::Remove(this);
  Hide();
}

void Canvas::Refresh() {
  LayOut(*object);
  PlaceAll(*object, {});
}

std::vector<Ref<Graphic>> Canvas::Raycast(Vec2 screenPoint) {
  Refresh();
  std::vector<Ref<Graphic>> hits;
  WalkCanvas(*object, {}, true, [&](SceneObject& node, const UiSurroundings& around) {
    if (!around.blocksPointer || (around.clip && !around.clip->Contains(screenPoint))) return;
    for (const Ref<Graphic>& graphic : node.GetAll<Graphic>()) {
      if (graphic->IsRunning() && graphic->catchesPointer && graphic->IsHitAt(screenPoint)) {
        hits.push_back(graphic);
      }
    }
  });
  std::ranges::reverse(hits);
  return hits;
}

void Canvas::Gather(std::vector<OverlayItem>& items) const {
  const_cast<Canvas*>(this)->Refresh();
  UiPainter painter(items);
  painter.pixelsPerUnit = ScaleFactor();
  WalkCanvas(*object, {}, true, [&](SceneObject& node, const UiSurroundings& around) {
    // A node scaled to nothing covers no pixel, and snapping its corners to pixels would divide
    // by its scale.
    const Mat4& matrix = node.Matrix();
    if (matrix[0][0] * matrix[1][1] - matrix[0][1] * matrix[1][0] == 0) return;
    for (const Ref<Graphic>& graphic : node.GetAll<Graphic>()) {
      if (!graphic->IsRunning()) continue;
      painter.SetPlace(matrix, around.alpha, around.clip);
      graphic->Draw(painter);
    }
  });
}

std::vector<Ref<Canvas>> Canvas::Topmost() {
  std::vector<Ref<Canvas>> all(Tracked<Canvas>::All().begin(), Tracked<Canvas>::All().end());
  std::ranges::stable_sort(all, {}, [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; });
  std::ranges::reverse(all);
  return all;
}

Ref<Canvas> Canvas::Of(const SceneObject& object) {
  for (const SceneObject* node = &object; node; node = node->Parent().Get()) {
    for (const Ref<Canvas>& canvas : node->GetAll<Canvas>()) {
      if (canvas->IsRunning()) return canvas;
    }
  }
  return {};
}

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha)("isInteractable", isInteractable)("blocksPointer", blocksPointer);
}

void UiSurroundings::Take(const SceneObject& object) {
  for (const Ref<CanvasGroup>& group : object.GetAll<CanvasGroup>()) {
    if (!group->IsRunning()) continue;
    alpha *= Clamp01(group->alpha);
    isInteractable = isInteractable && group->isInteractable;
    blocksPointer = blocksPointer && group->blocksPointer;
  }
  if (const Ref<RectClip> clipper = object.Get<RectClip>(); clipper && clipper->IsRunning()) {
    if (const Ref<UiRect> rect = object.Get<UiRect>()) clip = Intersect(clip, rect->ScreenRect());
  }
}

UiSurroundings UiSurroundings::Of(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* node = &object; node; node = node->Parent().Get()) chain.push_back(node);
  UiSurroundings around;
  for (auto node = chain.rbegin(); node != chain.rend(); ++node) around.Take(**node);
  return around;
}

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectClip);

}  // namespace toyshelf
