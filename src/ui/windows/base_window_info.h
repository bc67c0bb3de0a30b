#pragma once

#include "engine/core/callback.h"

namespace toyshelf {

/// What the opener of a window hands it, and the base of every window's own info. The window that
/// receives it owns it.
struct BaseWindowInfo {
  virtual ~BaseWindowInfo() = default;

  /// When the window has finished hiding; true when it was destroyed.
  Callback<bool> onHided;
  /// When the window has finished showing.
  Action onShowed;
};

}  // namespace toyshelf
