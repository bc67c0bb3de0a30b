/*
 * Decides when a button can take a tap and steps the session until then, closing the free coins'
 * popup on the way.
 */
#include "playtest/stops/ready.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "shell/input/touch_manager.h"

namespace toyshelf::playtest {

bool IsReady(const std::string& path) {
  if (!IsTappable(path) || !TouchManager::Owners().empty()) return false;
  const Ref<SceneObject> button = FindActive(path);
  // Dividing by the parent's scale leaves the button's own growth: 0.4 under a parent at 0.5 gives
  // 0.8, still growing.
  return button && button->WorldScale().x / button->Parent()->WorldScale().x > 0.9f;
}

void WaitFor(Session& session, const std::string& path, float seconds) {
  for (int frame = 0; !IsReady(path); ++frame) {
    // The free coins come up over whatever a player waits for, who closes them and waits on.
    if (path.find("CoinPopup") == std::string::npos && CloseFreeCoins(session)) continue;
    // Readiness is tested before the limit, so even `seconds` of 0 allows one step before the
    // throw.
    if (frame > static_cast<int>(seconds / Session::kStep)) {
      throw std::runtime_error(path + " did not come in " + std::to_string(seconds) + " s" +
                               (IsTappable(path) ? ", the input being held" : "") + "; " +
                               WhatIsOver(path));
    }
    session.Step();
  }
}

void TapWhenReady(Session& session, const std::string& path) {
  WaitFor(session, path);
  TapObject(session, path);
}

}  // namespace toyshelf::playtest
