/*
 * Runs the controls of the big-level mode: taps and drags leave as static events, and the
 * controller's events come back to decide what is visible. Show builds the icon strip, each
 * on-screen report sets the buttons for the current level, and a level change moves the strip and
 * the arrows. The inspection handlers swap the ordinary controls for the inspect ones and back, in
 * the order starting, started, closing, closed. The flags for the locked and coming-soon states
 * and the last price carry over between reports, so an unchanged state does not replay its
 * animations.
 */
#include "meta/biglevels/big_level_window.h"

#include <string>

#include "engine/host/device.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "level/camera/zoom_controller.h"
#include "level/model/object_part.h"
#include "meta/biglevels/big_level_coming_soon.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/big_level_icon_ui.h"
#include "meta/biglevels/big_level_progress_bar.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/coins/add_coins_button.h"
#include "meta/home/format_text.h"
#include "meta/ranks/rank_manager.h"
#include "meta/shop/limited_offer_ui_controller.h"
#include "services/velnor_app.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/helpers/extensions.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(BigLevelWindow);

void BigLevelWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("animateBigLevelButton", animateBigLevelButton);
  fields("animateBigLevelButtonAnimation", animateBigLevelButtonAnimation);
  fields("showHideLevelLockedAnimationInfo", showHideLevelLockedAnimationInfo);
  fields("textForLockedLevel", textForLockedLevel);
  fields("closeBigLevelsButton", closeBigLevelsButton);
  fields("showHideExitButtonAnimation", showHideExitButtonAnimation);
  fields("buyPacketButton", buyPacketButton);
  fields("buyPacketButtonRectTransform", buyPacketButtonRectTransform);
  fields("buyPacketButtonBackgroundImage", buyPacketButtonBackgroundImage);
  fields("spriteForAvailableBuyPacketButton", spriteForAvailableBuyPacketButton);
  fields("spriteForNotAvailableBuyPacketButton", spriteForNotAvailableBuyPacketButton);
  fields("buyPacketTextMesh", buyPacketTextMesh);
  fields("materialForAvailableBuyPacketText", materialForAvailableBuyPacketText);
  fields("materialForNotAvailableBuyPacketText", materialForNotAvailableBuyPacketText);
  fields("packetPriceText", packetPriceText);
  fields("showHideBuyPacketButtonAnimation", showHideBuyPacketButtonAnimation);
  fields("openPacketButton", openPacketButton);
  fields("openPacketButtonRectTransform", openPacketButtonRectTransform);
  fields("showHideOpenPacketButtonAnimation", showHideOpenPacketButtonAnimation);
  fields("bigLevelProgressBar", bigLevelProgressBar);
  fields("showHideProgressBarAnimation", showHideProgressBarAnimation);
  fields("iconSpriteForComingSoon", iconSpriteForComingSoon);
  fields("showHideAnimationsAfterComingSoon", showHideAnimationsAfterComingSoon);
  fields("bigLevelComingSoon", bigLevelComingSoon);
  fields("nextLevelButton", nextLevelButton)("previousLevelButton", previousLevelButton);
  fields("showHideNavigationButtonAnimationInfo", showHideNavigationButtonAnimationInfo);
  fields("inspectButton", inspectButton);
  fields("showHideInspectButtonAnimation", showHideInspectButtonAnimation);
  fields("closeInspectModeButton", closeInspectModeButton);
  fields("showHideCloseInspectModeButtonAnimation", showHideCloseInspectModeButtonAnimation);
  fields("showHideDegreesButtonAnimation", showHideDegreesButtonAnimation);
  fields("showHidePinchToZoomTextAnimation", showHidePinchToZoomTextAnimation);
  fields("addCoinsButton", addCoinsButton)("showHideAddCoinsButtonAnimation",
                                           showHideAddCoinsButtonAnimation);
  fields("limitedOfferUiController", limitedOfferUiController);
}

