/*
 * Runs the window over the chest room, from the first prize to the closing. Each opening reported
 * by ChestController spends a key icon and brings up a prize pop-up; once both pop-ups of a pair
 * have hidden, the player is offered closing or more keys for a rewarded video, or only continuing
 * when the videos are used up. A won packet flies to a slot in the window, and closing then leads
 * through the win pop-up. The controller must have rolled its prizes before OnStart, which reads
 * them and then lets the chests be opened.
 */
#include "meta/chests/chest_window.h"

#include <algorithm>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "level/camera/camera_controller.h"
#include "level/level/level.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/chest_prize_ui.h"
#include "meta/packets/win_packet_ui.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"
#include "shell/level_loop/level_manager.h"
#include "ui/animation/base_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(ChestWindow);

namespace {

// Prefers the chest room of the current level and searches the scenes only when there is no
// manager, level or controller there. The result can still be null, which OnStart and ShowPrize
// both check.
Ref<ChestController> FindChestController() {
  if (const Ref<LevelManager> manager = LevelManager::Instance()) {
    if (const Ref<Level> level = manager->CurrentLevel().As<Level>()) {
      if (const Ref<ChestController> chests = level->GetChestController()) return chests;
    }
  }
  return Scenes::Find<ChestController>();
}

}  // namespace

void ChestWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("keyBarShowHideAnimation", keyBarShowHideAnimation);
  fields("keyShowHideAnimations", keyShowHideAnimations);
  fields("bestPrizeShowHideAnimation", bestPrizeShowHideAnimation);
  fields("packetPrizeGameObject", packetPrizeGameObject)("packetPrizeImage", packetPrizeImage);
  fields("packetCountText", packetCountText)("coinPrizeGameObject", coinPrizeGameObject);
  fields("coinCountText", coinCountText)("addKeysButton", addKeysButton);
  fields("addKeysButtonShowHideAnimations", addKeysButtonShowHideAnimations);
  fields("closeButton", closeButton)("closeButtonShowHideAnimation", closeButtonShowHideAnimation);
  fields("continueButton", continueButton);
  fields("continueButtonShowHideAnimation", continueButtonShowHideAnimation);
  fields("chestPrizeUiPrefab", chestPrizeUiPrefab);
  fields("collectedPacketRectTransform", collectedPacketRectTransform);
  fields("collectedPacketImageShowHideAnimation", collectedPacketImageShowHideAnimation);
  fields("movePacketToBarAnimationInfo", movePacketToBarAnimationInfo);
  fields("collectedPacketEndScale", collectedPacketEndScale);
  fields("winPacketUiPrefab", winPacketUiPrefab);
}

void ChestWindow::OnCreate() {
  ChestController::OnChestOpen.Subscribe(this, &ChestWindow::ChestController_OnChestOpen);
  addKeysButton->OnClick.Subscribe(this, &ChestWindow::AddKeys);
  closeButton->OnClick.Subscribe(this, &ChestWindow::TryClose);
  continueButton->OnClick.Subscribe(this, &ChestWindow::TryClose);
  // No button takes a tap until ShowButton enables it, after the first pair of prizes has gone.
  for (const Ref<Button>& button : {addKeysButton, closeButton, continueButton}) {
    button->isInteractable = false;
  }
}

void ChestWindow::OnStart() {
  const Ref<WindowManager> manager = WindowManager::Instance();
  // ShowPrize needs both values to turn screen pixels into canvas positions, so they are read
  // before the chests can be opened.
  if (const Ref<Canvas> canvas = manager->GetCanvas()) canvasScale = canvas->ScaleFactor();
  if (const Ref<UiRect> rect = manager->CanvasRectTransform()) canvasSize = rect->Size();

  if (bestPrizeShowHideAnimation) {
    bestPrizeShowHideAnimation->Show({});
    HideAnimations().push_back(bestPrizeShowHideAnimation);
  }
  if (keyBarShowHideAnimation) keyBarShowHideAnimation->Show({});
  for (const Ref<BaseAnimation>& key : keyShowHideAnimations) {
    if (key) key->Show({});
  }

  chestController = FindChestController();
  currentChestPrizeUis.clear();
  // With no controller the main prize keeps its default value and the buttons stay disabled.
  if (!chestController) return;
  const std::vector<ChestPrizeInfo>& prizes = chestController->CurrentChestPrizeInfos();
  const auto main = std::ranges::find_if(prizes, &ChestPrizeInfo::isMainPrize);
  if (main != prizes.end()) mainChestPrizeInfo = *main;
  const bool isPacket = mainChestPrizeInfo.isPacket;
  if (packetPrizeGameObject) packetPrizeGameObject->SetActive(isPacket);
  if (coinPrizeGameObject) coinPrizeGameObject->SetActive(!isPacket);
  if (isPacket) {
    if (packetPrizeImage && mainChestPrizeInfo.packetSprite) {
      packetPrizeImage->sprite = mainChestPrizeInfo.packetSprite;
    }
    if (packetCountText) {
      packetCountText->text = mainChestPrizeInfo.prizeAmount >= 2
                                  ? "x" + std::to_string(mainChestPrizeInfo.prizeAmount)
                                  : "";
    }
  } else if (coinCountText) {
    coinCountText->text = std::to_string(mainChestPrizeInfo.prizeAmount);
  }
  // Only now can an opening be shown, so only now may the chests be opened.
  chestController->WindowListens();
}

