#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace toyshelf {

/// The sun, shining along its object's z axis, and the light of the sky and the ground that fills
/// the shade. The first one running lights the world; without one, a default sun does.
class Light final : public Component {
 public:
  /// The running light, or an absent one.
  static Ref<Light> Current();

  void Describe(Fields& fields) override;

  Color color = kWhite;
  float intensity = 1;
  /// 0 for no shadows, 1 for shade that only the sky and the ground light.
  float shadowStrength = 0.8f;
  /// Light from above and from below, falling on surfaces that face them.
  Color skyColor{0.62f, 0.68f, 0.78f, 1};
  Color groundColor{0.45f, 0.38f, 0.32f, 1};

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace toyshelf
