#pragma once

#include "meta/end/base_win_window.h"

namespace toyshelf {

class BaseAnimation;

/// The window that pays a finished location: the level's number, the reward, and a claim that
/// flies the coins into the coin bar before the next level is built. With the triple switch on it
/// offers three times the reward for a video beside a plain claim.
class WinWindow final : public BaseWinWindow {
 public:
  static constexpr const char* LEVEL_COMPLETED_TEXT = "winwindow_level0completed";
  static constexpr const char* kTriplePlace = "double_mfzs";

  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

 protected:
  void OnCreate() override;
  void ClaimButton_OnClick() override;

 private:
  void OnDestroy() override;
  void X3Button_OnClick();

  Ref<BaseAnimation> coinRewardBackgroundAnimation;
  Ref<BaseAnimation> claimButtonAnimation;
  Ref<BaseAnimation> x3ButtonAnimation;
  Ref<BaseAnimation> simpleClaimButtonAnimation;
  Ref<SceneObject> usualContinueGroup;
  Ref<SceneObject> rewardContinueGroup;
  Ref<Button> x3Button;
  Ref<Button> simpleClaimButton;
  Ref<Text> completedText;
  Ref<Text> coinsCountText;

  bool isContinueWithX3Available = false;
  bool isClaimed = false;
};

}  // namespace toyshelf
