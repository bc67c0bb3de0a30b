/*
 * Shows the player's rank and replays the last step that RankManager recorded.
 * TryStartAnimationRank expects AddRank to have run; it lifts the bar, fills it with or without a
 * rank change and then offers a way on. Continue lowers the bar and fires OnRankFilled, while a
 * watched video adds another step and replays that one. Touch input is off from the start of a
 * replay until its buttons are offered. The tweens run under three ids, for general motion, the
 * fill and the icon, so that the fill can be stopped alone.
 */
#include "meta/ranks/rank_ui.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/host/store.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "meta/home/format_text.h"
#include "meta/ranks/rank_manager.h"
#include "services/ab_test_controller.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/effects/effect_handler.h"
#include "shell/input/touch_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(RankUi);

namespace {

void PlaySound(const char* path, bool loop = false) {
  // Without an audio manager the sound is simply left out.
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->PlaySound(path, loop);
}

void StopSound(const char* path) {
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->StopSound(path);
}

std::string Percent(int value) { return std::to_string(value) + "%"; }

}  // namespace

void RankUi::Describe(Fields& fields) {
  fields("addedRankPercentText", addedRankPercentText)("rectTransform", rectTransform);
  fields("normalDelayForHide", normalDelayForHide)("rankCompletedDelayForHide",
                                                   rankCompletedDelayForHide);
  fields("backgroundImage", backgroundImage)("continueButton", continueButton);
  fields("showHideContinueButtonAnimation", showHideContinueButtonAnimation);
  fields("continueWithAdsButton", continueWithAdsButton)("continueWithoutAdsButton",
                                                         continueWithoutAdsButton);
  fields("continueWithoutAdsButtonAnimation", continueWithoutAdsButtonAnimation);
  fields("showHideContinueWithAdsButtonsAnimations", showHideContinueWithAdsButtonsAnimations);
  fields("rankIconImage", rankIconImage)("rankIconShadow", rankIconShadow);
  fields("rankProgressImage", rankProgressImage);
  fields("rankChangedEffectGenerationInfo", rankChangedEffectGenerationInfo);
  fields("changeRankScaleCoefficient", changeRankScaleCoefficient);
  fields("changeRankScaleAnimationInfo", changeRankScaleAnimationInfo);
  fields("moveProgressBarAnimationInfo", moveProgressBarAnimationInfo);
  fields("fillAnimationInfo", fillAnimationInfo)("unFillAnimationInfo", unFillAnimationInfo);
  fields("showHideImageIconAnimationInfo", showHideImageIconAnimationInfo);
  fields("showHideRankCompletedAnimation", showHideRankCompletedAnimation);
  fields("backlightAnimationInfo", backlightAnimationInfo);
  fields("showHideProgressForFillAnimation", showHideProgressForFillAnimation);
  fields("yFactorPositionForFilling", yFactorPositionForFilling);
  fields("progressBarTransform", progressBarTransform);
  fields("rankNameText", rankNameText)("rankProgressText", rankProgressText);
}

int RankUi::LastLevelWithAdsRank() { return Store::GetInt(LAST_LEVEL_NUMBER_WITH_RANK_ADS_KEY); }

// With the last offer at level 10 and a gap of 5, the next one can come from level 15 on.
bool RankUi::IsAdsRankAvailable() {
  return ProgressManager::LastCompletedLevel() >=
         LastLevelWithAdsRank() + AbTestController::LevelsCountBetweenRankWithAds;
}

void RankUi::OnStart() {
  // Saved before SetupUi moves the icon: SetIconSprite adds each rank's offset to this authored
  // place, so offsets do not pile up when the rank changes.
  rankIconAnchoredPosition = rankIconImage->object->Get<UiRect>()->AnchoredPosition();
  int progress = 0;
  int index = 0;
  const RankInfo& info = RankManager::Instance()->GetCurrentRankInfo(progress, index);
  SetupUi(info, progress);
  SetButtonsInteractable(false);
  continueWithoutAdsButton->object->SetActive(false);
  continueButton->OnClick.Subscribe(this, &RankUi::Continue);
  continueWithoutAdsButton->OnClick.Subscribe(this, &RankUi::Continue);
  continueWithAdsButton->OnClick.Subscribe(this, &RankUi::ContinueWithAds);
  // The background lets touches through while no replay runs; TryStartAnimationRank makes it catch
  // them.
  backgroundImage->catchesPointer = false;
}

