#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace toyshelf::gpu {

/// A GL ES 3.0 context that is current on this thread: with a window, or without any surface when
/// there is no display, in which case everything is drawn into framebuffers.
class Device {
 public:
  /// Throws `std::runtime_error` with one line that names what is missing.
  static std::unique_ptr<Device> Open(Vec2 size, bool isWindow, const std::string& title);
  virtual ~Device() = default;

  /// In pixels: the window's drawable area, or the size asked for.
  virtual Vec2 Size() const = 0;
  /// Whether frames go to a window, through framebuffer 0.
  virtual bool HasWindow() const = 0;
  /// Shows what framebuffer 0 holds, or waits for the drawing to finish when nothing is shown.
  virtual void Present() = 0;
};

}  // namespace toyshelf::gpu
