/*
 * Shows and hides a panel through its canvas group's opacity and input flags, leaving the object
 * itself active, and brings the ad along when the panel asks for it.
 */
#include "ui/windows/panel_base.h"

#include "engine/ui/canvas.h"
#include "services/zavu_ads_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(PanelBase);

void PanelBase::Describe(Fields& fields) {
  fields("canvasGroup", canvasGroup)("showOriginAds", showOriginAds);
}

void PanelBase::OnCreate() {
  // Show and Hide use the group unchecked, so this has to run before either.
  if (!canvasGroup) canvasGroup = object->GetOrAdd<CanvasGroup>();
}

void PanelBase::Show() {
  isShowing = true;
  canvasGroup->alpha = 1;
  canvasGroup->isInteractable = true;
  canvasGroup->blocksPointer = true;
  if (!showOriginAds) return;
  if (const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance()) ads->ShowOriginAds();
}

void PanelBase::Hide() {
  isShowing = false;
  canvasGroup->alpha = 0;
  canvasGroup->isInteractable = false;
  canvasGroup->blocksPointer = false;
  if (showOriginAds) ZavuAdsManager::HideOriginAds();
}

}  // namespace toyshelf
