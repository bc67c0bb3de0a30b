#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class BaseAnimation;
class Button;

/// Asks the player for one to five stars. Four or five stars and the rate button open the game's
/// store page; fewer only close the window. The later button waits until it has come into view.
/// The coin bar steps aside while the window is open. Times are seconds.
class RateUsWindow final : public BaseWindow {
 public:
  void Describe(Fields& fields) override;
  void Hide(Action onComplete, bool isNeedDestroy) override;

  /// Chooses the stars up to and including the 0-based `number`, lighting them one by one.
  void ChangeStar(int number);
  int CurrentRate() const { return currentRate; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Rate();

  Ref<Button> laterButton;
  Ref<BaseAnimation> laterButtonAnimation;
  Ref<Button> rateButton;
  Ref<BaseAnimation> rateButtonAnimation;
  std::vector<Ref<Button>> starsButton;
  std::vector<Ref<BaseAnimation>> starsButtonAnimation;
  float delayBetweenStar = 0.1f;
  /// The game's page in the app store.
  std::string storeUrl;

  int currentRate = 0;
  bool isRateShow = false;
  Token laterButtonId;
  bool isCoinBarShown = false;
};

}  // namespace toyshelf