void BigLevelWindow::OnCreate() {
  openPacketButton->OnClick.Subscribe(this, [] { OnCollectPacketButtonClicked(); });
  nextLevelButton->OnClick.Subscribe(this, [] { OnNavigationButtonClicked(1); });
  previousLevelButton->OnClick.Subscribe(this, [] { OnNavigationButtonClicked(-1); });
  closeBigLevelsButton->OnClick.Subscribe(this, [] { OnCloseButtonClicked(); });
  inspectButton->OnClick.Subscribe(this, [] { OnInspectButtonClicked(); });
  closeInspectModeButton->OnClick.Subscribe(this, [] { OnCloseInspectModeButtonClicked(); });
  animateBigLevelButton->OnClick.Subscribe(this, &BigLevelWindow::AnimateButton_OnClick);
  // Those the controller's report shows take taps only from then on.
  for (const Ref<Button>& button : {animateBigLevelButton, buyPacketButton, openPacketButton,
                                    inspectButton, closeInspectModeButton}) {
    // The reports enable them again through ShowButton or SetBuyPacketButtonAvailable, and the
    // close button is enabled when inspection has started.
    button->isInteractable = false;
  }
  BigLevelController::OnBigLevelOnScreenUpdated.Subscribe(
      this, &BigLevelWindow::BigLevelController_OnBigLevelOnScreenUpdated);
  BigLevelController::OnBigLevelChanged.Subscribe(
      this, &BigLevelWindow::BigLevelController_OnBigLevelChanged);
  BigLevelController::OnScrollValueChanged.Subscribe(
      this, &BigLevelWindow::BigLevelController_OnScrollValueChanged);
  BigLevelController::OnInspectionModeStarting.Subscribe(
      this, &BigLevelWindow::BigLevelController_OnInspectionModeStarting);
  BigLevelController::OnInspectionModeStarted.Subscribe(
      this, &BigLevelWindow::BigLevelController_OnInspectionModeStarted);
  BigLevelController::OnInspectionModeClosing.Subscribe(
      this, &BigLevelWindow::BigLevelController_OnInspectionModeClosing);
  BigLevelController::OnIspectionModeClosed.Subscribe(
      this, &BigLevelWindow::BigLevelController_OnIspectionModeClosed);
  // A pressed icon uses the same event as the arrows, only with a distance that may be more than
  // one, or zero for the icon already shown.
  BigLevelProgressBar::OnBigLevelIconClicked.Subscribe(
      this, [](int side) { OnNavigationButtonClicked(side); });
  ProgressManager::OnCoinsCountChanged.Subscribe(
      this, &BigLevelWindow::ProgressManager_OnCoinsCountChanged);
}

void BigLevelWindow::OnStart() {
  // The sound belongs to the tap: it plays after the event has gone out, whatever came of the
  // purchase.
  buyPacketButton->OnClick.Subscribe(this, [] {
    OnBuyPacketButtonClicked();
    if (const Ref<AudioMrg> audio = AudioMrg::Instance()) {
      audio->PlaySound(AudioClipPath::buy_biglevel_packet);
    }
  });
}

void BigLevelWindow::OnDestroy() {
  BaseWindow::OnDestroy();
  // ShowHideNavigationButton uses the buttons themselves as tween ids, so killing by button stops
  // the scaling it started.
  tween::Kill(nextLevelButton);
  tween::Kill(previousLevelButton);
}

