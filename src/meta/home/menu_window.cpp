/*
 * Runs the home screen by reacting to events from the level, the rank panel, the minifigures, the
 * camera and the tap input, showing or hiding animations in answer. The handlers share a few
 * flags. The main one is isBuildButtonShown, which is set together with the hint's text and
 * decides which event the next tap raises. A tap counts only while the hint is shown, so hiding
 * the hint also turns tapping off. The rank handlers hide the rest of the window, fill the bar,
 * then bring it back and may offer a big level. The golden offer waits until the camera is placed.
 */
#include "meta/home/menu_window.h"

#include <algorithm>
#include <string>

#include "collection/collection/collection_manager.h"
#include "collection/collection/collection_states.h"
#include "collection/minifigures/minifigure_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/camera/camera_controller.h"
#include "level/level/level.h"
#include "level/model/object_part.h"
#include "meta/biglevels/big_level_piar_window.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/chests/chest_controller.h"
#include "meta/packets/gold_packet_ui.h"
#include "meta/ranks/rank_manager.h"
#include "meta/ranks/rank_ui.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/effects/effect_handler.h"
#include "shell/input/tap_controller.h"
#include "shell/progress/progress_manager.h"
#include "shell/splash/splash_screen.h"
#include "ui/animation/base_animation_extensions.h"
#include "ui/animation/fade_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(MenuWindow);

void MenuWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("collectionManagerPrefab", collectionManagerPrefab);
  fields("collectionManagerParent", collectionManagerParent);
  fields("rankUi", rankUi)("settingsButtonAnimation", settingsButtonAnimation);
  fields("showHideRankAnimationInfo", showHideRankAnimationInfo);
  fields("goldPacketUiPrefab", goldPacketUiPrefab);
  fields("showHideProgressBarAnimation", showHideProgressBarAnimation);
  fields("showHideStartTutorialAnimation", showHideStartTutorialAnimation);
  fields("startShowButtonText", startShowButtonText)("collectionBackButton", collectionBackButton);
  fields("showHideCollectionBackButtonAnimation", showHideCollectionBackButtonAnimation);
  fields("progressImage", progressImage)("progressTexts", progressTexts);
  fields("settingsButton", settingsButton)("menuButtons", menuButtons);
  fields("delayBetweenShowMenuButtons", delayBetweenShowMenuButtons);
  fields("tapToStartAnimation", tapToStartAnimation);
  fields("levelNumberToPromoteBigLevels", levelNumberToPromoteBigLevels);
}

// Subscribes to class-wide events as well as to this window's own buttons, passing this as the
// owner each time. OnRankUp only records that a rank was gained; TryShowBigLevelPromotion reads
// that flag once the bar has filled.
void MenuWindow::OnCreate() {
  *instance = this;
  Level::OnLevelStateChanged.Subscribe(this, &MenuWindow::Level_OnLevelStateChanged);
  Level::OnNeedShowBuildButton.Subscribe(this, &MenuWindow::Level_OnNeedShowBuildButton);
  Level::OnNeedShowStartOpenBoxButton.Subscribe(this,
                                                &MenuWindow::Level_OnNeedShowStartOpenBoxButton);
  RankUi::OnRankFilled.Subscribe(this, &MenuWindow::RankUi_OnRankFilled);
  ChestController::OnGoToChest.Subscribe(this, &MenuWindow::ChestController_OnGoToChest);
  RankUi::OnRankUp.Subscribe(this, [this] { isRankUpdNow = true; });
  TapController::OnDown.Subscribe(this, &MenuWindow::TapController_OnDown);
  SplashScreen::OnGameSceneLoad.Subscribe(this, &MenuWindow::SplashScreen_OnGameSceneLoad);
  collectionBackButton->OnClick.Subscribe(this, &MenuWindow::CollectionBackButton_OnClick);
  if (settingsButton) {
    settingsButton->OnClick.Subscribe(
        this, [] { WindowManager::Instance()->ShowWindow(WindowType::SettingsPopup); });
  }
  for (const Ref<MenuButton>& button : menuButtons) {
    button->OnPress.Subscribe(this, &MenuWindow::MenuButton_OnPress);
  }
  MinifigureController::OnNeedShowExtraUi.Subscribe(
      this, &MenuWindow::MinifigureController_OnNeedShowExtraUi);
}

