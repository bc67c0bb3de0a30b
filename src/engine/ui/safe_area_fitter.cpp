/*
 * Anchors the rect to the safe area as fractions of the screen, and fits it again when a late
 * update finds either changed.
 */
#include "engine/ui/safe_area_fitter.h"

#include "engine/host/device.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {

void SafeAreaFitter::Describe(Fields& fields) {
  fields("isSafeAreaX", isSafeAreaX)("isSafeAreaY", isSafeAreaY);
}

void SafeAreaFitter::Fit() {
  const Ref<UiRect> rect = object->Get<UiRect>();
  const Vec2 screen = Screen::Size();
  if (!rect || screen.x <= 0 || screen.y <= 0) return;
  Rect area = Screen::SafeArea();
  // Kept before the axes below are widened, since `OnLateUpdate` compares it with the raw area.
  fittedTo = area;
  fittedScreen = screen;
  if (!isSafeAreaX) area.min.x = 0, area.max.x = screen.x;
  if (!isSafeAreaY) area.min.y = 0, area.max.y = screen.y;
  // In a height of 2000, a safe area from 100 to 1900 gives 0.05 to 0.95.
  rect->SetAnchors(area.min / screen, area.max / screen);
  rect->SetSizeDelta(Vec2());
  rect->SetAnchoredPosition(Vec2());
}

void SafeAreaFitter::OnLateUpdate() {
  const Rect area = Screen::SafeArea();
  if (Screen::Size() != fittedScreen || area.min != fittedTo.min || area.max != fittedTo.max) Fit();
}

REGISTER_COMPONENT(SafeAreaFitter);

}  // namespace toyshelf