// Opens the window and, given a matching info, fills it. Without one the window and the coin bar
// still appear, but no icons are made and nothing after the check is set up.
void BigLevelWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  const auto info = std::dynamic_pointer_cast<BigLevelWindowInfo>(screenInfo);
  BaseWindow::Show(screenInfo);
  if (const Ref<WindowManager> windows = WindowManager::Instance()) windows->ShowCoinBar();
  if (!info) return;
  bigLevelsSettings = info->bigLevelsSettings;
  // Icons are created in the order of the settings, so an icon's index is also its level's index.
  // UpdateNotifications relies on this.
  for (const BigLevelSettings& settings : bigLevelsSettings) {
    bigLevelProgressBar->CreateIcon(settings.iconSprite, false);
  }
  // Comes after all the real levels: with five levels its icon has index 5, just past the end of
  // bigLevelsSettings.
  if (info->isWithComingSoon) bigLevelProgressBar->CreateIcon(iconSpriteForComingSoon, true);
  bigLevelProgressBar->SetNewMainIcon(info->startIndex,
                                      static_cast<float>(info->startLevelProgress));
  // Needs the main icon set above, because the arrows depend on its index. Immediate, so that they
  // do not visibly scale while the window opens.
  CheckNavigationButtons(true);
  HideAnimations().push_back(showHideBuyPacketButtonAnimation);
  HideAnimations().push_back(showHideOpenPacketButtonAnimation);
  // The designed positions are stored before any report arrives, since a report may move either
  // button to x = 0 and a later one has to bring it back.
  normalBuyPacketButtonPosition = buyPacketButtonRectTransform->AnchoredPosition();
  normalOpenPacketButtonPosition = openPacketButtonRectTransform->AnchoredPosition();
  UpdateNotifications();
  if (addCoinsButton) {
    addCoinsButton->CheckCoinsButtonStatus(AddCoinsButton::ButtonPlace::BigLevel);
    addCoinsButton->Show({});
  }
  if (limitedOfferUiController) limitedOfferUiController->TryShowButton(info->startIndex);
  if (const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance()) {
    if (const Ref<ZavuPushItem> item = ads->PushItem()) item->Show();
  }
}

void BigLevelWindow::Hide(Action onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  if (const Ref<WindowManager> windows = WindowManager::Instance()) windows->HideCoinBar(false);
  // The inspect button's animation is not among those Show adds to the hide list, so it is hidden
  // by hand.
  showHideInspectButtonAnimation->Hide(false);
}

void BigLevelWindow::OnBeginDrag(const PointerEvent& event) { (void)event; }

// Sends each movement twice, as a share of the screen's width and as a converted vector for
// rotation. A drag of 108 on a screen 1080 wide sends 0.1. During inspection the controller has
// unsubscribed from the first, so the same gesture does not scroll the levels.
void BigLevelWindow::OnDrag(const PointerEvent& event) {
  OnProcessDrag(event.delta.x / Screen::Size().x);
  OnProcessDragForRotation(Extensions::ScreenToPoint(event.delta));
}

void BigLevelWindow::OnEndDrag(const PointerEvent& event) {
  (void)event;
  bigLevelProgressBar->EndDrag();
  OnDragEnded();
}

// Taps are switched on every call, but the show animation starts only if it is not already
// showing. Reports can therefore repeat without the button appearing anew.
void BigLevelWindow::ShowButton(Ref<Button> button, Ref<BaseAnimation> animation, bool isShow) {
  button->isInteractable = isShow;
  if (isShow) {
    if (!animation->IsShow()) animation->Show(nullptr);
  } else {
    animation->Hide(false);
  }
}

// Handles as one group the controls that give way to the locked text or the coming-soon panel.
void BigLevelWindow::ShowAfterComingSoon(bool isShow) {
  if (isShow) {
    BaseAnimationExtensions::Show(showHideAnimationsAfterComingSoon);
  } else {
    for (const Ref<BaseAnimation>& animation : showHideAnimationsAfterComingSoon) {
      animation->Hide(false);
    }
  }
}

