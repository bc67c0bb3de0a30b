#pragma once

namespace toyshelf {

/// The developer window's one saved switch of its own.
struct DebugWindowSettings {
  static constexpr const char* IS_NEED_SHOW_FPS_TEXT = "is_need_show_fps_text";

  /// On until switched off.
  static bool IsNeedShowFPS();
  static void SetIsNeedShowFPS(bool value);
};

}  // namespace toyshelf
