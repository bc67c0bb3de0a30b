/*
 * Shows the minifigure window and decides which of its buttons are on screen. Show copies the
 * state of the series out of a MinifigureWindowInfo, chooses between play, buy and the rank
 * notice, and places the buttons; a controller update simply runs Show again. Presses go out as
 * static events or to the window's collection, whose states report back through their OnEnter
 * events so that the buttons follow shelf and browsing. Subscriptions made on creation belong to
 * the window itself, while those of one showing hang on shownListener and end with Hide.
 */
#include "collection/minifigures/minifigure_window.h"

#include "collection/collection/collection_manager.h"
#include "collection/minifigures/minifigure_controller.h"
#include "collection/minifigures/minifigure_progress_bar.h"
#include "collection/minifigures/minifigure_states.h"
#include "collection/minifigures/minifigure_window_info.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/coins/add_coins_button.h"
#include "meta/home/format_text.h"
#include "meta/ranks/rank_manager.h"
#include "services/velnor_controller.h"
#include "ui/animation/base_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(MinifigureWindow);

void MinifigureWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("playButton", playButton)("buyButton", buyButton)("collectionButton", collectionButton);
  fields("backButton", backButton)("backToMenuButton", backToMenuButton);
  fields("showHidePlayButtonAnimation", showHidePlayButtonAnimation);
  fields("showHideBuyButtonAnimation", showHideBuyButtonAnimation);
  fields("showHideCollectionButtonAnimation", showHideCollectionButtonAnimation);
  fields("showHideBackButtonAnimation", showHideBackButtonAnimation);
  fields("showHideBackToMenuButtonAnimation", showHideBackToMenuButtonAnimation);
  fields("showHideReachRankAnimation", showHideReachRankAnimation)("reachRankText", reachRankText);
  fields("showHideProgressBarAnimation", showHideProgressBarAnimation);
  fields("minifigureProgressBar", minifigureProgressBar);
  fields("buyButtonImage", buyButtonImage)("buyButtonText", buyButtonText);
  fields("enabledSprite", enabledSprite)("disabledSprite", disabledSprite);
  fields("enabledButtonMaterial", enabledButtonMaterial);
  fields("disabledButtonMaterial", disabledButtonMaterial);
  fields("coinBuyText", coinBuyText)("collectionManager", collectionManager);
  fields("addCoinsButton", addCoinsButton)("showHideAddCoinsAnimation", showHideAddCoinsAnimation);
}

void MinifigureWindow::OnCreate() {
  MinifigureController::OnEnter.Subscribe(this, &MinifigureWindow::MinifigureController_OnEnter);
  MinifigureController::OnMinifigureWindowNeedUpdate.Subscribe(
      this, &MinifigureWindow::MinifigureController_OnMinifigureWindowNeedUpdate);
  backToMenuButton->OnClick.Subscribe(this, [this] {
    // The qualified call runs the base class's hide and not the override below. The exit event is
    // raised from its completion action, not at the press.
    BaseWindow::Hide({this, [] { OnExitButtonClicked(); }}, true);
  });
  backButton->OnClick.Subscribe(this, [] {
    if (const Ref<CollectionManager> collection = *CollectionManager::Instance) {
      collection->OnBackButtonClicked();
    }
  });
  minifigureProgressBar->OnIconClicked.Subscribe(
      this, &MinifigureWindow::MinifigureProgressBar_OnIconClicked);
  // Show may centre these two buttons and so overwrite their x, so the authored positions have to
  // be read before that.
  buyButtonPosition = showHideBuyButtonAnimation->object->Get<UiRect>()->AnchoredPosition();
  playButtonPosition = showHidePlayButtonAnimation->object->Get<UiRect>()->AnchoredPosition();
}

void MinifigureWindow::OnStart() {
  ShowButton(showHideProgressBarAnimation);
  const Ref<MinifigureController> controller = MinifigureController::Instance();
  // Series 2 is the one whose rank the notice names, matching the check on seriesNumber in Show.
  const RankInfo& rank =
      RankManager::RankByIndex(controller->GetRankIndexToOpenMinifigureSeries(2));
  if (reachRankText) {
    reachRankText->text =
        FormatText(LOCKED_LEVEL_TEXT, VelnorController::GetLocalizedString(rank.rankName));
  }
}

void MinifigureWindow::ShowButton(const Ref<BaseAnimation>& animation) {
  // Testing IsShow first lets callers ask for the same state repeatedly without restarting the
  // animation; a missing animation is skipped.
  if (animation && !animation->IsShow()) animation->Show(nullptr);
}

void MinifigureWindow::HideButton(const Ref<BaseAnimation>& animation) {
  if (animation && animation->IsShow()) animation->Hide(false);
}

void MinifigureWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  // Every showing starts from the shelf state, but the state is not entered again if the
  // collection is already in it.
  if (collectionManager &&
      !collectionManager->StateMachine().IsIn<MinifigureShelfCollectionState>()) {
    collectionManager->StateMachine().ChangeState<MinifigureShelfCollectionState>();
  }
  bool isReachRankShown = false;
  // Yields null for a missing info or one of another type. The window then just opens with the
  // coin bar, and the flags from the last showing stay as they are.
  if (const auto* info = dynamic_cast<const MinifigureWindowInfo*>(screenInfo.get())) {
    isMinifigureAvailable = info->isMinifiguresAvailable;
    isPacketAvailable = info->isPacketBought;
    hasEnoughCoins = info->hasEnoughCoins;
    const bool isCollectionAvailable = info->isCollectionAvailable;
    if (coinBuyText) coinBuyText->text = std::to_string(info->price);
    // The series number counts from 1 and the icons from 0, so series 2 centres icon 1. The bar
    // jumps there without sliding.
    minifigureProgressBar->SetProgressBarToIcon(info->seriesNumber - 1, true);
    if (MinifigureController::IsNewSeriesLocked() && info->seriesNumber == 2) {
      ShowButton(showHideReachRankAnimation);
      isReachRankShown = true;
    } else {
      HideButton(showHideReachRankAnimation);
    }
    BaseWindow::Show(screenInfo);
    WindowManager::Instance()->ShowCoinBar();
    // Show runs again on each update while the window is open. Without dropping the earlier
    // subscriptions, one press on buy would raise its event once for every such run.
    shownListener = Token();
    playButton->OnClick.Subscribe(&shownListener, [] { OnPlayButtonClicked(); });
    buyButton->OnClick.Subscribe(&shownListener, [] { OnBuyButtonClicked(); });
    collectionButton->OnClick.Subscribe(&shownListener, [this] {
      if (collectionManager) collectionManager->Enter();
    });
    HideButton(showHideBackButtonAnimation);
    ShowButton(showHideBackToMenuButtonAnimation);
    // The buttons move with the slots that show and hide them.
    const Ref<UiRect> collectionRect = showHideCollectionButtonAnimation->object->Get<UiRect>();
    // Unless the rank notice is up, there are three cases: a bought packet gives the play button,
    // a figure still to be had without a packet gives the buy button, enabled if the coins
    // suffice, and no figure available gives neither.
    if (!isReachRankShown) {
      if (isMinifigureAvailable) {
        if (isPacketAvailable) {
          HideButton(showHideBuyButtonAnimation);
          ShowButton(showHidePlayButtonAnimation);
        } else {
          HideButton(showHidePlayButtonAnimation);
          ShowButton(showHideBuyButtonAnimation);
          ToggleBuyButton(hasEnoughCoins);
        }
        // A value here means that the collection button is centred at present, so it goes back to
        // the saved position and the value is cleared.
        if (collectionButtonAnchoredPosition) {
          SetRectToPosition(*collectionRect, *collectionButtonAnchoredPosition);
          collectionButtonAnchoredPosition.reset();
        }
      } else {
        HideButton(showHidePlayButtonAnimation);
        HideButton(showHideBuyButtonAnimation);
        // Saves the position only on the first centring. From (220, -300) the button moves to (0,
        // -300) and (220, -300) is kept; a second run without this test would save (0, -300) and
        // lose the authored place.
        if (!collectionButtonAnchoredPosition) {
          collectionButtonAnchoredPosition = SetRectToMiddle(*collectionRect);
        }
      }
    } else {
      // While the series is locked neither button is offered, and the collection button keeps its
      // position.
      HideButton(showHidePlayButtonAnimation);
      HideButton(showHideBuyButtonAnimation);
    }
    if (isCollectionAvailable) {
      ShowButton(showHideCollectionButtonAnimation);
      // Beside it again, where they were authored, once a figure is built.
      SetRectToPosition(*showHideBuyButtonAnimation->object->Get<UiRect>(), buyButtonPosition);
      SetRectToPosition(*showHidePlayButtonAnimation->object->Get<UiRect>(), playButtonPosition);
    } else {
      HideButton(showHideCollectionButtonAnimation);
      // With no collection button beside them, buy and play stand in the middle. The old positions
      // returned are not needed, since OnCreate saved the authored ones.
      SetRectToMiddle(*showHideBuyButtonAnimation->object->Get<UiRect>());
      SetRectToMiddle(*showHidePlayButtonAnimation->object->Get<UiRect>());
    }
    addCoinsButton->CheckCoinsButtonStatus(AddCoinsButton::ButtonPlace::Minifigures);
    ShowButton(showHideAddCoinsAnimation);
  } else {
    BaseWindow::Show(screenInfo);
    WindowManager::Instance()->ShowCoinBar();
  }
  // These come after the token was renewed above; subscribed any earlier, they would be dropped
  // along with the old token.
  MinifigureShelfCollectionState::OnEnter.Subscribe(
      &shownListener, [this] { MinifigureShelfCollectionState_OnEnter(); });
  MinifigureCollectionState::OnEnter.Subscribe(
      &shownListener, [this](Vec3 position) { MinifigureCollectionState_OnEnter(position); });
  MinifigureController::OnNeedUpdateBuyButton.Subscribe(&shownListener,
                                                        [this] { ToggleBuyButton(true); });
}

