/*
 * Polls for a rewarded video and shows or hides a button to match. Enabling resolves the
 * placement, hides the button and runs the first Check. While no video is ready, each Check books
 * the next one as a tween under waitingId; a ready video ends the polling, and a closed one sets
 * off a new Check through OnRewardClose. Disabling drops both the subscription and the pending
 * check.
 */
#include "services/ads_image.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "services/velnor_app.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"
#include "shell/splash/splash_screen.h"

namespace toyshelf {

REGISTER_COMPONENT(AdsImage);

void AdsImage::Describe(Fields& fields) {
  fields("adsButtonType", adsButtonType)("adsImage", adsImage)("noAdsGroup", noAdsGroup);
  fields("checkDelay", checkDelay)("btn", btn);
}

std::string AdsImage::PlacementOf(AdsButtonType type, const std::string& current) {
  switch (type) {
    case AdsButtonType::AD_REWARDED_VIP_PACKET: return VelnorApp::AD_REWARDED_VIP_PACKET;
    case AdsButtonType::AD_REWARDED_GET_KEYS: return VelnorApp::AD_REWARDED_GET_KEYS;
    case AdsButtonType::AD_REWARDED_ANIMATE_BIG_LEVEL:
      return VelnorApp::AD_REWARDED_ANIMATE_BIG_LEVEL;
    case AdsButtonType::AD_REWARDED_ADD_COINS: return VelnorApp::AD_REWARDED_ADD_COINS;
    case AdsButtonType::AD_REWARDED_X3: return VelnorApp::AD_REWARDED_X3;
    case AdsButtonType::AD_REWARDED_ADD_RANK: return VelnorApp::AD_REWARDED_ADD_RANK;
    case AdsButtonType::None: break;
  }
  return current;
}

Ref<Button> AdsImage::TheButton() const {
  if (btn) return btn;
  const Ref<SceneObject> parent = object->Parent();
  return parent ? parent->Get<Button>() : Ref<Button>();
}

void AdsImage::OnEnable() {
  VelnorController::OnRewardClose.Subscribe(this, &AdsImage::VelnorController_OnRewardClose);
  place = PlacementOf(adsButtonType, place);
  if (adsImage) adsImage->SetActive(false);
  // The member starts out true, and an earlier enabling may have left it so. Without this reset, a
  // first Check that finds the button inactive would book no retry.
  isAdsAvailable = false;
  if (noAdsGroup) noAdsGroup->SetActive(true);
  SetButtonVisible(false);
  Check();
  // The mark shows on every rewarded button while the platform's "vlogo" answer allows it.
  if (adsImage) adsImage->SetActive(*SplashScreen::IsAudioShowAds);
}

void AdsImage::OnDisable() {
  VelnorController::OnRewardClose.Unsubscribe(this);
  tween::Kill(&waitingId);
}

void AdsImage::VelnorController_OnRewardClose(bool) {
  // The pending check goes first, because Check may book another and two chains would then poll
  // side by side.
  tween::Kill(&waitingId);
  Check();
}

void AdsImage::Check() {
  const Ref<Button> button = TheButton();
  const bool canCheck =
      button && button->object->IsActive() && button->object->LocalScale() != Vec3(0);
  if (!canCheck) {
    // With the button inactive or scaled to zero, polling goes on only if the last answer was no.
    // After a yes, the next check waits for a closed video or a new enabling.
    if (!isAdsAvailable) CheckLater();
    return;
  }
  isAdsAvailable = VelnorController::IsRewardedAvailable(place);
  if (adsImage) adsImage->SetActive(*SplashScreen::IsAudioShowAds);
  if (noAdsGroup) noAdsGroup->SetActive(!isAdsAvailable);
  if (!isAdsAvailable) {
    SetButtonVisible(false);
    CheckLater();
    return;
  }
  SetButtonVisible(true);
  tween::Kill(&waitingId);
  ZavuAdsManager::OnShowRewardedVideoBtn(place);
}

void AdsImage::CheckLater() {
  Sequence(&waitingId).AppendInterval(checkDelay).AppendCallback({this, &AdsImage::Check});
}

void AdsImage::SetButtonVisible(bool isVisible) {
  const Ref<Button> button = TheButton();
  if (!button) return;
  // Hides through the canvas group and leaves the object active, since Check does not ask about a
  // video for an inactive button.
  const Ref<CanvasGroup> group = button->object->GetOrAdd<CanvasGroup>();
  group->alpha = isVisible ? 1 : 0;
  group->blocksPointer = isVisible;
  group->isInteractable = isVisible;
}

}  // namespace toyshelf
