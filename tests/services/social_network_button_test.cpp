/*
 * Follows a button that opens a social network page and pays a reward when the player returns to
 * the game. Leaving and returning are played by pausing and resuming the device, and the payment
 * is remembered in the store, so that neither a second tap nor a later start pays again.
 */
#include "services/social_network_button.h"

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/store.h"
#include "services/widgets_test.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

constexpr const char* kButton = R"(
name: Follow
UiRect: {sizeDelta: [300, 120]}
Image: {}
Button: {}
SocialNetworkButton:
  {button: ., url: "https://example.com/toyshelf", socialNetworkName: weibo, reward: 30,
   hideMoneyAnimation: Badge, moneyTransform: Badge}
children:
  - {name: Badge, UiRect: {sizeDelta: [60, 60]}, ScaleAnimation: {hideUiAnimationInfo: {duration: 0.2}}}
)";

class SocialNetworkButtonTest : public WidgetsTest {};

TEST_F(SocialNetworkButtonTest, PaysOnceTheFirstTimeThePlayerComesBackFromThePage) {
  std::vector<std::string> lines;
  const LogListener log(
      [&](const std::string& line, const std::string&, LogType) { lines.push_back(line); });
  const Ref<SceneObject> button = Add(kButton);
  const int coins = ProgressManager::CoinsCount();
  Device::SetPaused(true);  // Leaving before a tap pays nothing.
  Device::SetPaused(false);
  EXPECT_EQ(ProgressManager::CoinsCount(), coins);

  Tap(button);
  // The opened page can be seen only as a log line here.
  EXPECT_NE(std::ranges::find(lines, "Opening https://example.com/toyshelf"), lines.end());
  Device::SetPaused(true);
  Device::SetPaused(false);
  Tap(button);
  Device::SetPaused(true);
  // One second outlasts the badge's hide animation of 0.2 seconds.
  Run(1);
  // Two taps have been made, but 30 coins are added and not 60.
  EXPECT_EQ(ProgressManager::CoinsCount(), coins + 30);
  EXPECT_EQ(Store::GetInt("is_followed_in_weibo"), 1);
  EXPECT_EQ(button->Find("Badge")->LocalScale(), Vec3(0));

  // A later start knows it was paid, and hides the badge at once.
  RelaunchWidgets();
  // The key ends in the button's `socialNetworkName`, so each network is remembered by itself.
  Store::SetInt("is_followed_in_weibo", 1);
  const int coinsThen = ProgressManager::CoinsCount();
  const Ref<SceneObject> again = Add(kButton);
  // No frame has run since the button was added, so the badge was hidden without an animation.
  EXPECT_EQ(again->Find("Badge")->LocalScale(), Vec3(0));
  Tap(again);
  Device::SetPaused(false);
  EXPECT_EQ(ProgressManager::CoinsCount(), coinsThen);
}

}  // namespace
}  // namespace toyshelf
