#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Image;

/// The icon of an ad button: the ad picture while the device is online, else a spinner that turns
/// clockwise by `rotationSpeed` degrees a frame for as long as it is enabled.
class AdsIcon final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  Routine Spin();

  Sprite adsSprite;
  Sprite loadingSprite;
  float rotationSpeed = 2;
};

}  // namespace toyshelf