void ChestWindow::OnDestroy() {
  BaseWindow::OnDestroy();
  // The packet's flight ends in a callback that uses this window, so it must not outlive it.
  tween::Kill(this);
}

void ChestWindow::ChestController_OnChestOpen(int index) {
  ++openedChestCount;
  // Counts on the key being already spent when the event comes. From two keys, the first opening
  // leaves 1 and hides icon 0, the second leaves 0 and hides icon 1. A count of 2 gives -1, which
  // the range check drops.
  const int icon = 1 - ChestController::KeysCount();
  if (icon >= 0 && icon < static_cast<int>(keyShowHideAnimations.size())) {
    if (const Ref<BaseAnimation>& key = keyShowHideAnimations[static_cast<size_t>(icon)]) {
      key->Hide(false);
    }
  }
  ShowPrize(index);
  if (ChestController::KeysCount() == 0 && keyBarShowHideAnimation) {
    keyBarShowHideAnimation->Hide(false);
  }
}

// The index only places the pop-up; the prize follows the order of opening. If the third chest
// opened is number 5 in the pattern, the pop-up stands at positions[5] and shows prizes[2].
void ChestWindow::ShowPrize(int index) {
  if (!chestController || !chestPrizeUiPrefab) return;
  const Ref<ChestPrizeUi> prize = Instantiate(chestPrizeUiPrefab, object);
  prize->object->SetRotation({});

  Vec2 at;
  const std::vector<Vec3>& positions = chestController->ChestPositions();
  const Ref<Camera> camera =
      CameraController::Camera() ? CameraController::Camera() : Camera::Main();
  if (camera && index >= 0 && index < static_cast<int>(positions.size())) {
    const Vec3 screen = camera->WorldToScreenPoint(positions[static_cast<size_t>(index)]);
    // Pixels are divided by the canvas scale, then shifted so that zero is the canvas centre. With
    // a scale of 2 and a canvas 540 wide, screen x 810 becomes 405 - 270 = 135.
    at = {screen.x / canvasScale - canvasSize.x / 2, screen.y / canvasScale - canvasSize.y / 2};
  }
  const std::vector<ChestPrizeInfo>& prizes = chestController->CurrentChestPrizeInfos();
  const size_t entry = static_cast<size_t>(openedChestCount - 1);
  // An opening beyond the end of the list shows zero coins instead of reading past it.
  const ChestPrizeInfo info = entry < prizes.size() ? prizes[entry] : ChestPrizeInfo{};
  prize->SetUp(info);
  prize->Show(at.x, at.y);
  prize->OnHided.Subscribe(this, &ChestWindow::ChestPrizeUi_OnHided);

  // The list holds the current pair only: the third opening drops the first two and starts a new
  // pair. ChestPrizeUi_OnHided relies on this when it waits for exactly two.
  if (currentChestPrizeUis.size() > 1) currentChestPrizeUis.clear();
  currentChestPrizeUis.push_back(prize);

  if (!info.isPacket) return;
  // The win is announced at once, so it does not depend on the flight below finishing.
  OnWinPacket();
  isPacketCollected = true;
  const Ref<UiRect> image = prize->PacketPrizeRectTransform();
  if (!image || !collectedPacketRectTransform) return;
  const Ref<SceneObject> slot = collectedPacketRectTransform->object;
  movePacketToBarAnimationInfo.Setup(
      tween::Move(image->object, slot->Position(), movePacketToBarAnimationInfo.duration), this);
  // The move and the scale share one duration, so the completion hangs on this second tween alone.
  movePacketToBarAnimationInfo
      .Setup(tween::Scale(image->object, collectedPacketEndScale,
                          movePacketToBarAnimationInfo.duration),
             this)
      .OnComplete({this, [this, image, prize, slot] {
                     // The image goes under the slot before the pop-up hides, so that it stays in
                     // the window. The references are tested because their objects may have gone
                     // during the flight.
                     if (image) image->object->SetParent(slot);
                     if (collectedPacketImageShowHideAnimation) {
                       collectedPacketImageShowHideAnimation->Show({});
                       HideAnimations().push_back(collectedPacketImageShowHideAnimation);
                     }
                     if (prize) prize->Hide();
                   }});
}

