#pragma once

#include <string_view>

#include "engine/input/input_feed.h"

namespace toyshelf {

/// Where the window's input goes: the input feed in the game, a recorder in tests.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void Finger(int id, TouchPhase phase, Vec2 position) = 0;
  virtual void Wheel(float steps) = 0;
  virtual void Key(KeyCode key, bool isDown) = 0;
  virtual void Text(std::string_view typed) = 0;
};

/// For the app, at the start of every frame before `InputFeed::BeginFrame`: takes every event that
/// SDL holds. The left mouse button is finger 0 and touches are fingers from 1 on, in pixels from
/// the bottom left; the middle button and the keys the game knows are keys. Closing the window
/// asks the app to quit, and resizing it changes `Screen::Size`.
void PumpWindowEvents(InputSink& sink);

/// Hands everything on to `Feed`. A template, so that only the app that feeds the input links it.
template <class Feed = InputFeed>
class FeedSink final : public InputSink {
 public:
  void Finger(int id, TouchPhase phase, Vec2 position) override {
    Feed::Finger(id, phase, position);
  }
  void Wheel(float steps) override { Feed::Wheel(steps); }
  void Key(KeyCode key, bool isDown) override { Feed::Key(key, isDown); }
  void Text(std::string_view typed) override { Feed::Text(typed); }
};

/// For the app: `PumpWindowEvents` into `InputFeed`.
template <class Feed = InputFeed>
void PumpWindowEvents() {
  FeedSink<Feed> feed;
  PumpWindowEvents(feed);
}

}  // namespace toyshelf
