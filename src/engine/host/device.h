#pragma once

#include <string>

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
  static Rect SafeArea();
};

struct Haptics {
  static void Play(HapticTypes type);
  static void StopAll();
  static void SetEnabled(bool isEnabled);
};

/// What the machine does for the running app.
struct Device {
  static void SetTargetFrameRate(int framesPerSecond);
  static bool IsInternetReachable();
  static void OpenUrl(const std::string& url);
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
  /// Ends the app after this frame.
  static void Quit();
};

}  // namespace toyshelf
