#pragma once

#include <memory>

#include "engine/core/color.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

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
};

}  // namespace toyshelf
