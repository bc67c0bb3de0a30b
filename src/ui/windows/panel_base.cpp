#include "ui/windows/panel_base.h"

#include "engine/ui/canvas.h"

namespace toyshelf {

REGISTER_COMPONENT(PanelBase);

void PanelBase::Describe(Fields& fields) {
  fields("canvasGroup", canvasGroup)("showOriginAds", showOriginAds);
}

void PanelBase::OnCreate() {
  if (!canvasGroup) canvasGroup = object->GetOrAdd<CanvasGroup>();
}

void PanelBase::Show() {
  isShowing = true;
  canvasGroup->alpha = 1;
  canvasGroup->isInteractable = true;
  canvasGroup->blocksPointer = true;
}

void PanelBase::Hide() {
  isShowing = false;
  canvasGroup->alpha = 0;
  canvasGroup->isInteractable = false;
  canvasGroup->blocksPointer = false;
}

}  // namespace toyshelf
