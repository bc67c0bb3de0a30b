/*
 * Drives one menu button: its lock, its notification badge, its entrance and the nudge of its
 * icon. Show works out the lock and the badge by the button's type, then plays the entrance, and
 * only the entrance's end makes the button tappable and starts the nudge. Hide undoes this by
 * disabling the button and stopping the nudge. Both do nothing while the player's level is too low
 * for the button.
 */
#include "meta/home/menu_button.h"

#include "collection/minifigures/minifigure_controller.h"
#include "engine/core/time.h"
#include "engine/host/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/home/format_text.h"
#include "meta/ranks/rank_manager.h"
#include "services/ab_test_controller.h"
#include "services/velnor_controller.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {
namespace {

/// Some big level open at the player's rank has a packet left that costs less than the balance.
bool IsBigLevelPacketAffordable() {
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  if (!list) return false;
  const int rank = RankManager::RankIndex();
  for (const BigLevelSettings& settings : list->BigLevelsSettings()) {
    int next = 0;
    int count = 0;
    list->GetPacketsInfos(settings.bigLevelKey, next, count);
    // A next number above the count means that no packet is left, as with 6 of 5. A negative rank
    // opens the level to everyone. The price is asked for only when both tests pass.
    if (next <= count && (settings.rankIndexForOpen < 0 || settings.rankIndexForOpen <= rank) &&
        list->GetPriceByPacketNumberAndKey(settings.bigLevelKey, next) <
            ProgressManager::CoinsCount()) {
      return true;
    }
  }
  return false;
}

}  // namespace

REGISTER_COMPONENT(MenuButton);

void MenuButton::Describe(Fields& fields) {
  fields("menuButtonType", menuButtonType)("showHideAnimation", showHideAnimation);
  fields("notificationAnimation", notificationAnimation)("button", button);
  fields("openGroup", openGroup)("lockGroup", lockGroup)("lockText", lockText);
  fields("isLockedFromStart", isLockedFromStart)("iconRectTransform", iconRectTransform);
  fields("iconAnimationInfo", iconAnimationInfo)("iconMoveOffset", iconMoveOffset);
}

void MenuButton::OnCreate() {
  // The lock is read at the press, so a later change counts without subscribing again. A locked
  // button still takes the tap but reports nothing.
  button->OnClick.Subscribe(this, [this] {
    if (!isLocked) OnPress(menuButtonType);
  });
  button->isInteractable = false;
}

void MenuButton::OnDestroy() { StopAllRoutines(); }

bool MenuButton::IsAbsent() {
  // Compares the level after the last completed one: if the minimum were 5, the button would be
  // absent with 3 levels done and present with 4.
  return ProgressManager::LastCompletedLevel() + 1 < MIN_LEVEL_FOR_BUTTON;
}

void MenuButton::Show(float delay) {
  if (IsAbsent()) return;
  // Starts over from the configured lock at each Show, before the type's own rule may change it.
  isLocked = isLockedFromStart;
  switch (menuButtonType) {
    case MenuButtonType::EpicLevels:
      // Otherwise the badge stays as it was.
      if (IsBigLevelPacketAffordable()) ShowNotification();
      break;
    case MenuButtonType::MinifiguresButton:
      // Locked by the feature switch or by the controller. The text then names the rank to reach,
      // or says that the feature is still to come if the switch is off.
      isLocked = !AbTestController::IsMinifiguresEnabled() || MinifigureController::IsLocked();
      UpdateLock();
      if (lockText) {
        lockText->text =
            AbTestController::IsMinifiguresEnabled()
                ? FormatText(
                      LOCK_MINIFIGURES_RANK,
                      VelnorController::GetLocalizedString(
                          RankManager::RankByIndex(AbTestController::RankForMinifigures).rankName))
                : VelnorController::GetLocalizedString(COMING_SOON_KEY);
      }
      break;
    case MenuButtonType::MySets:
      if (!AbTestController::IsCollectionEnabled) {
        // Here -1 means that no level unlocks the button, so its lock text stays as it is.
        SetLock(-1);
      } else if (!Store::HasKey(COLLECTION_OPENED_KEY)) {
        ShowNotification();
      } else {
        HideNotification();
      }
      break;
    default: break;
  }
  // Needed for the types whose case has not updated the groups itself.
  UpdateLock();
  // AddDelay adds to what is already there, so only the change since the last Show goes in. Delays
  // of 0.3 and then 0.5 add 0.3 and 0.2, which makes 0.5 and not 0.8.
  showHideAnimation->AddDelay(delay - addedShowDelay);
  addedShowDelay = delay;
  showHideAnimation->Show({this, [this] {
                             button->isInteractable = true;
                             if (isLocked) return;
                             // Ends an earlier nudge first, so that two routines never move the
                             // icon at once.
                             StopRoutine(iconRoutine);
                             iconRoutine = StartRoutine(MoveIcon());
                           }});
}

void MenuButton::Hide() {
  if (IsAbsent()) return;
  button->isInteractable = false;
  showHideAnimation->Hide(false);
  StopRoutine(iconRoutine);
}

void MenuButton::SetLock(int levelNumberToUnlock) {
  isLocked = true;
  UpdateLock();
  if (levelNumberToUnlock != -1 && lockText) {
    lockText->text = FormatText(LOCK_KEY, std::to_string(levelNumberToUnlock));
  }
}

void MenuButton::ShowNotification() {
  if (isNotificationShow || !notificationAnimation) return;
  isNotificationShow = true;
  // The badge waits for the time that the button's own animation reports, again adding only the
  // difference from the last time.
  const float delay = showHideAnimation->ShowTime();
  notificationAnimation->AddDelay(delay - addedNotificationDelay);
  addedNotificationDelay = delay;
  notificationAnimation->Show(nullptr);
}

void MenuButton::HideNotification() {
  // The flag is set only when there is a badge animation, so the one below needs no check.
  if (!isNotificationShow) return;
  isNotificationShow = false;
  notificationAnimation->Hide(false);
}

void MenuButton::UpdateLock() {
  if (openGroup) openGroup->SetActive(!isLocked);
  if (lockGroup) lockGroup->SetActive(isLocked);
}

Routine MenuButton::MoveIcon() {
  if (!iconRectTransform) co_return;
  // From where it rests, even when a hide cut the last nudge short.
  if (!iconRestPosition) iconRestPosition = iconRectTransform->AnchoredPosition();
  const Vec2 start = *iconRestPosition;
  if (iconAnimationInfo.delay > 0) {
    // Counts the share of the delay that has passed: with a delay of 2 seconds, a frame of 0.5
    // adds 0.25. The test above keeps a zero delay out of the division.
    for (float waited = 0; waited < 1; waited += Time::Delta() / iconAnimationInfo.delay) {
      co_await NextFrame();
    }
  }
  // A tiny floor, so that a zero duration doesn't divide by zero and the nudge is over in about
  // one frame.
  const float duration = std::max(iconAnimationInfo.duration, 1e-4f);
  for (float t = 0; t < 1;) {
    // Advances before it moves the icon, so the last step takes the curve at 1 or just past it and
    // the nudge doesn't stop short.
    t += Time::Delta() / duration;
    iconRectTransform->SetAnchoredPosition(start +
                                           iconMoveOffset * iconAnimationInfo.curve.Evaluate(t));
    co_await NextFrame();
  }
}

}  // namespace toyshelf
