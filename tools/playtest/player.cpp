/*
 * Turns what a player does with fingers, keys and text into InputFeed events, and runs the
 * session's frames so that the game sees them. Down and up go in separate frames, since the game
 * handles input as it steps. Hold, DragTo and Lift make one gesture in that order, all with finger
 * 0, while the taps and Pinch are complete in themselves.
 */
#include "playtest/player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "playtest/session.h"

namespace toyshelf::playtest {

// The first match in walking order wins, and later ones are passed over. The added slash makes
// whole names match: "Close" finds "Window/Close" but not "Window/PreClose".
Ref<SceneObject> FindActive(const std::string& path) {
  Ref<SceneObject> found;
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    root->Walk([&](SceneObject& object) {
      if (found || !object.IsActive()) return;
      const std::string at = object.Path();
      if (at == path || at.ends_with("/" + path)) found = &object;
    });
  }
  return found;
}

void ReachGame(Session& session) {
  session.Launch();
  session.Run(4);
}

void ReachGameAsDeveloper(Session& session) {
  session.Launch({}, true);
  session.Run(4);
}

void TapAt(Session& session, Vec2 point) {
  InputFeed::Finger(0, TouchPhase::Began, point);
  session.Step();
  InputFeed::Finger(0, TouchPhase::Ended, point);
  session.Step();
}

void PressKey(Session& session, KeyCode key) {
  InputFeed::Key(key, true);
  session.Step();
  InputFeed::Key(key, false);
  session.Step();
}

void TypeText(Session& session, const std::string& text) {
  InputFeed::Text(text);
  session.Step();
}

void TapObject(Session& session, const std::string& path) {
  const Ref<SceneObject> object = FindActive(path);
  const Ref<UiRect> rect = object ? object->Get<UiRect>() : Ref<UiRect>();
  if (!rect) throw std::runtime_error("there is nothing to tap at '" + path + "'");
  // The point is taken once, so both touches land there even if the object moves between the
  // frames. Nothing here checks for a window on top, which would get the tap instead; IsTappable
  // does.
  const Vec2 at = rect->ScreenRect().Center();
  InputFeed::Finger(0, TouchPhase::Began, at);
  session.Step();
  InputFeed::Finger(0, TouchPhase::Ended, at);
  session.Step();
}

Vec2 ScreenPointOf(const std::string& path) {
  const Ref<SceneObject> found = FindActive(path);
  if (!found) throw std::runtime_error("there is no '" + path + "' on screen");
  const Vec3 point = Camera::Main()->WorldToScreenPoint(found->Position());
  return {point.x, point.y};
}

void Hold(Session& session, Vec2 at, float seconds) {
  InputFeed::Finger(0, TouchPhase::Began, at);
  session.Step();
  session.Run(seconds);
}

void Lift(Session& session, Vec2 at) {
  InputFeed::Finger(0, TouchPhase::Ended, at);
  session.Step();
}

void DragTo(Session& session, Vec2 from, Vec2 to, float seconds) {
  // A time shorter than a frame, such as 0.01 s, cuts to 0 steps; raising it to 1 still brings the
  // finger to `to`.
  const int steps = std::max(1, static_cast<int>(seconds / Session::kStep));
  for (int step = 1; step <= steps; ++step) {
    InputFeed::Finger(0, TouchPhase::Moved,
                      from + (to - from) * (static_cast<float>(step) / steps));
    session.Step();
  }
}

void Pinch(Session& session, Vec2 centre, float fromGap, float toGap, float seconds) {
  // Both fingers are fed before the one step, so they move in the same frame. Around x 400, a gap
  // of 100 puts them at 350 and 450.
  const auto fingers = [&](float gap, TouchPhase phase) {
    InputFeed::Finger(0, phase, centre - Vec2(gap / 2, 0));
    InputFeed::Finger(1, phase, centre + Vec2(gap / 2, 0));
    session.Step();
  };
  fingers(fromGap, TouchPhase::Began);
  const int steps = std::max(1, static_cast<int>(seconds / Session::kStep));
  for (int step = 1; step <= steps; ++step) {
    fingers(fromGap + (toGap - fromGap) * (static_cast<float>(step) / steps), TouchPhase::Moved);
  }
  fingers(toGap, TouchPhase::Ended);
}

}  // namespace toyshelf::playtest