void RankUi::OnDestroy() {
  // The callbacks hold this object, so each of the three ids has to be killed for none to run
  // after it is gone.
  tween::Kill(this);
  tween::Kill(&fillObjectId);
  tween::Kill(&showHideImageIconObjectId);
}

void RankUi::SetButtonsInteractable(bool isInteractable) {
  continueButton->isInteractable = isInteractable;
  continueWithAdsButton->isInteractable = isInteractable;
  continueWithoutAdsButton->isInteractable = isInteractable;
}

void RankUi::SetFill(int percent) { rankProgressImage->fillAmount = percent * 0.01f; }

void RankUi::SetupUi(const RankInfo& info, int progress) {
  SetFill(progress);
  SetIconSprite(info);
  rankNameText->text = VelnorController::GetLocalizedString(info.rankName);
  // A rank with a successor is left at 100, so a stored value of 100 or more means the last rank
  // is full.
  rankProgressText->text =
      progress >= 100 ? VelnorController::GetLocalizedString(MAX_RANK_TEXT) : Percent(progress);
}

void RankUi::SetIconSprite(const RankInfo& info) {
  rankIconImage->sprite = info.rankSprite;
  rankIconImage->object->Get<UiRect>()->SetAnchoredPosition(rankIconAnchoredPosition +
                                                            info.rankUiOffset);
  rankIconShadow->sprite = info.rankShadow;
}

void RankUi::Fill(int endValue, const AnimationInfo& animationInfo, Action callback) {
  PlaySound(AudioClipPath::progress, true);
  const int from = static_cast<int>(rankProgressImage->fillAmount * 100);
  const Tween fill = tween::Value(this, static_cast<float>(from), static_cast<float>(endValue),
                                  animationInfo.duration, [this](float value) {
                                    const int percent = static_cast<int>(value);
                                    SetFill(percent);
                                    rankProgressText->text = Percent(percent);
                                  });
  animationInfo.Setup(fill, &fillObjectId).OnComplete({this, [callback] {
                                                         StopSound(AudioClipPath::progress);
                                                         callback();
                                                       }});
}

// Pass true when the bar is at its resting place, so that its y is saved for the way back. After a
// video the bar is still raised, and saving again would make it return to the raised place.
void RankUi::TryStartAnimationRank(bool isNeedSaveYPosition) {
  backgroundImage->catchesPointer = true;
  isInFillingAnimation = true;
  if (isNeedSaveYPosition) startProgressBarYPosition = progressBarTransform->AnchoredPosition().y;

  const Ref<RankManager> ranks = RankManager::Instance();
  // Copied here and captured by value, so the fill uses this step's numbers when it starts later.
  const int last = ranks->LastProgressValue();
  const int added = ranks->LastAddedProgress();
  const bool isRankUp = ranks->IsRankUp();
  if (const RankInfo* previous = ranks->PreviousRankInfo()) {
    SetupUi(*previous, last);
  } else {
    // No previous rank means that the last rank has reached 100, either in this step or earlier.
    // The progress before the step tells them apart: from 90 there is still a fill to play, from
    // 100 there is not.
    SetupUi(ranks->CurrentRankInfo(), last);
    if (last >= 100) {
      // The last rank is full already: nothing to play, nothing to wait for.
      SetFill(100);
      rankProgressText->text = VelnorController::GetLocalizedString(MAX_RANK_TEXT);
      isInFillingAnimation = false;
      backgroundImage->catchesPointer = false;
      OnRankFilled();
      if (const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance()) ads->ShowOriginAds();
      return;
    }
  }

  // Comes after the early return above, which therefore has no input to give back. The lock is
  // lifted in OfferContinue, after the new icon has faded in, or in HideFillingProgressBar.
  TouchManager::DisableInput(this);
  // The fill waits for the progress animation to finish showing; the branch was settled before,
  // from this step's result.
  ShowFillingProgressBar(isRankUp, {this, [this, isRankUp, last, added] {
                                      if (isRankUp) {
                                        FillWithRankUp(last, added);
                                      } else {
                                        FillWithoutRankUp(last, added);
                                      }
                                    }});
  if (const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance()) ads->ShowOriginAds();
}

