/*
 * Converts the safe area from pixels to anchors, which are fractions of the screen, each time
 * UseSafeArea is called.
 */
#include "ui/components/safe_area.h"

#include "engine/host/device.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {

REGISTER_COMPONENT(SafeArea);

void SafeArea::Describe(Fields& fields) {
  fields("rectTransform", rectTransform)("isSafeAreaX", isSafeAreaX)("isSafeAreaY", isSafeAreaY);
}

void SafeArea::UseSafeArea() {
  const Vec2 screen = Screen::Size();
  // Guards the divisions below.
  if (screen.x <= 0 || screen.y <= 0) return;
  safeArea = Screen::SafeArea();
  // An axis that is not chosen spans the whole screen, giving anchors 0 and 1. On a chosen axis of
  // 2000 pixels, a safe span of 100 to 1900 gives 0.05 and 0.95.
  if (!isSafeAreaX) safeArea.min.x = 0, safeArea.max.x = screen.x;
  if (!isSafeAreaY) safeArea.min.y = 0, safeArea.max.y = screen.y;
  rectTransform->SetAnchors(safeArea.min / screen, safeArea.max / screen);
}

}  // namespace toyshelf
