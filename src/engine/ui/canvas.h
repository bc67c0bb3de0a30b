#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// The top of a tree of UI that is drawn over the cameras, children over parents. It fills the
/// screen, scaled so that at least `referenceResolution` units fit each way.
class Canvas final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Pixels to a canvas unit.
  float ScaleFactor() const;
  void SetReferenceResolution(Vec2 value);

  /// A higher canvas is drawn over a lower one, and gets the pointer first.
  int sortingOrder = 0;
};

/// Fades, and opens or closes to the pointer, everything on and beneath its object.
class CanvasGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  float alpha = 1;
  bool isInteractable = true;
  bool blocksPointer = true;
};

}  // namespace toyshelf
