/*
 * Turns the hologram of a piece into a pulsing ghost: `Show` has the detail make it, `Paint` gives
 * it the material and starts the colour swing, and an optional tween grows it. Pulse and growth
 * run under the hologram itself, so a kill by that hologram stops both.
 */
#include "level/instruction/hologram_look.h"

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"

namespace toyshelf {

void HologramLook::Describe(Fields& fields) {
  fields("hologramMaterial", hologramMaterial)("normalHologramColor", normalHologramColor);
  fields("pulseHologramColor", pulseHologramColor)("pulseAnimationInfo", pulseAnimationInfo);
}

void HologramLook::Paint(Ref<ObjectPart> hologram) const {
  if (!hologram || !hologramMaterial) return;
  // A copy of its own, so that one hologram's pulse is not every hologram's.
  const std::shared_ptr<Material> material = hologramMaterial->Copy();
  hologram->SetNewMaterial(material, normalHologramColor);
  hologram->DisableShadows();
  const Color from = normalHologramColor;
  const Color to = pulseHologramColor;
  // The lambda shares ownership of the material, so it stays valid while the pulse runs. The
  // second leg runs t from 1 back to 0 and ends on the colour the first began with, so the loop
  // repeats without a jump.
  const auto paint = [material, from, to](float t) { material->color = Mix(from, to, t); };
  const float duration = pulseAnimationInfo.duration;
  Sequence pulse(hologram);
  pulse.Append(pulseAnimationInfo.Setup(tween::Value(hologram, 0.0f, 1.0f, duration, paint), {}));
  pulse.Append(pulseAnimationInfo.Setup(tween::Value(hologram, 1.0f, 0.0f, duration, paint), {}));
  pulse.SetLoops(Tween::kForever);
}

Ref<ObjectPart> HologramLook::Show(Detail& detail, const Ref<ObjectPart>& part,
                                   const AnimationInfo* growInfo) const {
  const Ref<ObjectPart> hologram = detail.CreateHologram(part);
  if (!hologram) return {};
  Paint(hologram);
  hologram->object->SetActive(true);
  if (growInfo) {
    // Read before it is zeroed, because it is the size to grow to.
    const Vec3 scale = hologram->object->LocalScale();
    hologram->object->SetLocalScale(Vec3(0));
    growInfo->Setup(tween::Scale(hologram->object, scale, growInfo->duration), hologram);
  }
  return hologram;
}

}  // namespace toyshelf