void MinifigureWindow::Hide(Action onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  // The bar of series stays on screen when the window is hidden but kept, as it still shows which
  // series is current.
  if (isNeedDestroy) HideButton(showHideProgressBarAnimation);
  HideButton(showHideReachRankAnimation);
  HideButton(showHideAddCoinsAnimation);
  WindowManager::Instance()->HideCoinBar(false);
  HideButton(showHidePlayButtonAnimation);
  HideButton(showHideBuyButtonAnimation);
  HideButton(showHideCollectionButtonAnimation);
  // From here until the next Show, the collection states no longer switch this window's buttons.
  shownListener = Token();
}

// Changes the look and the ability to press together. The image and the text may be missing, but
// the button itself must be set.
void MinifigureWindow::ToggleBuyButton(bool isEnabled) {
  if (buyButtonImage) buyButtonImage->sprite = isEnabled ? enabledSprite : disabledSprite;
  if (buyButtonText)
    buyButtonText->style = isEnabled ? enabledButtonMaterial : disabledButtonMaterial;
  buyButton->isInteractable = isEnabled;
}

Vec2 MinifigureWindow::SetRectToMiddle(UiRect& rect) {
  const Vec2 old = rect.AnchoredPosition();
  // Only x changes: (180, -40) becomes (0, -40), and (180, -40) is returned so that a caller can
  // restore it.
  rect.SetAnchoredPosition({0, old.y});
  return old;
}

void MinifigureWindow::SetRectToPosition(UiRect& rect, Vec2 position) {
  rect.SetAnchoredPosition(position);
}

void MinifigureWindow::MinifigureController_OnEnter(bool, Vec3, int seriesNumber) {
  // Calls the base hide directly, so shownListener stays alive and the collection states can go on
  // switching the buttons while browsing.
  if (!IsHidden()) BaseWindow::Hide({}, false);
  // Slides the bar this time; if the icon is already the current one, the call returns without
  // moving anything.
  minifigureProgressBar->SetProgressBarToIcon(seriesNumber - 1, false);
}

void MinifigureWindow::MinifigureController_OnMinifigureWindowNeedUpdate(
    const MinifigureWindowInfo& info) {
  // Show takes shared ownership of its info, so the event's reference is copied into a new object.
  Show(std::make_shared<MinifigureWindowInfo>(info));
}

void MinifigureWindow::MinifigureShelfCollectionState_OnEnter() {
  HideButton(showHideBackButtonAnimation);
  ShowButton(showHideAddCoinsAnimation);
  ShowButton(showHideCollectionButtonAnimation);
  ShowButton(showHideBackToMenuButtonAnimation);
  ShowButton(showHideProgressBarAnimation);
  // Uses the flags kept from the last Show. The two conditions exclude each other, so at most one
  // of buy and play is shown by these lines.
  if (isMinifigureAvailable && !isPacketAvailable) ShowButton(showHideBuyButtonAnimation);
  if (isPacketAvailable) ShowButton(showHidePlayButtonAnimation);
}

void MinifigureWindow::MinifigureCollectionState_OnEnter(Vec3) {
  // Browsing clears the window down to the back button, which takes the place of the button to the
  // menu; MinifigureShelfCollectionState_OnEnter brings the others back.
  HideButton(showHideCollectionButtonAnimation);
  ShowButton(showHideBackButtonAnimation);
  HideButton(showHideBackToMenuButtonAnimation);
  HideButton(showHidePlayButtonAnimation);
  HideButton(showHideBuyButtonAnimation);
  HideButton(showHideAddCoinsAnimation);
  HideButton(showHideProgressBarAnimation);
}

void MinifigureWindow::MinifigureProgressBar_OnIconClicked(int iconIndex) {
  if (!collectionManager) return;
  // The cast succeeds only while the shelf state is current, so a press during browsing or in the
  // close-up view does nothing. The bar itself is not moved here.
  if (auto* state = dynamic_cast<MinifigureShelfCollectionState*>(
          collectionManager->StateMachine().CurrentState)) {
    state->ChangeShelf(iconIndex);
  }
}

}  // namespace toyshelf
