#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace toyshelf {

enum class HapticTypes {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

/// In pixels.
struct Screen {
  static Vec2 Size();
  /// Where nothing of the device covers the screen: all of it on a desktop.
  static Rect SafeArea();

  /// For the app: the size it was set up with, and that of the window whenever it changes.
  static void SetSize(Vec2 pixels);
};

/// Short pulses of the device's vibration. On a desktop they are written to the log, and shake a
/// game controller that can rumble.
struct Haptics {
  static void Play(HapticTypes type);
  static void StopAll();
  /// Turning them off stops what is playing. They start on.
  static void SetEnabled(bool isEnabled);
};

/// What the machine does for the running app.
struct Device {
  /// 60 at launch; 0 lets the app draw as often as the screen does.
  static void SetTargetFrameRate(int framesPerSecond);
  /// Whether the machine has a network connection that is up, not whether a server answers.
  static bool IsInternetReachable();
  /// In the system's browser; without a window, it is only logged.
  static void OpenUrl(const std::string& url);
  /// The system's clipboard; without a window, one of the app's own.
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
  /// Ends the app after this frame.
  static void Quit();

  /// Raised with true as the app goes into the background, or its window loses the focus, and
  /// with false as it comes back; only changes are raised.
  static inline Event<bool> OnApplicationPause;
  static bool IsPaused();
  /// For the app, from the window's events.
  static void SetPaused(bool isPaused);

  /// For the app's loop.
  static int TargetFrameRate();
  /// Whether this run was started for the game's developers. Developer keys and switches act only
  /// then; otherwise the game plays as shipped, whatever the save holds.
  static bool IsDeveloperMode();
  /// For the app.
  static void SetDeveloperMode(bool isOn);
  static bool IsQuitRequested();
};

}  // namespace toyshelf
