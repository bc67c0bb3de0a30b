/*
 * Squares a host rect and has the publisher show the native ad over its area on screen. Init
 * normally runs once, from OnStart or from ShowAds, whichever comes first; a developer key repeats
 * it.
 */
#include "services/origin_ads_rect.h"

#include <algorithm>

#include "engine/host/publisher.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(OriginAdsRect);

void OriginAdsRect::Describe(Fields& fields) { fields("realTrans", realTrans); }

void OriginAdsRect::Init() {
  isInitialized = true;
  rectTrans = object->Get<UiRect>();
  const Vec2 size = rectTrans->Size();
  // A rect of 300 by 250 gives a host of 250 by 250.
  const float side = static_cast<float>(Extensions::ToInt(std::min(size.x, size.y)));
  if (realTrans) realTrans->SetSize({side, side});
}

void OriginAdsRect::OnStart() {
  if (!isInitialized) Init();
}

void OriginAdsRect::ShowAds() {
  // ShowAds may come before OnStart, and the host must have its square size before its screen rect
  // is read.
  if (!isInitialized) Init();
  if (realTrans) Publisher::Current().ShowNative(kPlacement, realTrans->ScreenRect(), false);
}

void OriginAdsRect::HideAds() { Publisher::Current().CloseAd(kPlacement); }

void OriginAdsRect::OnUpdate() {
  if (Input::IsDeveloperKeyDown(KeyCode{'T'})) Init();
}

}  // namespace toyshelf
