/*
 * Converts sides to and from words through one table, and turns a side or a direction into a
 * point.
 */
#include "level/model/side_type.h"

#include <array>

namespace toyshelf {
namespace {

// The index is the SideType value, so the order must follow the enum.
constexpr std::array<std::string_view, 7> kWords = {"",     "up",       "left",   "right",
                                                    "down", "backward", "forward"};

}  // namespace

SideType SideFromWord(std::string_view word) {
  // Starts at 1, so an empty word gives None.
  for (size_t i = 1; i < kWords.size(); ++i) {
    if (kWords[i] == word) return static_cast<SideType>(i);
  }
  return SideType::None;
}

std::string_view SideWord(SideType side) {
  const auto index = static_cast<size_t>(side);
  return index < kWords.size() ? kWords[index] : std::string_view();
}

Vec3 PositionBySideOffset(Vec3 middle, float offset, SideType side, Vec3 direction) {
  // The direction is not normalised: (0, 2, 0) with offset 0.5 moves the point by 1.
  if (direction != Vec3()) return middle + direction * offset;
  switch (side) {
    case SideType::Up: return middle + kUp * offset;
    case SideType::Left: return middle - kRight * offset;
    case SideType::Right: return middle + kRight * offset;
    case SideType::Down: return middle - kUp * offset;
    case SideType::Backward: return middle - kForward * offset;
    case SideType::Forward: return middle + kForward * offset;
    case SideType::None: break;
  }
  return middle;
}

}  // namespace toyshelf
