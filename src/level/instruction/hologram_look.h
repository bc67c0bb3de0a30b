#pragma once

#include <memory>

#include "engine/core/color.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Detail;
class Material;
class ObjectPart;

/// How the ghost of the needed piece looks at its slot: one see-through material for all of its
/// faces, whose tint swings between two colours so that it reads on light, dark and coloured
/// pieces alike. Authored on each mechanic.
struct HologramLook {
  std::shared_ptr<Material> hologramMaterial;
  Color normalHologramColor;
  Color pulseHologramColor;
  /// One swing from the normal tint to the pulse tint; the way back takes as long.
  AnimationInfo pulseAnimationInfo;

  void Describe(Fields& fields);

  /// Gives `hologram` its own copy of the material, no shadows, and the endless pulse, which dies
  /// with it.
  void Paint(Ref<ObjectPart> hologram) const;
  /// The hologram of `part` that `detail` makes at its slot, switched on and painted; none when
  /// the detail has no slot for it. With `growInfo`, it grows in from nothing.
  Ref<ObjectPart> Show(Detail& detail, const Ref<ObjectPart>& part,
                       const AnimationInfo* growInfo = nullptr) const;
};

}  // namespace toyshelf
