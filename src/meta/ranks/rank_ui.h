#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/effects/effect_generate_info.h"
#include "shell/effects/effect_handler.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class Image;
class Text;
class UiRect;
struct RankInfo;

/// The rank panel of the home screen: the rank's icon, name, bar and percent. After a location
/// it plays the rank manager's last step: the bar rises, fills by what was added, and offers 30
/// more percent for a video beside a continue button, or after a rank-up fills to the top,
/// empties, swaps the icon with a punch, fills the rest and offers continue. Times are seconds.
class RankUi final : public Component {
 public:
  static constexpr const char* MAX_RANK_TEXT = "rankui_maxrank";
  static constexpr const char* GET_PERCENTS_TEXT = "rankui_get30";
  static constexpr const char* LAST_LEVEL_NUMBER_WITH_RANK_ADS_KEY =
      "last_level_number_with_rank_ads_key";
  static constexpr const char* kVideoPlace = "mission_mfzs";

  void Describe(Fields& fields) override;

  /// Plays the rank manager's last step. `isNeedSaveYPosition` remembers where the bar rests.
  void TryStartAnimationRank(bool isNeedSaveYPosition);
  /// Whether a video may be offered on this level.
  static bool IsAdsRankAvailable();
  /// The level at which the video offer was last made.
  static int LastLevelWithAdsRank();
  bool IsInFillingAnimation() const { return isInFillingAnimation; }
  /// For developers: a step of the current rank's share, played.
  void TestShowRankAnimation();

  /// The player has left the rank animation.
  static inline Event<> OnRankFilled;
  /// The rank-up sequence has begun.
  static inline Event<> OnRankUp;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void SetupUi(const RankInfo& info, int progress);
  void SetIconSprite(const RankInfo& info);
  void SetFill(int percent);
  void Fill(int endValue, const AnimationInfo& animationInfo, Action callback);
  void FillWithoutRankUp(int last, int added);
  void FillWithRankUp(int last, int added);
  void SwapRankIcon();
  void OfferContinue();
  void ShowContinueButton();
  void ShowFillingProgressBar(bool isRankCompleted, Action callback);
  void HideFillingProgressBar(Action callback);
  void Continue();
  void ContinueWithAds();
  void SetButtonsInteractable(bool isInteractable);

  Ref<Text> addedRankPercentText;
  Ref<UiRect> rectTransform;
  float normalDelayForHide = 0.4f;
  float rankCompletedDelayForHide = 0.6f;
  /// Catches taps over the whole panel while the bar fills.
  Ref<Image> backgroundImage;
  Ref<Button> continueButton;
  Ref<BaseAnimation> showHideContinueButtonAnimation;
  Ref<Button> continueWithAdsButton;
  Ref<Button> continueWithoutAdsButton;
  Ref<BaseAnimation> continueWithoutAdsButtonAnimation;
  std::vector<Ref<BaseAnimation>> showHideContinueWithAdsButtonsAnimations;
  Ref<Image> rankIconImage;
  Ref<Image> rankIconShadow;
  Ref<Image> rankProgressImage;
  EffectGenerateInfo rankChangedEffectGenerationInfo;
  float changeRankScaleCoefficient = 1.3f;
  AnimationInfo changeRankScaleAnimationInfo;
  AnimationInfo moveProgressBarAnimationInfo;
  AnimationInfo fillAnimationInfo;
  AnimationInfo unFillAnimationInfo;
  AnimationInfo showHideImageIconAnimationInfo;
  Ref<BaseAnimation> showHideRankCompletedAnimation;
  Ref<BaseAnimation> backlightAnimationInfo;
  Ref<BaseAnimation> showHideProgressForFillAnimation;
  /// Where the bar rises to while it fills, as a share of the panel's height.
  float yFactorPositionForFilling = 0.5f;
  Ref<UiRect> progressBarTransform;
  Ref<Text> rankNameText;
  Ref<Text> rankProgressText;

  bool isInFillingAnimation = false;
  float startProgressBarYPosition = 0;
  Vec2 rankIconAnchoredPosition;
  /// Tween ids, so that the fill and the icon can each be stopped alone.
  Token fillObjectId;
  Token showHideImageIconObjectId;
};

}  // namespace toyshelf
