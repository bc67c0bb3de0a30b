/*
 * Keeps the enabled lights in a tracked list, which they join and leave as they are switched on
 * and off, and hands out the one at its front.
 */
#include "engine/render/light.h"

#include "engine/scene/tracked.h"

namespace toyshelf {

Ref<Light> Light::Current() {
  const auto& all = Tracked<Light>::All();
  return all.empty() ? Ref<Light>() : Ref<Light>(all.front());
}

void Light::Describe(Fields& fields) {
  fields("color", color)("intensity", intensity)("shadowStrength", shadowStrength)(
      "skyColor", skyColor)("groundColor", groundColor);
}

void Light::OnEnable() { Tracked<Light>::Add(this); }

void Light::OnDisable() { Tracked<Light>::Remove(this); }

REGISTER_COMPONENT(Light);

}  // namespace toyshelf
