#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class UiRect;

/// Anchors a rect that fills the screen to the screen's safe area, along the chosen axes, when
/// asked. The engine's safe area fitter does the same by itself, and follows the screen.
class SafeArea final : public Component {
 public:
  void Describe(Fields& fields) override;
  void UseSafeArea();

 private:
  Ref<UiRect> rectTransform;
  bool isSafeAreaX = false;
  bool isSafeAreaY = true;
  Rect safeArea;  ///< In screen pixels.
};

}  // namespace toyshelf