void MenuWindow::OnStart() {
  const float progress = Level::LevelProgress();
  for (const Ref<Text>& text : progressTexts) {
    // The cast drops the fraction, so a progress of 0.5 reads 50% and one of 0.999 still reads
    // 99%; 100% appears only when the location is complete.
    text->text = std::to_string(static_cast<int>(progress * 100)) + "%";
  }
  if (progressImage) progressImage->fillAmount = progress;
  // On a golden pack the ordinary home controls give way to the offer. The flag set here also
  // makes Level_OnNeedShowBuildButton return early, so the build hint can't come up over the
  // offer.
  if (!Level::IsGoldenPack()) return;
  isGoldenPacket = true;
  showHideProgressBarAnimation->Hide(true);
  ShowGoldenPacketUiWhenPlaced();
  HideMenuButtons();
  showHideStartTutorialAnimation->Hide(false);
}

void MenuWindow::Show(std::shared_ptr<BaseWindowInfo> info) {
  // Read before the flag is overwritten below. OnStart may have set it from the level, and a show
  // with no info, or with info of another type, makes the cast null and the flag false. The old
  // value keeps the offer coming in that case.
  const bool wasGoldenPacket = isGoldenPacket;
  const auto menuInfo = std::dynamic_pointer_cast<MenuWindowInfo>(info);
  isGoldenPacket = menuInfo && menuInfo->isGoldenPacket;
  BaseWindow::Show(std::move(info));
  // After the window's own show, so that the offer's hiding of the rest is not undone by it.
  if (wasGoldenPacket || isGoldenPacket) ShowGoldenPacketUiWhenPlaced();
  // Until the game scene has loaded, the push item is left to SplashScreen_OnGameSceneLoad, which
  // clears isFirstShow and shows the item itself.
  if (!isFirstShow) ShowPushItem();
}

void MenuWindow::Hide(Action onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  isBuildButtonShown = false;
  showHideStartTutorialAnimation->Hide(false);
  showHideProgressBarAnimation->Hide(false);
  // Hides the buttons directly and not through HideMenuButtons, which would also ask for the
  // banner.
  for (const Ref<MenuButton>& button : menuButtons) button->Hide();
  if (goldPacketUi) goldPacketUi->Hide();
  ClosePushItem();
}

// Does nothing when there is no ads manager or it has no push item; ClosePushItem works the same
// way.
void MenuWindow::ShowPushItem() {
  if (const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance()) {
    if (const Ref<ZavuPushItem> item = ads->PushItem()) item->Show();
  }
}

void MenuWindow::ClosePushItem() {
  if (const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance()) {
    if (const Ref<ZavuPushItem> item = ads->PushItem()) item->Close();
  }
}

void MenuWindow::ShowSettingsButton() { settingsButtonAnimation->Show(nullptr); }

void MenuWindow::HideSettingsButton() { settingsButtonAnimation->Hide(false); }

void MenuWindow::ShowMenuButtons() {
  // Each button starts one step after the one before it. With the default step of 0.08 the first
  // three get delays of 0, 0.08 and 0.16 seconds.
  float delay = 0;
  for (const Ref<MenuButton>& button : menuButtons) {
    button->Show(delay);
    delay += delayBetweenShowMenuButtons;
  }
}

void MenuWindow::HideMenuButtons() {
  // The banner is requested along with the hiding, so calling this has an effect even when the
  // buttons are already hidden.
  VelnorController::ShowBanner();
  for (const Ref<MenuButton>& button : menuButtons) button->Hide();
}