// From 50 with 25 added the bar runs to 75. Only the last rank can reach a full bar on this path,
// and its percent text then gives way to the maximum text.
void RankUi::FillWithoutRankUp(int last, int added) {
  Fill(last + added, fillAnimationInfo,
       {this, [this] {
          if (rankProgressImage->fillAmount >= 1) {
            rankProgressText->text = VelnorController::GetLocalizedString(MAX_RANK_TEXT);
          }
          tween::After(normalDelayForHide, this, [this] { OfferContinue(); });
        }});
}

// Ends a fill without a rank change. It offers the rewarded step if enough levels have passed
// since the last offer, otherwise the plain continue button, and gives input back either way.
void RankUi::OfferContinue() {
  if (IsAdsRankAvailable() && ProgressManager::LastCompletedLevel() > 1) {
    continueWithoutAdsButton->object->SetActive(true);
    BaseAnimationExtensions::Show(showHideContinueWithAdsButtonsAnimations);
    // The button that declines the video can be pressed only after its animation's delay, while
    // the video button works at once.
    tween::After(continueWithoutAdsButtonAnimation->ShowDelay(), this,
                 [this] { continueWithoutAdsButton->isInteractable = true; });
    addedRankPercentText->text =
        FormatText(GET_PERCENTS_TEXT, std::to_string(AbTestController::AddedRankPercentsByAds));
    continueWithAdsButton->isInteractable = true;
    // Stored when the offer is made, not when it is taken, so a declined offer also starts the gap
    // anew. It also makes the replay after a video end with the plain button, as long as the gap
    // is above 0.
    Store::SetInt(LAST_LEVEL_NUMBER_WITH_RANK_ADS_KEY, ProgressManager::LastCompletedLevel());
  } else {
    ShowContinueButton();
  }
  TouchManager::EnableInput(this);
}

void RankUi::ShowContinueButton() {
  showHideContinueButtonAnimation->Show(nullptr);
  continueButton->isInteractable = true;
}

// Three fills follow one another through their callbacks, since they share one bar. From 75 with
// 25 added they go up to 100, down to 0 and on to 75 + 25 - 100 = 0. The cap at 100 keeps the
// first from running past a full bar.
void RankUi::FillWithRankUp(int last, int added) {
  Fill(std::min(100, last + added), fillAnimationInfo,
       {this, [this, last, added] {
          Fill(0, unFillAnimationInfo,
               {this, [this, last, added] { Fill(last + added - 100, fillAnimationInfo, {}); }});
          // Fired when the bar is full, as the emptying starts, and not at the end of the whole
          // sequence.
          OnRankUp();
          rankChangedEffectGenerationInfo.CreateAndPlayEffect();

          const AnimationInfo& fade = showHideImageIconAnimationInfo;
          fade.Setup(tween::Fade(rankIconShadow, 0, fade.duration), &showHideImageIconObjectId);
          // Shadow and icon fade with the same settings, so the icon's completion serves for both,
          // and the pictures are swapped while neither can be seen.
          fade.Setup(tween::Fade(rankIconImage, 0, fade.duration), &showHideImageIconObjectId)
              .OnComplete({this, [this] { SwapRankIcon(); }});
        }});
}

// Runs at the end of the fade out: it puts in the new rank's pictures and name, fades them in and
// punches the icon's scale. A rank change leads to the plain continue button, without the offer of
// a video.
void RankUi::SwapRankIcon() {
  const RankInfo& current = RankManager::Instance()->CurrentRankInfo();
  SetIconSprite(current);
  rankNameText->text = VelnorController::GetLocalizedString(current.rankName);
  const AnimationInfo& fade = showHideImageIconAnimationInfo;
  fade.Setup(tween::Fade(rankIconShadow, 1, fade.duration), &showHideImageIconObjectId);
  fade.Setup(tween::Fade(rankIconImage, 1, fade.duration), &showHideImageIconObjectId)
      .OnComplete({this, [this] {
                     // This wait counts from the end of the fade in and does not look at the last
                     // fill, which may still be running when the button appears.
                     tween::After(rankCompletedDelayForHide, this, [this] {
                       ShowContinueButton();
                       TouchManager::EnableInput(this);
                     });
                   }});
  // A punch: out to the coefficient and back, as the curve goes from 1 to 0.
  const Vec3 scale = rankIconImage->object->LocalScale();
  // The tween itself runs from 0 to 1 and the curve is applied inside the callback, so delay and
  // id are set by hand here.
  tween::Value(this, 0, 1, changeRankScaleAnimationInfo.duration,
               [this, scale](float value) {
                 rankIconImage->object->SetLocalScale(
                     scale * glm::mix(1.0f, changeRankScaleCoefficient,
                                      changeRankScaleAnimationInfo.curve.Evaluate(value)));
               })
      .SetDelay(changeRankScaleAnimationInfo.delay)
      .SetId(&showHideImageIconObjectId);
}

