#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class Canvas;

/// Gives its object a rectangle, in canvas units, that hangs by anchors on its parent's. It keeps
/// the object's local position and the anchored position in step, whichever of them is set. On a
/// screen canvas, world positions are screen pixels. A rect with no rect above it hangs on a
/// rectangle of no size at its parent's origin, as text in the world does.
class UiRect final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  /// How much larger it is than the span of its anchors: its size, when they coincide.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);
  /// Fractions of the parent's rectangle.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  /// The point of the rectangle that it turns and scales about, as fractions of its size.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  /// Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size);

  Vec2 Size() const;
  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// The pixels that it covers.
  Rect ScreenRect() const;
  /// Whether a screen point falls within it, as turned and scaled.
  bool Contains(Vec2 screenPoint) const;

  /// Puts the object where its anchors and anchored position say. Canvases do it for all their
  /// rects each frame; call it after changing a parent to see the result at once.
  void Place();
  /// The same, for a canvas placing its rects from the top down, given the size of the rect
  /// above, which a rect with none above it does not use. Gives its own size.
  Vec2 PlaceWithin(Vec2 parentSize);

 private:
  /// Its parent's rect and its own canvas, looked up again only when its object, its parent or
  /// the number of components of either has changed: a large canvas asks for them many times a
  /// frame, and each lookup tries every component.
  struct Links {
    const SceneObject* owner = nullptr;
    const SceneObject* parent = nullptr;
    size_t ownComponents = 0;
    size_t parentComponents = 0;
    Ref<UiRect> parentRect;
    Ref<Canvas> canvas;
    bool hadParentRect = false;
    bool hadCanvas = false;
  };

  void OnCreate() override;

  const Links& Linked() const;
  UiRect* ParentRect() const;
  /// Where in the parent's space the anchored position counts from.
  Vec2 AnchorOrigin() const;
  /// The same, from the size of `parent` when it is known already.
  Vec2 AnchorOrigin(const UiRect& parent, Vec2 parentSize) const;
  /// Takes up a local position that someone else has set since the last `Place`.
  void Adopt() const;
  /// Puts the anchored position at `origin` in the parent's space.
  void PlaceAt(Vec2 origin);
  /// Of a root rect, which covers its canvas.
  void PlaceOnCanvas(const Canvas& canvas);

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  mutable Vec2 anchoredPosition;
  Vec2 sizeDelta{100};
  mutable Vec2 placedOrigin;
  mutable Vec2 placedAt;
  bool isPlaced = false;
  mutable Links links;
};

}  // namespace toyshelf
