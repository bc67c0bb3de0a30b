#include "playtest/player.h"

#include <stdexcept>

#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "playtest/session.h"

namespace toyshelf::playtest {
namespace {

Ref<UiRect> FindRect(const std::string& path) {
  Ref<UiRect> found;
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    root->Walk([&](SceneObject& object) {
      const std::string at = object.Path();
      if (!found && (at == path || at.ends_with("/" + path))) found = object.Get<UiRect>();
    });
  }
  return found;
}

}  // namespace

void PressKey(Session& session, KeyCode key) {
  InputFeed::Key(key, true);
  session.Step();
  InputFeed::Key(key, false);
  session.Step();
}

void TapObject(Session& session, const std::string& path) {
  const Ref<UiRect> rect = FindRect(path);
  if (!rect) throw std::runtime_error("there is nothing to tap at '" + path + "'");
  const Vec2 at = rect->ScreenRect().Center();
  InputFeed::Finger(0, TouchPhase::Began, at);
  session.Step();
  InputFeed::Finger(0, TouchPhase::Ended, at);
  session.Step();
}

}  // namespace toyshelf::playtest
