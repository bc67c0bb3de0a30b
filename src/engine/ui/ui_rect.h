#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Gives its object a rectangle, in canvas units, that hangs by anchors on its parent's. It keeps
/// the object's local position and the anchored position in step, whichever of them is set. On a
/// screen canvas, world positions are screen pixels.
class UiRect final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  /// How much larger it is than the span of its anchors: its size, when they coincide.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 value);
  /// Fractions of the parent's rectangle.
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Size() const;
  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// The pixels that it covers.
  Rect ScreenRect() const;
};

}  // namespace toyshelf