void MenuWindow::ShowTapToStartAnimation() {
  if (!tapToStartAnimation->IsShow()) tapToStartAnimation->Show(nullptr);
  // Brings back only what HideTapToStartAnimation marked. If the progress bar was hidden before
  // the collection opened, its flag is false and it stays hidden. The flags are cleared
  // afterwards, so a second call does not bring the panels back again.
  if (isHintPutAway) showHideStartTutorialAnimation->Show(nullptr);
  if (isRankPutAway) showHideRankAnimationInfo->Show(nullptr);
  if (isProgressPutAway) showHideProgressBarAnimation->Show(nullptr);
  isHintPutAway = isRankPutAway = isProgressPutAway = false;
}

void MenuWindow::HideTapToStartAnimation() {
  if (tapToStartAnimation->IsShow()) tapToStartAnimation->Hide(false);
  // The collection opens over the home screen: the hint that asks for a tap on the level, and the
  // rank panel and the progress bar over its title, make way until it closes.
  const auto putAway = [](const Ref<BaseAnimation>& animation, bool& isPutAway) {
    // A hidden animation leaves its flag as it is. Setting it to false here would let a second
    // hide in a row forget what the first one had put away.
    if (!animation->IsShow()) return;
    isPutAway = true;
    animation->Hide(false);
  };
  putAway(showHideStartTutorialAnimation, isHintPutAway);
  putAway(showHideRankAnimationInfo, isRankPutAway);
  putAway(showHideProgressBarAnimation, isProgressPutAway);
}

void MenuWindow::ShowCollectionBackButton() {
  showHideCollectionBackButtonAnimation->Show(nullptr);
  collectionBackButton->isInteractable = true;
}

void MenuWindow::HideCollectionBackButton() {
  // Clicks are turned off before the animation starts, so the button can't be pressed while it is
  // on its way out.
  collectionBackButton->isInteractable = false;
  showHideCollectionBackButtonAnimation->Hide(false);
}

// Calls the handler directly, so the window plays its rank sequence without the level itself
// changing state.
void MenuWindow::RankShow() { Level_OnLevelStateChanged(LevelState::RankAnimation); }

void MenuWindow::AddToShowAnimations(const Ref<BaseAnimation>& animation) {
  // A window shown again brings the hint back with it; it is listed once however often it shows.
  std::vector<Ref<BaseAnimation>>& shown = ShowAnimations();
  if (std::ranges::find(shown, animation) == shown.end()) shown.push_back(animation);
}

void MenuWindow::ShowRankPanel(Action onShown) {
  // A panel already on screen has no show to wait for, so the callback runs within this call;
  // otherwise it is handed to the show animation.
  if (showHideRankAnimationInfo->IsShow()) {
    onShown();
    return;
  }
  showHideRankAnimationInfo->Show(std::move(onShown));
}

void MenuWindow::ShowGoldenPacketUiWhenPlaced() {
  // OnStart and Show can both ask before the camera is placed, leaving two callbacks waiting.
  // CreateAndShowGoldenPacketUi repeats this check, so only the first of them creates the offer.
  if (goldPacketUi) return;
  if (CameraController::IsCameraPlaced()) {
    CreateAndShowGoldenPacketUi();
  } else {
    CameraController::AddCameraPlacedCallback({this, [this] { CreateAndShowGoldenPacketUi(); }});
  }
}

void MenuWindow::CreateAndShowGoldenPacketUi() {
  if (goldPacketUi || !goldPacketUiPrefab) return;
  goldPacketUi = Instantiate(goldPacketUiPrefab, object);
  goldPacketUi->Show();
  // Clears the window's other controls away from behind the offer; Show relies on this happening
  // after the base window's own show.
  BaseAnimationExtensions::Hide(HideAnimations(), false);
  goldPacketUi->OnButtonClicked.Subscribe(this, &MenuWindow::GoldPacketUi_OnButtonClicked);
}

