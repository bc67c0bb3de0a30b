/*
 * Keeps one switch in the store as an integer: a missing key reads as on, any number but 1 as off.
 */
#include "ui/debug/debug_window_settings.h"

#include "engine/host/store.h"

namespace toyshelf {

bool DebugWindowSettings::IsNeedShowFPS() { return Store::GetInt(IS_NEED_SHOW_FPS_TEXT, 1) == 1; }

void DebugWindowSettings::SetIsNeedShowFPS(bool value) {
  Store::SetInt(IS_NEED_SHOW_FPS_TEXT, value ? 1 : 0);
}

}  // namespace toyshelf
