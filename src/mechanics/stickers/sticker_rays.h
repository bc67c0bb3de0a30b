#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace toyshelf {

/// What a ray from the game's camera through the pointer hits within 100 units on `layers`.
std::optional<Hit> CastUnderPointer(LayerMask layers);

}  // namespace toyshelf