// Chooses between three states. Too low a rank comes first and wins even on the coming-soon slot;
// next comes arriving at that slot; then an ordinary level, which sets all its buttons and
// returns. The locked case, the arrival and a repeated report for the coming-soon slot all run on
// to the end, where the animate and inspect buttons are hidden.
void BigLevelWindow::BigLevelController_OnBigLevelOnScreenUpdated(
    int price, bool isPacketsAvailable, bool isComingSoon, int rankIndexForOpen,
    bool canShowAnimate, bool hasProgress) {
  canShowAnimateButton = canShowAnimate;
  const int rank = RankManager::RankIndex();
  // A negative rank index means that no rank is required. With 5 required, rank 4 is locked and
  // rank 5 is open.
  const bool isLocked = rankIndexForOpen >= 0 && rank < rankIndexForOpen;
  if (isLocked) {
    ShowAfterComingSoon(false);
    if (isCurrentComingSoon) bigLevelComingSoon->Hide();
    const std::string rankName =
        VelnorController::GetLocalizedString(RankManager::RankByIndex(rankIndexForOpen).rankName);
    textForLockedLevel->text = FormatText(LOCKED_LEVEL_TEXT, rankName);
    // Reports may repeat while the level stays locked, and the flag keeps the text from animating
    // in each time.
    if (!isLockedShown) showHideLevelLockedAnimationInfo->Show(nullptr);
    isLockedShown = true;
  } else if (isComingSoon && !isCurrentComingSoon) {
    bigLevelComingSoon->Show();
    if (isLockedShown) showHideLevelLockedAnimationInfo->Hide(false);
    isLockedShown = false;
    // The price and packets that come with this report are not applied here, so both buttons are
    // simply switched off.
    openPacketButton->isInteractable = false;
    buyPacketButton->isInteractable = false;
    ShowAfterComingSoon(false);
  } else if (!isComingSoon) {
    // Undoes what the locked state hid. A level that was open before skips this and the next
    // block, so its controls do not animate again.
    if (isLockedShown) {
      ShowAfterComingSoon(true);
      showHideLevelLockedAnimationInfo->Hide(false);
      isLockedShown = false;
    }
    if (isCurrentComingSoon) {
      bigLevelComingSoon->Hide();
      // Only provisional: the calls below set both buttons again from the packets and the price.
      openPacketButton->isInteractable = true;
      buyPacketButton->isInteractable = true;
      ShowAfterComingSoon(true);
    }
    // Must be cleared before SetBuyPacketButtonAvailable, which keeps the buy button off as long
    // as this flag is set.
    isCurrentComingSoon = false;
    ShowButton(openPacketButton, showHideOpenPacketButtonAnimation, isPacketsAvailable);
    // The two packet buttons share a row. When there is nothing to open, the buy button takes the
    // middle at x = 0; otherwise it returns to its designed place. Its y is left alone.
    buyPacketButtonRectTransform->SetAnchoredPosition(
        {isPacketsAvailable ? normalBuyPacketButtonPosition.x : 0,
         buyPacketButtonRectTransform->AnchoredPosition().y});
    currentPacketPrice = price;
    // A negative price means there is nothing to buy. The buy button and the offer go away, the
    // open button moves to the middle, and the animate button may appear. With a price of zero or
    // more the layout is the reverse, and the animate button is always hidden.
    if (price < 0) {
      if (canShowAnimateButton && !animateBigLevelButtonAnimation->IsShow()) {
        ShowButton(animateBigLevelButton, animateBigLevelButtonAnimation, true);
      } else if (!canShowAnimateButton) {
        ShowButton(animateBigLevelButton, animateBigLevelButtonAnimation, false);
      }
      showHideBuyPacketButtonAnimation->Hide(false);
      if (limitedOfferUiController) limitedOfferUiController->TryHideButton();
      openPacketButtonRectTransform->SetAnchoredPosition(
          {0, openPacketButtonRectTransform->AnchoredPosition().y});
    } else {
      if (!showHideBuyPacketButtonAnimation->IsShow()) {
        showHideBuyPacketButtonAnimation->Show(nullptr);
      }
      ShowButton(animateBigLevelButton, animateBigLevelButtonAnimation, false);
      openPacketButtonRectTransform->SetAnchoredPosition(
          {normalOpenPacketButtonPosition.x, openPacketButtonRectTransform->AnchoredPosition().y});
    }
    ShowButton(inspectButton, showHideInspectButtonAnimation, hasProgress);
    // A price equal to the balance can be paid: 300 coins buy a packet for 300, and 299 do not.
    SetBuyPacketButtonAvailable(price >= 0 && ProgressManager::CoinsCount() >= price);
    packetPriceText->text = std::to_string(price);
    return;
  }
  // Staying on the coming-soon slot keeps its buttons off: what it reports is the last big
  // level's.
  ShowButton(animateBigLevelButton, animateBigLevelButtonAnimation, false);
  ShowButton(inspectButton, showHideInspectButtonAnimation, false);
  // Remembered for the next report, which uses it to tell arriving at the slot from staying there
  // and to know whether the panel must be hidden.
  isCurrentComingSoon = isComingSoon;
}

