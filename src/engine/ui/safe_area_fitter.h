#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Keeps its rect within the part of the screen that no notch or rounded corner covers, along the
/// chosen axes and across the rest of the screen along the others. It anchors the rect to that
/// area, on a rect that fills the screen.
class SafeAreaFitter final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Fits the rect to the safe area now; it also does so whenever the screen changes.
  void Fit();

  bool isSafeAreaX = false;
  bool isSafeAreaY = true;

 private:
  void OnEnable() override { Fit(); }
  void OnLateUpdate() override;

  Rect fittedTo;
  Vec2 fittedScreen;
};

}  // namespace toyshelf