// Runs for each pop-up that hides, but acts only when both of the pair have. If the first has
// hidden and the second still has coins to send, it returns, and the second's own event gets
// through. A pop-up that no longer exists counts as hidden.
void ChestWindow::ChestPrizeUi_OnHided() {
  if (currentChestPrizeUis.size() != 2) return;
  for (const Ref<ChestPrizeUi>& prize : currentChestPrizeUis) {
    if (prize && !prize->IsHidden()) return;
  }
  // Despite its name this counts refills: each video watched adds one, however many keys it
  // brings.
  if (addedKeysCount >= kMaxAddedKeys) {
    ShowButton(continueButton, continueButtonShowHideAnimation);
    return;
  }
  ShowButton(closeButton, closeButtonShowHideAnimation);
  ShowButton(addKeysButton, addKeysButtonShowHideAnimations);
}

void ChestWindow::ShowButton(const Ref<Button>& button, const Ref<BaseAnimation>& animation) {
  if (animation) animation->Show({});
  if (button) button->isInteractable = true;
}

void ChestWindow::HideButton(const Ref<Button>& button, const Ref<BaseAnimation>& animation) {
  // Disabled before the animation, so the button takes no tap while it is leaving.
  if (button) button->isInteractable = false;
  if (animation) animation->Hide(false);
}

void ChestWindow::AddKeys() {
  if (addedKeysCount >= kMaxAddedKeys || isClosing) return;
  // Blocks a second request while the video is up. A failed or abandoned one enables the button
  // again and changes nothing else.
  addKeysButton->isInteractable = false;
  VelnorController::ShowRewarded(kVideoPlace,
                                 {this, [this](bool isSuccess) {
                                    if (!isSuccess) {
                                      addKeysButton->isInteractable = true;
                                      return;
                                    }
                                    OnKeysAdded();
                                    ++addedKeysCount;
                                    // Spares the player the interstitial in TryClose.
                                    gotKeys = true;
                                    if (keyBarShowHideAnimation) {
                                      keyBarShowHideAnimation->Show({});
                                    }
                                    for (const Ref<BaseAnimation>& key : keyShowHideAnimations) {
                                      if (key) key->Show({});
                                    }
                                    // Both choices go away until the next pair of prizes has been
                                    // shown and hidden.
                                    HideButton(addKeysButton, addKeysButtonShowHideAnimations);
                                    HideButton(closeButton, closeButtonShowHideAnimation);
                                  }});
}

void ChestWindow::TryClose() {
  if (isClosing) return;
  // Set first, so that the close and continue buttons together can close the window only once.
  isClosing = true;
  for (const Ref<Button>& button : {addKeysButton, closeButton, continueButton}) {
    button->isInteractable = false;
  }
  // Makes the same choice as ChestPrizeUi_OnHided, so that the buttons which were shown are the
  // ones hidden. The list has to be complete before Hide is called below.
  if (addedKeysCount >= kMaxAddedKeys) {
    HideAnimations().push_back(continueButtonShowHideAnimation);
  } else {
    HideAnimations().push_back(closeButtonShowHideAnimation);
    HideAnimations().push_back(addKeysButtonShowHideAnimations);
  }
  WindowManager::Instance()->HideCoinBar(false);
  if (isPacketCollected && winPacketUiPrefab) {
    // The window must survive its own hiding here: the win pop-up is its child and reports back to
    // it. OnClosed therefore waits for the pop-up's button, whereas without a packet it is raised
    // straight away.
    Hide({}, false);
    const Ref<WinPacketUi> popup = Instantiate(winPacketUiPrefab, object);
    popup->OnButtonClicked.Subscribe(this, &ChestWindow::WinPacketUi_OnButtonClicked);
    popup->OnHidden.Subscribe(this, &ChestWindow::WinPacketUi_OnHidden);
    popup->Show(mainChestPrizeInfo);
  } else {
    OnClosed(false, PacketType::None);
    Hide({}, true);
  }
  if (!gotKeys) VelnorController::ShowInterstitial(ZavuAdsManager::extra_win);
}

void ChestWindow::WinPacketUi_OnButtonClicked(bool isNeedBuild, PacketType type) {
  OnClosed(isNeedBuild, type);
}

// Last step of the packet path; it removes the window that TryClose left alive, together with the
// pop-up under it.
void ChestWindow::WinPacketUi_OnHidden() { toyshelf::Destroy(object); }

}  // namespace toyshelf
