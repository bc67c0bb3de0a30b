/*
 * Shows an invitation to one big level and reports the player's answer through a static event.
 * Show stores the requested index and picks its icon; the play button reads that index at the
 * moment of the tap, so it sends whatever the latest Show stored. Both buttons end by hiding this
 * window, and play hides the menu screen too.
 */
#include "meta/biglevels/big_level_piar_window.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "ui/animation/base_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(BigLevelPiarWindow);

void BigLevelPiarWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("showHideLaterAnimation", showHideLaterAnimation);
  fields("playButton", playButton)("laterButton", laterButton);
  fields("bigLevelIconImage", bigLevelIconImage);
}

void BigLevelPiarWindow::OnCreate() {
  playButton->OnClick.Subscribe(this, [this] {
    OnNeedGoToBigLevel(currentBigLevelIndex);
    if (const Ref<WindowManager> windows = WindowManager::Instance()) {
      windows->Hide(WindowType::MenuScreen);
    }
    Hide(nullptr, true);
  });
  // A tap meant for the window's arrival must not dismiss it unseen.
  laterButton->isInteractable = false;
  showHideLaterAnimation->Show({this, [this] { laterButton->isInteractable = true; }});
  laterButton->OnClick.Subscribe(this, [this] { Hide(nullptr, true); });
}

void BigLevelPiarWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  BaseWindow::Show(screenInfo);
  const auto info = std::dynamic_pointer_cast<BigLevelPiarWindowInfo>(screenInfo);
  // An info of another type, or none, leaves the window open with its previous index and icon.
  if (!info) return;
  currentBigLevelIndex = info->bigLevelIndex;
  if (const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance()) {
    const std::vector<BigLevelSettings>& levels = list->BigLevelsSettings();
    // Outside the list the image keeps the sprite it had, while the index stays stored.
    if (currentBigLevelIndex >= 0 && currentBigLevelIndex < static_cast<int>(levels.size())) {
      bigLevelIconImage->sprite = levels[static_cast<size_t>(currentBigLevelIndex)].iconSprite;
    }
  }
  HideAnimations().push_back(showHideLaterAnimation);
}

}  // namespace toyshelf
