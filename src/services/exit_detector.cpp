/*
 * Watches the back key and a developer key on each frame; the first opens an exit dialog, the
 * second flips the ads manager's shared readiness flag.
 */
#include "services/exit_detector.h"

#include "engine/host/publisher.h"
#include "engine/input/input.h"
#include "services/exit_view.h"
#include "services/zavu_ads_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(ExitDetector);

void ExitDetector::OnStart() { Input::SetMultiTouchEnabled(false); }

void ExitDetector::OnUpdate() {
  if (Input::IsKeyDown(KeyCode::Back)) {
    Publisher& publisher = Publisher::Current();
    // The platform's dialog wins even when exitPopup is set; with neither, the key does nothing.
    if (publisher.HasExitDialog()) {
      publisher.OpenExitDialog();
    } else if (exitPopup) {
      exitPopup->object->SetActive(true);
      exitPopup->Show();
    }
  }
  // Lets the developer try the game without videos.
  if (Input::IsDeveloperKeyDown(KeyCode{'M'})) {
    ZavuAdsManager::isInternetReady = !ZavuAdsManager::isInternetReady;
  }
}

}  // namespace toyshelf
