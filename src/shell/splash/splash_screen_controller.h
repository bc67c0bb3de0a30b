#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Puts the splash into the start scene: a copy of its template as this object's child.
class SplashScreenController final : public Component {
 public:
  static constexpr const char* SPLASH_SCREEN_PATH = "splash/SplashScreen";

 private:
  void OnCreate() override;
};

}  // namespace toyshelf
