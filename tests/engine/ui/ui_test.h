#pragma once

#include <string>
#include <vector>

#include "engine/input/input_feed.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer.h"
#include "support/app_test.h"

namespace toyshelf {

/// A test with a screen of 540 by 960 pixels, an event system, and a finger to press it with.
class UiTest : public AppTest {
 protected:
  UiTest() {
    Spawn("name: Events\nEventSystem: {}");
    Step();
  }

  /// One frame as the app runs it: input, pointer events, then the rest.
  void Frame(int count = 1) { Step(count); }
  void Press(Vec2 at) {
    InputFeed::Finger(0, TouchPhase::Began, at);
    Frame();
  }
  void MoveTo(Vec2 at) {
    InputFeed::Finger(0, TouchPhase::Moved, at);
    Frame();
  }
  void Release(Vec2 at) {
    InputFeed::Finger(0, TouchPhase::Ended, at);
    Frame();
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
};

/// Writes down what the pointer tells its object.
class PointerLog final : public Component, public PointerHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
  void OnBeginDrag(const PointerEvent&) override { events.push_back("begin"); }
  void OnDrag(const PointerEvent& event) override {
    events.push_back("drag");
    dragged += event.delta;
  }
  void OnEndDrag(const PointerEvent&) override { events.push_back("end"); }

  std::vector<std::string> events;
  Vec2 dragged;
};

}  // namespace toyshelf