// Switches the look and the taps together. The sprite and the colour follow the balance alone, so
// they can show the available look while the button takes no taps.
void BigLevelWindow::SetBuyPacketButtonAvailable(bool available) {
  buyPacketButtonBackgroundImage->sprite =
      available ? spriteForAvailableBuyPacketButton : spriteForNotAvailableBuyPacketButton;
  packetPriceText->color =
      available ? materialForAvailableBuyPacketText : materialForNotAvailableBuyPacketText;
  // On the coming-soon slot the button stays off whatever the balance.
  buyPacketButton->isInteractable = available && !isCurrentComingSoon;
}

void BigLevelWindow::ProgressManager_OnCoinsCountChanged(int coins) {
  // At -1 there is no packet on sale and the buy button is left as it is. The icons are refreshed
  // in either case, because their marks depend on the balance too.
  if (currentPacketPrice != -1) SetBuyPacketButtonAvailable(coins >= currentPacketPrice);
  UpdateNotifications();
}

// Marks each level's icon from the player's rank and coins. The loop runs over the settings, so
// the coming-soon icon is never marked.
void BigLevelWindow::UpdateNotifications() {
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  const int rank = RankManager::RankIndex();
  const int coins = ProgressManager::CoinsCount();
  for (int i = 0; i < static_cast<int>(bigLevelsSettings.size()); ++i) {
    const Ref<BigLevelIconUI> icon = bigLevelProgressBar->GetIconByIndex(i);
    if (!icon) continue;
    const BigLevelSettings& settings = bigLevelsSettings[static_cast<size_t>(i)];
    // A level whose rank is not reached gets the other kind of mark, whatever its packets cost.
    if (rank < settings.rankIndexForOpen) {
      icon->ShowNotification(true);
      continue;
    }
    int next = 0;
    int count = 0;
    if (list) list->GetPacketsInfos(settings.bigLevelKey, next, count);
    const int price = settings.packetPricesSettings.PriceFor(next);
    // The mark needs a packet still to be had and enough coins for it. If the next is 3 of 5 and
    // costs 200, a balance of 250 shows it; once the next is 6 of 5 it is hidden.
    if (list && next <= count && price >= 0 && price <= coins) {
      icon->ShowNotification(false);
    } else {
      icon->HideNotification();
    }
  }
}

void BigLevelWindow::BigLevelController_OnBigLevelChanged(int levelIndex, int progress) {
  // The strip changes first, because the arrows are worked out from its main icon.
  bigLevelProgressBar->SetNewMainIcon(levelIndex, static_cast<float>(progress));
  CheckNavigationButtons(false);
  if (limitedOfferUiController) limitedOfferUiController->TryShowButton(levelIndex);
}

// Each value also puts the strip into its drag state, which lasts until OnEndDrag.
void BigLevelWindow::BigLevelController_OnScrollValueChanged(float value) {
  bigLevelProgressBar->Drag(value);
}

// Counts icons, not levels, so the next arrow stays available on the last real level when a
// coming-soon icon follows it.
void BigLevelWindow::CheckNavigationButtons(bool isImmediate) {
  ShowHideNavigationButton(nextLevelButton, bigLevelProgressBar->IsNextBigLevelIconAvailable(),
                           isImmediate);
  ShowHideNavigationButton(previousLevelButton,
                           bigLevelProgressBar->IsPreviousBigLevelIconAvailable(), isImmediate);
}

void BigLevelWindow::ShowHideNavigationButton(Ref<Button> button, bool isShow, bool isImmediate) {
  // An earlier scaling of the same button is stopped first, or the two would pull its size in
  // different directions when the direction changes quickly.
  tween::Kill(button);
  button->isInteractable = isShow;
  const Tween scale = showHideNavigationButtonAnimationInfo.Setup(
      tween::Scale(button->object, isShow ? 1.0f : 0.001f,
                   showHideNavigationButtonAnimationInfo.duration),
      button);
  // Jumps to the end of the tween just started, so the button has its final size at once.
  if (isImmediate) tween::Complete(button);
  (void)scale;
}

