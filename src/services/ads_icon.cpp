#include "services/ads_icon.h"

#include "engine/host/device.h"
#include "engine/ui/image.h"

namespace toyshelf {

REGISTER_COMPONENT(AdsIcon);

void AdsIcon::Describe(Fields& fields) {
  fields("adsSprite", adsSprite)("loadingSprite", loadingSprite)("rotationSpeed", rotationSpeed);
}

void AdsIcon::OnEnable() {
  const Ref<Image> image = object->Get<Image>();
  if (Device::IsInternetReachable()) {
    image->sprite = adsSprite;
    return;
  }
  image->sprite = loadingSprite;
  StartRoutine(Spin());
}

Routine AdsIcon::Spin() {
  for (;;) {
    // Clockwise, seen from the front, is a turn of negative degrees about the view's axis.
    object->SetLocalEulerAngles(object->LocalEulerAngles() - Vec3(0, 0, rotationSpeed));
    co_await NextFrame();
  }
}

}  // namespace toyshelf
