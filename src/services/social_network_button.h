#pragma once

#include <string>

#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Button;

/// Opens the game's page on a social network, and pays `reward` coins once per network for
/// following it: the first time the player leaves the game after tapping, or comes back from the
/// page. The coin badge goes once the reward is paid.
class SocialNetworkButton final : public Component {
 public:
  static constexpr const char* IS_FOLLOWED_ON_NETWORK_PREFIX = "is_followed_in_";

  void Describe(Fields& fields) override;

  /// Saved under "is_followed_in_" and the network's name.
  bool IsFollowedInNetwork() const;

 private:
  void OnCreate() override;
  void Button_OnClick();
  void Device_OnApplicationPause(bool isPaused);

  Ref<Button> button;
  std::string url;
  std::string socialNetworkName;
  /// Hides the coin badge.
  Ref<BaseAnimation> hideMoneyAnimation;
  /// Where the coins fly from.
  Ref<SceneObject> moneyTransform;
  int reward = 0;

  bool isClicked = false;
  std::string key;
};

}  // namespace toyshelf
