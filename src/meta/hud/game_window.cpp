/*
 * Shows the HUD controls as a part's packet is opened, sorted or turned over to stickers, and
 * passes the player's choices on as events. Opening a packet brings up the home button and,
 * outside sorting, the find hint and perhaps the auto-collect button. In sorting, the find hint
 * comes only after everything is sorted. Auto-collect raises its event only after a rewarded video
 * succeeds.
 */
#include "meta/hud/game_window.h"

#include "collection/minifigures/minifigure_controller.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "level/level/level.h"
#include "level/mechanics/base_controller.h"
#include "level/model/object_part.h"
#include "mechanics/sorting/sort_controller.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/stickers/sticker_mechanic_ui_controller.h"
#include "services/ab_test_controller.h"
#include "services/velnor_controller.h"
#include "shell/effects/effect_handler.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(GameWindow);

void GameWindow::Describe(Fields& fields) {
  BaseGameWindow::Describe(fields);
  fields("showHideHomeButtonAnimation", showHideHomeButtonAnimation);
  fields("showHideFindAnimation", showHideFindAnimation);
  fields("delayToShowFindAfterSorting", delayToShowFindAfterSorting);
  fields("showHideAutoCollectButton", showHideAutoCollectButton);
  fields("autoCollectButton", autoCollectButton)("places", places);
  fields("rawImagePreviewObject", rawImagePreviewObject);
  fields("stickerMechanicUiControllerPrefab", stickerMechanicUiControllerPrefab);
}

void GameWindow::OnCreate() {
  BaseGameWindow::OnCreate();
  BaseController::OnPacketOpened.Subscribe(this, &GameWindow::BaseController_OnPacketOpened);
  SortController::OnAllSorted.Subscribe(this, &GameWindow::SortController_OnAllSorted);
  StickerMechanicController::OnStartShow.Subscribe(
      this, &GameWindow::StickerMechanicController_OnStartShow);
  // Nothing here sets the flag back, so once it is raised this window no longer shows the home
  // button on opening a packet.
  MinifigureController::OnNeedHideHomeButton.Subscribe(this,
                                                       [this] { isNeedHideHomeButton = true; });
  autoCollectButton->OnClick.Subscribe(this, [this] {
    VelnorController::ShowRewarded(kAutoCollectPlace, {this, [this](bool isSuccess) {
                                                         if (isSuccess) AutoCollect();
                                                       }});
  });
  // Stays off until a packet opens and the conditions in BaseController_OnPacketOpened are met.
  autoCollectButton->isInteractable = false;
}

void GameWindow::OnStart() {
  OnPlacesCreated(places);
  for (const Ref<BaseAnimation>& animation :
       {showHideFindAnimation, showHideAutoCollectButton, showHideHomeButtonAnimation}) {
    // Adds the three controls to the window's hide list, so that hiding the list takes them along.
    HideAnimations().push_back(animation);
  }
}

void GameWindow::Hide(Action onComplete, bool isNeedDestroy) {
  BaseGameWindow::Hide(std::move(onComplete), isNeedDestroy);
  if (rawImagePreviewObject) rawImagePreviewObject->SetActive(false);
  showHideFindAnimation->Hide(true);
}

void GameWindow::BaseController_OnPacketOpened() {
  if (Level::CurrentMechanic() != MechanicType::Sorting) {
    showHideFindAnimation->Show(nullptr);
    // Needs the test to be on and at least one completed level: with a last completed level of 0
    // the button stays away, with 1 it can come.
    if (AbTestController::IsAutoCollectButtonAvailable &&
        ProgressManager::LastCompletedLevel() > 0) {
      showHideAutoCollectButton->Show(nullptr);
      autoCollectButton->isInteractable = true;
      // Checked again at each packet, so the button's object is active only if a video was
      // available at that moment.
      autoCollectButton->object->SetActive(
          VelnorController::IsRewardedAvailable(kAutoCollectPlace));
    }
  }
  if (!isNeedHideHomeButton) showHideHomeButtonAnimation->Show(nullptr);
}

void GameWindow::SortController_OnAllSorted(AnimationInfo, float) {
  // The parameters are not used; the wait comes from the authored delay. The tween is given this
  // window as its owner.
  tween::After(delayToShowFindAfterSorting, this, [this] { showHideFindAnimation->Show(nullptr); });
}

void GameWindow::AutoCollect() {
  // Turned off first, so that the same part can't be collected twice. The event goes last, when
  // the controls are already on their way out.
  if (autoCollectButton) autoCollectButton->isInteractable = false;
  if (showHideFindAnimation) showHideFindAnimation->Hide(false);
  if (showHideAutoCollectButton) showHideAutoCollectButton->Hide(false);
  OnAutoCollectButtonClicked();
}

// Replaces the base's version without calling it, so neither the transition nor OnRestart happens.
// The event is raised before the hide, which asks for the window to be destroyed.
void GameWindow::RestartButton_OnClick() {
  OnHomePressed();
  Hide({}, true);
}

void GameWindow::StickerMechanicController_OnStartShow(const ChunkStickerInfo&) {
  // Created under this window's object, so the sticker controls belong to the HUD. The find hint
  // and auto-collect then make way for them, while the home button is left as it is.
  if (stickerMechanicUiControllerPrefab) Instantiate(stickerMechanicUiControllerPrefab, object);
  if (showHideFindAnimation) showHideFindAnimation->Hide(false);
  if (showHideAutoCollectButton) showHideAutoCollectButton->Hide(false);
}

}  // namespace toyshelf
