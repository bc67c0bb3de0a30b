#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class Text;

/// The button that pays 20 coins for a rewarded video on the screens that sell with coins. Three
/// rewards fit in the hour from the first; after the third it greys out and counts down to the end
/// of that hour. The count and the hour's start are saved.
class AddCoinsButton final : public Component {
 public:
  static constexpr const char* FIRST_ADDED_COINS_TIME_KEY = "first_added_coins_time";
  static constexpr const char* COINS_ADDED_TIME_FROM_FIRST_KEY = "coins_added_time_from_first";
  static constexpr const char* kPlace = "shop_mfzs";
  static constexpr int kCoins = 20;
  /// Rewards within the hour before it greys out.
  static constexpr int kRewardsPerHour = 3;

  enum class ButtonPlace { BigLevel = 0, Minifigures = 1, AnimateLevel = 2, None = 3 };

  void Describe(Fields& fields) override;

  /// For the screen that shows the button, each time it opens.
  void CheckCoinsButtonStatus(ButtonPlace buttonPlace);
  /// `showedRewardCallback` hears each video's result.
  void Show(Callback<bool> showedRewardCallback);
  void Hide();

  bool IsUsable() const { return !canUpdateTime; }

  /// A reward's coins have all reached the coin bar.
  static inline Event<> OnCoinsAdded;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void ChangeAddCoinsButtonStatus(bool isNeedActivate);
  void RewardedShowed(bool isSuccess);
  double SecondsLeft() const;

  Ref<Text> timerText;
  Ref<BaseAnimation> showHideAnimation;
  Ref<Button> addCoinsButton;
  Ref<SceneObject> activeAddCoinButtonGroup;
  Ref<SceneObject> disableAddCoinButtonGroup;
  Ref<SceneObject> effectForActiveButtonGroup;
  Ref<Text> coinAmountText;

  DateTime firstAddedCoinsTime;
  int coinsAddedTimeFromFirst = 0;
  bool canUpdateTime = false;
  Callback<bool> rewardedShowedCallback;
  std::string currentPlace;
};

}  // namespace toyshelf