// Raises the bar and brings in the backlight, with title and sound added for a new rank.
// `callback` depends on the progress animation alone, not on the bar's move.
void RankUi::ShowFillingProgressBar(bool isRankCompleted, Action callback) {
  if (isRankCompleted) {
    showHideRankCompletedAnimation->Show(nullptr);
    ZavuAdsManager::OnLevelUnlockTitle(RankManager::Instance()->CurrentRankInfo().rankName);
    PlaySound(AudioClipPath::rank_up);
  }
  showHideProgressForFillAnimation->Show(callback);
  // With a height of 1000 and a factor of 0.3 the bar goes to y 300.
  moveProgressBarAnimationInfo.Setup(
      tween::AnchorMoveY(progressBarTransform, rectTransform->Size().y * yFactorPositionForFilling,
                         moveProgressBarAnimationInfo.duration),
      this);
  backlightAnimationInfo->Show(nullptr);
}

// Takes everything back that a replay has put up, and runs `callback` when the bar is at its saved
// place again.
void RankUi::HideFillingProgressBar(Action callback) {
  // The last fill of a rank change may still be running, and would go on moving the bar's fill and
  // text. Its own id lets it be stopped without touching the other tweens.
  tween::Kill(&fillObjectId);
  backgroundImage->catchesPointer = false;
  TouchManager::EnableInput(this);
  // Locks the buttons for the way out, so a second tap does not start the hiding again.
  SetButtonsInteractable(false);
  showHideContinueButtonAnimation->Hide(false);
  tween::After(continueWithoutAdsButtonAnimation->HideTime(), this,
               [this] { continueWithoutAdsButton->object->SetActive(true); });
  BaseAnimationExtensions::Hide(showHideContinueWithAdsButtonsAnimations, false);
  showHideRankCompletedAnimation->Hide(false);
  showHideProgressForFillAnimation->Hide(false);
  moveProgressBarAnimationInfo
      .Setup(tween::AnchorMoveY(progressBarTransform, startProgressBarYPosition,
                                moveProgressBarAnimationInfo.duration),
             this)
      .OnComplete(callback);
  backlightAnimationInfo->Hide(false);
}

// The flag clears at once, but OnRankFilled waits until the bar is back in place. Both continue
// buttons lead here.
void RankUi::Continue() {
  HideFillingProgressBar({this, [] { OnRankFilled(); }});
  isInFillingAnimation = false;
  ZavuAdsManager::HideOriginAds();
  StopSound(AudioClipPath::progress);
}

void RankUi::ContinueWithAds() {
  VelnorController::ShowRewarded(
      kVideoPlace,
      {this, [this](bool isSuccess) {
         // Without a reward the offer stays as it is, and the player can still try again or go on
         // without the video.
         if (!isSuccess) return;
         RankManager::SetWatchedAdsCountOnRank(RankManager::WatchedAdsCountOnRank() + 1);
         // Replaces the recorded step, so the replay below shows only the reward: from 75 with 10
         // added it runs from 75 to 85. It has to come before TryStartAnimationRank, which reads
         // the record.
         RankManager::Instance()->AddRank(AbTestController::AddedRankPercentsByAds);
         continueWithoutAdsButton->object->SetActive(true);
         BaseAnimationExtensions::Hide(showHideContinueWithAdsButtonsAnimations, false);
         // Locked before the replay, so that the same offer cannot be taken twice.
         continueWithAdsButton->isInteractable = false;
         continueWithoutAdsButton->isInteractable = false;
         // The bar is still raised from the first replay, so its resting y must not be saved
         // again.
         TryStartAnimationRank(false);
       }});
  // These two run right after the request, whatever its result turns out to be.
  ZavuAdsManager::HideOriginAds();
  StopSound(AudioClipPath::progress);
}

void RankUi::TestShowRankAnimation() {
  // A value of zero or less makes AddRank use the rank's own share, as for a normal step. The
  // result goes into the store too, so this really moves the player's progress.
  RankManager::Instance()->AddRank(-1);
  TryStartAnimationRank(true);
}

}  // namespace toyshelf
