#pragma once

#include <memory>

#include "engine/core/event.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class Text;
class UiRect;

/// What the completion window opens with: the coins that finishing the big level pays.
struct AnimateBigLevelWindowInfo : BaseWindowInfo {
  int countOnWin = 0;
};

/// Opened when a big level's last part is built and its location's animation is still locked. It
/// pays the big level's coins whichever button is pressed; the animate button, for a rewarded
/// video, also unlocks the animation. The no-thanks button takes taps only once it has appeared.
class AnimateBigLevelWindow final : public BaseWindow {
 public:
  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
  void Hide(Action onComplete, bool isNeedDestroy) override;

  /// The video was watched: the location's animation may run.
  static inline Event<> OnAnimateAvailable;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void AnimateButton_OnClick();
  void NoThanksButton_OnClick();
  /// Flies the reward into the coin bar, then closes the window.
  void PayAndClose();
  void SetButtonsInteractable(bool isInteractable);

  Ref<SceneObject> moneyTransform;
  Ref<Text> rewardText;
  Ref<UiRect> rewardLayoutRectTransform;
  Ref<BaseAnimation> animateButtonAnimation;
  Ref<BaseAnimation> noThanksButtonAnimation;
  Ref<Button> animateButton;
  Ref<Button> noThanksButton;

  int moneyCount = 0;
  bool isPaid = false;
};

}  // namespace toyshelf