void BigLevelWindow::AnimateButton_OnClick() {
  VelnorController::ShowRewarded(VelnorApp::AD_REWARDED_ANIMATE_BIG_LEVEL,
                                 {this, [this](bool isWatched) {
                                    // An advert that was not watched to the reward changes
                                    // nothing, and the button stays for another try.
                                    if (!isWatched) return;
                                    // Hidden before the event goes out, so that a second tap
                                    // cannot ask for the same reward again.
                                    ShowButton(animateBigLevelButton,
                                               animateBigLevelButtonAnimation, false);
                                    OnAnimateButtonClicked();
                                  }});
}

// Clears the screen for the flight to the inspect pose. The exit and inspect buttons lose their
// taps at once, without waiting for their animations, so the mode cannot be left or entered twice
// on the way.
void BigLevelWindow::BigLevelController_OnInspectionModeStarting() {
  closeBigLevelsButton->isInteractable = false;
  inspectButton->isInteractable = false;
  for (const Ref<BaseAnimation>& animation :
       {showHideInspectButtonAnimation, showHideBuyPacketButtonAnimation,
        showHideOpenPacketButtonAnimation, showHideProgressBarAnimation,
        showHideExitButtonAnimation, animateBigLevelButtonAnimation,
        showHideAddCoinsButtonAnimation}) {
    // The add-coins animation is optional, hence the test.
    if (animation) animation->Hide(false);
  }
  if (limitedOfferUiController) limitedOfferUiController->HideButton();
  if (const Ref<WindowManager> windows = WindowManager::Instance()) windows->HideCoinBar(false);
  ShowHideNavigationButton(nextLevelButton, false, false);
  ShowHideNavigationButton(previousLevelButton, false, false);
}

// Runs when the camera has arrived. The close button takes taps only from here, when there is a
// selected object to put back.
void BigLevelWindow::BigLevelController_OnInspectionModeStarted() {
  ShowButton(closeInspectModeButton, showHideCloseInspectModeButtonAnimation, true);
  showHideDegreesButtonAnimation->Show(nullptr);
  showHidePinchToZoomTextAnimation->Show(nullptr);
  ZoomController::OnZoom.Subscribe(this, &BigLevelWindow::ZoomController_OnZoom);
}

// The hint about zooming has served its purpose after the first zoom, so the handler removes
// itself and later zooms do not reach it.
void BigLevelWindow::ZoomController_OnZoom() {
  showHidePinchToZoomTextAnimation->Hide(false);
  ZoomController::OnZoom.Unsubscribe(this);
}

void BigLevelWindow::BigLevelController_OnInspectionModeClosing() {
  ShowButton(closeInspectModeButton, showHideCloseInspectModeButtonAnimation, false);
  showHideDegreesButtonAnimation->Hide(false);
  showHidePinchToZoomTextAnimation->Hide(false);
  // Needed when the player leaves without having zoomed; otherwise a zoom outside the mode would
  // still call the handler.
  ZoomController::OnZoom.Unsubscribe(this);
}

// Brings back the controls that inspection hid, apart from the buy and open buttons and the
// arrows. Those depend on the level, and CloseInspectMode sets the current level again right after
// raising this event.
void BigLevelWindow::BigLevelController_OnIspectionModeClosed() {
  closeBigLevelsButton->isInteractable = true;
  inspectButton->isInteractable = true;
  BaseAnimationExtensions::Show(
      {showHideInspectButtonAnimation, showHideProgressBarAnimation, showHideExitButtonAnimation});
  if (showHideAddCoinsButtonAnimation) showHideAddCoinsButtonAnimation->Show(nullptr);
  // Uses the flag from the latest report, since this event carries no level data of its own.
  if (canShowAnimateButton) animateBigLevelButtonAnimation->Show(nullptr);
  if (const Ref<WindowManager> windows = WindowManager::Instance()) windows->ShowCoinBar();
}

}  // namespace toyshelf
