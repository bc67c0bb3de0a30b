#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace toyshelf {

/// The side from which a piece or a detail is put into its place.
enum class SideType { None = 0, Up = 1, Left = 2, Right = 3, Down = 4, Backward = 5, Forward = 6 };

/// The side that a name's last "_"-separated word spells ("up", "left", ...), compared exactly;
/// `None` for any other word.
SideType SideFromWord(std::string_view word);
/// The word of a side, as names spell it; empty for `None`.
std::string_view SideWord(SideType side);

/// The point a flight into a slot comes from: `offset` along `direction` when there is one, else
/// `offset` out from `middle` on the side; `middle` itself for `None`.
Vec3 PositionBySideOffset(Vec3 middle, float offset, SideType side, Vec3 direction);

}  // namespace toyshelf
