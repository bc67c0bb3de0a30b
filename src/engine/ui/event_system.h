#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Hands the pointer to the UI first, then to colliders. The newest one in the scenes does the
/// work; while that one is disabled, nothing hears of the pointer.
class EventSystem final : public Component {
 public:
  /// For the app: dispatches this frame's pointer.
  static void Update();
};

}  // namespace toyshelf
