/*
 * Polls for the rewarded video of one placement and opens the button the first time it is ready.
 * OnCreate closes the button, OnUpdate counts the time and asks, and SetInteractable applies the
 * answer to the button, its canvas group and the optional root. The first yes clears enableCheck,
 * which ends the polling.
 */
#include "services/button_ads_available.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "services/zavu_ads_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(ButtonAdsAvailable);

namespace {

void Open(CanvasGroup& group, bool isOpen) {
  group.alpha = isOpen ? 1 : 0;
  group.isInteractable = isOpen;
  group.blocksPointer = isOpen;
}

}  // namespace

void ButtonAdsAvailable::Describe(Fields& fields) {
  fields("enableCheck", enableCheck)("place", place);
  fields("connectInteractableRoot", connectInteractableRoot);
}

void ButtonAdsAvailable::OnCreate() {
  btn = object->Get<Button>();
  canvasGroup = object->GetOrAdd<CanvasGroup>();
  canvasGroup->alpha = enableCheck ? 0 : 1;
  if (connectInteractableRoot) {
    connectInteractableRootCanvasGroup = connectInteractableRoot->GetOrAdd<CanvasGroup>();
    connectInteractableRootLayoutElement = connectInteractableRoot->Get<LayoutElement>();
  }
  // isInteractable starts out true, so this call gets past the equality test in SetInteractable
  // and really closes the button.
  if (enableCheck) SetInteractable(false);
}

void ButtonAdsAvailable::OnUpdate() {
  if (!enableCheck || !btn || place.empty()) return;
  curTime += Time::Delta();
  if (curTime < targetTime) return;
  curTime = 0;
  SetInteractable(ZavuAdsManager::IsRewardedAvailable(place));
}

void ButtonAdsAvailable::SetInteractable(bool value) {
  // A repeated answer stops here, so a run of no's leaves the groups and the layout untouched.
  if (value == isInteractable) return;
  isInteractable = value;
  Open(*canvasGroup, value);
  // The root hides with the button, and its row closes up over it, only where it is laid out.
  if (connectInteractableRootLayoutElement) {
    Open(*connectInteractableRootCanvasGroup, value);
    connectInteractableRootLayoutElement->ignoreLayout = !value;
  }
  if (value) {
    ZavuAdsManager::OnShowRewardedVideoBtn(place);
    enableCheck = false;
  }
  if (btn) btn->isInteractable = value;
}

}  // namespace toyshelf