// Declining raises the event with false at once. Accepting raises it with true only after the
// video reports success.
void MenuWindow::GoldPacketUi_OnButtonClicked(bool isAccept) {
  if (!isAccept) {
    OnGoldenPacketButtonClicked(false);
    return;
  }
  // A video that was not watched leaves the offer up.
  VelnorController::ShowRewarded(kGoldenPlace, {this, [this](bool isSuccess) {
                                                  if (!isSuccess) return;
                                                  // The video ends some time after the click, so the
                                                  // offer is checked again before it is used.
                                                  if (goldPacketUi) goldPacketUi->Hide();
                                                  OnGoldenPacketButtonClicked(true);
                                                }});
}

void MenuWindow::Level_OnNeedShowStartOpenBoxButton() {
  // A replayed box comes to the table by itself; the current level's must not be asked for.
  if (*CollectionManager::IsPlayingCollectionBox) return;
  showHideStartTutorialAnimation->Show(nullptr);
  startShowButtonText->text = VelnorController::GetLocalizedString(START_TEXT_KEY);
  // Goes with the start text: the next tap must raise OnStartOpenBoxButtonClicked and not the
  // build event. Wherever the text changes, this flag has to change with it.
  isBuildButtonShown = false;
  ShowMenuButtons();
  ShowRankPanel({});
  if (!isFirstShow) ShowPushItem();
}

void MenuWindow::MinifigureController_OnNeedShowExtraUi(bool isShelf) {
  // Back from the figures, the hint says again what a tap does next.
  const bool isReplay = *CollectionManager::IsPlayingCollectionBox;
  // On the shelf the next step is to ask for the box, so the start hint returns, except in a
  // replay, where the box comes without a tap. Away from the shelf the build hint shows in a
  // replay too, but without the menu buttons.
  if (isShelf) {
    if (isReplay) return;
    startShowButtonText->text = VelnorController::GetLocalizedString(START_TEXT_KEY);
    isBuildButtonShown = false;
    showHideStartTutorialAnimation->Show(nullptr);
    ShowMenuButtons();
    if (!showHideRankAnimationInfo->IsShow()) ShowRankPanel({});
    return;
  }
  AddToShowAnimations(showHideStartTutorialAnimation);
  showHideStartTutorialAnimation->Show(nullptr);
  startShowButtonText->text = VelnorController::GetLocalizedString(BUILD_TEXT_KEY);
  isBuildButtonShown = true;
  if (!isReplay) ShowMenuButtons();
}

void MenuWindow::Level_OnNeedShowBuildButton() {
  if (isGoldenPacket) return;
  // Listed before it is shown, so that a later show of the whole list includes the hint; the
  // progress bar below is treated the same way.
  AddToShowAnimations(showHideStartTutorialAnimation);
  showHideStartTutorialAnimation->Show(nullptr);
  startShowButtonText->text = VelnorController::GetLocalizedString(BUILD_TEXT_KEY);
  isBuildButtonShown = true;
  AddToShowAnimations(showHideProgressBarAnimation);
  showHideProgressBarAnimation->Show(nullptr);
  if (!*CollectionManager::IsPlayingCollectionBox) ShowMenuButtons();
}

void MenuWindow::CollectionBackButton_OnClick() {
  const Ref<CollectionManager> collection = *CollectionManager::Instance;
  if (!collection) return;
  collection->OnBackButtonClicked();
  // A back click may only step back inside the collection. The object is destroyed only when that
  // click has brought the state machine to its disabled state; until then the collection stays
  // open and keeps its reference.
  if (!collection->StateMachine().IsIn<DisabledCollectionState>()) return;
  const Ref<SceneObject> closed = collection->object;
  // The open collection is taken from the class-wide instance and may not be the one this window
  // made, so the member is cleared only when both are the same. The object then stays for
  // kCollectionDestroyDelay seconds.
  if (collectionManager == collection) collectionManager = {};
  toyshelf::Destroy(closed, kCollectionDestroyDelay);
}

void MenuWindow::TapController_OnDown() {
  // The level behind the collection waits until the player leaves it.
  if (*CollectionManager::IsActive) return;
  // Taps are ignored while the rank bar fills and while no hint is shown.
  if (rankUi->IsInFillingAnimation() || !showHideStartTutorialAnimation->IsShow()) return;
  HideMenuButtons();
  // The flag picks the event that matches the text on screen. Only the start branch hides the hint
  // here; the build branch just raises its event.
  if (isBuildButtonShown) {
    OnBuildButtonClicked();
  } else {
    OnStartOpenBoxButtonClicked();
    showHideStartTutorialAnimation->Hide(false);
  }
  ClosePushItem();
}

