#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace toyshelf {

/// Steps of 100 ns, which span every date from the year 1 on.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A moment in universal time.
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

/// The running app's clock. Times are seconds.
struct Time {
  /// The length of this frame, scaled.
  static float Delta();
  static float UnscaledDelta();
  /// Scaled time since launch.
  static double Elapsed();
  static double UnscaledElapsed();
  /// The number of frames begun since launch.
  static int Frame();

  static float Scale();
  /// Takes effect from the next frame on.
  static void SetScale(float scale);
  /// Holds scaled time still, whatever the scale, as when something covers the game.
  static void SetPaused(bool isPaused);

  static DateTime Date();

  /// For the app: where dates come from, and the start of a frame.
  static void SetCalendar(std::function<DateTime()> calendar);
  static void Advance(float seconds);
};

}  // namespace toyshelf
