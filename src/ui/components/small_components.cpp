/*
 * Holds small independent behaviours that act once at start, or on request in the case of the
 * shadow text.
 */
#include "ui/components/small_components.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "services/zavu_ads_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(ScreenSizeUiElement);
REGISTER_COMPONENT(DestroyOnRelease);
REGISTER_COMPONENT(NonGraphicTouchArea);
REGISTER_COMPONENT(ShadowText);

void ScreenSizeUiElement::OnStart() {
  if (!rectTransform) rectTransform = object->Get<UiRect>();
  // The window manager must exist by the time this starts, as its instance is used without a test.
  const Ref<UiRect> canvas = WindowManager::Instance()->CanvasRectTransform();
  // The 100 is the total added to each axis: a canvas of 1080 by 1920 gives 1180 by 2020.
  if (rectTransform && canvas) rectTransform->SetSize(canvas->Size() + Vec2(100));
}

void DestroyOnRelease::OnStart() {
  if (!ZavuAdsManager::IsTest()) Destroy(object);
}

void ShadowText::SetText(const std::string& text) {
  for (const Ref<Text>& entry : texts) {
    if (entry) entry->text = text;
  }
}

}  // namespace toyshelf
