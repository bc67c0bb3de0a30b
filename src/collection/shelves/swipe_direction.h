#pragma once

namespace toyshelf {

/// The way a finger swiped, as flags; a diagonal swipe sets two of them.
enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };

constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
  return static_cast<SwipeDirection>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr SwipeDirection operator&(SwipeDirection a, SwipeDirection b) {
  return static_cast<SwipeDirection>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace toyshelf
