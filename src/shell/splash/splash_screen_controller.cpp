/*
 * Adds the splash as soon as its own object is created; if the template does not load, the scene
 * stays without one.
 */
#include "shell/splash/splash_screen_controller.h"

#include "engine/assets/template.h"
#include "shell/splash/splash_screen.h"

namespace toyshelf {

REGISTER_COMPONENT(SplashScreenController);

void SplashScreenController::OnCreate() {
  if (const auto splash = Template<SplashScreen>::Load(SPLASH_SCREEN_PATH)) {
    Instantiate(splash, object);
  }
}

}  // namespace toyshelf
