/*
 * Opens a page on tap and pays once for it on the next pause event. A tap only arms `isClicked`;
 * the pause handler disarms it, saves the follow under `key` and starts the coin flight, whose end
 * hides the badge.
 */
#include "services/social_network_button.h"

#include "engine/host/device.h"
#include "engine/host/store.h"
#include "engine/ui/button.h"
#include "meta/coins/coin_animation_info.h"
#include "ui/animation/base_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(SocialNetworkButton);

void SocialNetworkButton::Describe(Fields& fields) {
  fields("button", button)("url", url)("socialNetworkName", socialNetworkName);
  fields("hideMoneyAnimation", hideMoneyAnimation)("moneyTransform", moneyTransform);
  fields("reward", reward);
}

bool SocialNetworkButton::IsFollowedInNetwork() const { return Store::GetInt(key) == 1; }

void SocialNetworkButton::OnCreate() {
  // Built before the check below, which reads the store under this key.
  key = IS_FOLLOWED_ON_NETWORK_PREFIX + socialNetworkName;
  if (IsFollowedInNetwork() && hideMoneyAnimation) hideMoneyAnimation->Hide(true);
  if (button) button->OnClick.Subscribe(this, &SocialNetworkButton::Button_OnClick);
  Device::OnApplicationPause.Subscribe(this, &SocialNetworkButton::Device_OnApplicationPause);
}

void SocialNetworkButton::Button_OnClick() {
  // Armed before the page opens, so a pause caused by the opening finds it set. Once the network
  // is followed, a tap just opens the page.
  if (!isClicked && !IsFollowedInNetwork()) isClicked = true;
  Device::OpenUrl(url);
}

void SocialNetworkButton::Device_OnApplicationPause(bool) {
  // The player went to the page, or came back from it: that counts as following.
  if (!isClicked) return;
  // Cleared first: leaving and coming back raise an event each, and only the first may pay.
  isClicked = false;
  Store::SetInt(key, 1);
  CoinAnimationCallbacks callbacks;
  callbacks.animationEnded = {this, [this] {
                                if (hideMoneyAnimation) hideMoneyAnimation->Hide(false);
                              }};
  const Vec3 from = moneyTransform ? moneyTransform->Position() : object->Position();
  WindowManager::Instance()->StartCoinAnimation(from, reward, std::move(callbacks), true);
}

}  // namespace toyshelf
