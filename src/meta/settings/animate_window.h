#pragma once

#include <memory>

#include "collection/collection/animate_button.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class AddCoinsButton;
class Button;

/// How a location's animation is offered: for coins, for a rewarded video, or for nothing.
struct AnimateWindowInfo : BaseWindowInfo {
  bool isRewarded = false;
  bool isPaid = false;
  int price = 0;  ///< Coins.
};

/// The offer to unlock a location's animation, with one button for the way it is offered and one
/// to decline. A paid offer shows the balance and a button that adds coins for a video, and its
/// button is usable exactly while the balance covers the price.
class AnimateWindow final : public BaseWindow {
 public:
  static constexpr const char* kRewardedPlace = "ad_rewarded_animate_level";

  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

  const AnimateButton* CurrentButton() const { return currentButton; }

  /// The player turned the offer down.
  static inline Event<> OnAnimationDeclined;

 private:
  void OnCreate() override;
  void ProgressManager_OnCoinsCountChanged(int coins);
  void Press();

  Ref<AddCoinsButton> addCoinsButton;
  AnimateButton defaultButton;
  AnimateButton paidButton;
  AnimateButton rewardedButton;
  Ref<Button> declineButton;

  AnimateButton* currentButton = nullptr;
  std::shared_ptr<AnimateWindowInfo> animateInfo;
  bool isPaidFor = false;
};

}  // namespace toyshelf