void MenuWindow::Level_OnLevelStateChanged(LevelState state) {
  if (state == LevelState::RankAnimation) {
    ClosePushItem();
    BaseAnimationExtensions::Hide(HideAnimations(), false);
    // Cleared before the bar starts to fill, so that when RankUi_OnRankFilled runs, the flag tells
    // whether this fill raised the rank and not an earlier one.
    isRankUpdNow = false;
    // The bar starts only once the panel is shown, through the callback of ShowRankPanel.
    ShowRankPanel({this, [this] { rankUi->TryStartAnimationRank(true); }});
  } else if (state == LevelState::FlyingFromShelfToShelfModel) {
    ClosePushItem();
    showHideStartTutorialAnimation->Hide(false);
    showHideRankAnimationInfo->Hide(false);
    if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->StopSound(AudioClipPath::progress);
  }
}

// Kept, not destroyed: the room shows the same window again when it closes.
void MenuWindow::ChestController_OnGoToChest() { Hide({}, false); }

void MenuWindow::RankUi_OnRankFilled() {
  // Brings back what the RankAnimation state hid, before a promotion window can open on top.
  BaseAnimationExtensions::Show(HideAnimations());
  TryShowBigLevelPromotion();
}

void MenuWindow::TryShowBigLevelPromotion() {
  int index = -1;
  // The level number wins over the rank: with the default of 2, finishing level 2 offers the first
  // big level whether or not a rank was gained.
  if (ProgressManager::LastCompletedLevel() == levelNumberToPromoteBigLevels) {
    index = 0;
  } else if (isRankUpdNow) {
    const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
    const Ref<RankManager> ranks = RankManager::Instance();
    if (!list || !ranks) return;
    int progress = 0;
    int rank = 0;
    ranks->GetCurrentRankInfo(progress, rank);
    const std::vector<BigLevelSettings>& levels = list->BigLevelsSettings();
    // Looks for an exact match, not for the highest level already open. If the levels open at
    // ranks 3, 5 and 8, reaching rank 5 gives index 1, while reaching rank 6 leaves the index at
    // -1 and no window opens.
    const auto found = std::ranges::find(levels, rank, &BigLevelSettings::rankIndexForOpen);
    if (found != levels.end()) index = static_cast<int>(found - levels.begin());
  }
  if (index < 0) return;
  auto info = std::make_shared<BigLevelPiarWindowInfo>();
  info->bigLevelIndex = index;
  WindowManager::Instance()->ShowWindow(WindowType::BigLevelPiarScreen, info);
}

void MenuWindow::SplashScreen_OnGameSceneLoad() {
  isFirstShow = false;
  ShowPushItem();
}

void MenuWindow::MenuButton_OnPress(MenuButtonType type) {
  switch (type) {
    case MenuButtonType::ShopButton:
      WindowManager::Instance()->ShowWindow(WindowType::ShopScreen);
      break;
    case MenuButtonType::EpicLevels: OnEpicLevelButtonClicked(); break;
    case MenuButtonType::MinifiguresButton:
      // The figures open from the completion callback, so the home screen has finished hiding
      // before they appear.
      WindowManager::Instance()->Hide(
          WindowType::MenuScreen,
          {this, [] { MinifigureController::Instance()->ShowMinifigureWindow(true, 1); }});
      break;
    case MenuButtonType::MySets:
      if (!collectionManagerPrefab) break;
      // Makes a new collection for each press; CollectionBackButton_OnClick later destroys it.
      // ComingSoon falls through to the default case and opens nothing.
      collectionManager = Instantiate(collectionManagerPrefab, collectionManagerParent);
      collectionManager->Enter();
      break;
    default: break;
  }
}

}  // namespace toyshelf
