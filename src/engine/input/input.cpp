#include "engine/input/input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/app_local.h"
#include "engine/core/time.h"
#include "engine/input/input_feed.h"

namespace toyshelf {
namespace {

// The wheel's two fingers, apart from any real one.
constexpr int kPinchFirst = -1001;
constexpr int kPinchSecond = -1002;
// Half the span of a wheel pinch as it starts, and how much one step spreads it.
constexpr float kPinchHalfSpan = 100;
constexpr float kPinchPerStep = 0.1f;

struct FingerEvent {
  int id;
  TouchPhase phase;
  Vec2 position;
};

struct Finger {
  Vec2 position;
  Vec2 lastPosition;
  TouchPhase phase = TouchPhase::Began;
  int order = 0;  ///< When it went down, for the pointer and for multi-touch.
  bool isLiftPending = false;
  bool isSynthetic = false;
};

struct InputState {
  std::vector<FingerEvent> fed;
  float wheelSteps = 0;
  std::vector<std::pair<KeyCode, bool>> fedKeys;
  std::string fedText;
  bool isDeveloper = false;
  int lastFrame = -1;
  int frames = 0;

  std::map<int, Finger> fingers;
  int nextOrder = 0;
  bool isMultiTouch = true;
  std::vector<Touch> touches;
  /// Half spans of the wheel pinch's frames still to come; a negative one lifts the fingers.
  std::vector<float> pinchLeft;
  Vec2 pointer;
  Vec2 lastPointer;
  int pointerFinger = 0;
  bool hasPointerFinger = false;
  bool isPointerDown = false;
  bool isPointerUp = false;
  std::set<KeyCode> keysDown;
  std::set<KeyCode> keysHeld;
  std::string typed;
};

AppLocal<InputState> state;

void Apply(InputState& s, const FingerEvent& event) {
  auto found = s.fingers.find(event.id);
  if (event.phase == TouchPhase::Began) {
    if (found != s.fingers.end()) return;
    Finger finger;
    finger.position = finger.lastPosition = event.position;
    finger.order = s.nextOrder++;
    finger.isSynthetic = event.id == kPinchFirst || event.id == kPinchSecond;
    s.fingers[event.id] = finger;
    return;
  }
  if (found == s.fingers.end()) {
    // A mouse that moves with no button held only moves the pointer.
    if (event.phase == TouchPhase::Moved && !s.hasPointerFinger) s.pointer = event.position;
    return;
  }
  Finger& finger = found->second;
  finger.position = event.position;
  if (event.phase == TouchPhase::Ended) finger.isLiftPending = true;
}

// The wheel's pinch: two fingers on either side of the pointer, which go down in one frame, spread
// or close in the next and are lifted in the one after.
void FeedPinch(InputState& s) {
  const auto place = [&](float halfSpan, TouchPhase phase) {
    Apply(s, {kPinchFirst, phase, s.pointer - Vec2(halfSpan, 0)});
    Apply(s, {kPinchSecond, phase, s.pointer + Vec2(halfSpan, 0)});
  };
  if (!s.pinchLeft.empty()) {
    const float halfSpan = s.pinchLeft.front();
    s.pinchLeft.erase(s.pinchLeft.begin());
    if (halfSpan < 0) {
      Apply(s, {kPinchFirst, TouchPhase::Ended, s.fingers.at(kPinchFirst).position});
      Apply(s, {kPinchSecond, TouchPhase::Ended, s.fingers.at(kPinchSecond).position});
    } else {
      place(halfSpan, TouchPhase::Moved);
    }
  } else if (s.wheelSteps != 0) {
    const float spread = std::max(0.2f, 1 + s.wheelSteps * kPinchPerStep);
    place(kPinchHalfSpan, TouchPhase::Began);
    s.fingers.at(kPinchFirst).phase = s.fingers.at(kPinchSecond).phase = TouchPhase::Began;
    s.pinchLeft = {kPinchHalfSpan * (1 + spread) / 2, kPinchHalfSpan * spread, -1};
    s.wheelSteps = 0;
  }
}

void BuildTouches(InputState& s) {
  s.touches.clear();
  std::vector<std::pair<int, const Finger*>> ordered;
  for (const auto& [id, finger] : s.fingers) ordered.emplace_back(id, &finger);
  std::ranges::sort(ordered, {}, [](const auto& entry) { return entry.second->order; });
  for (const auto& [id, finger] : ordered) {
    const bool isPointer = s.hasPointerFinger && id == s.pointerFinger;
    if (!s.isMultiTouch && !isPointer && !finger->isSynthetic) continue;
    s.touches.push_back(
        {id, finger->phase, finger->position, finger->position - finger->lastPosition});
  }
}

void UpdatePointer(InputState& s) {
  s.isPointerDown = s.isPointerUp = false;
  if (!s.hasPointerFinger) {
    const Finger* first = nullptr;
    for (const auto& [id, finger] : s.fingers) {
      if (finger.isSynthetic || finger.phase != TouchPhase::Began) continue;
      if (!first || finger.order < first->order) {
        first = &finger;
        s.pointerFinger = id;
      }
    }
    s.hasPointerFinger = first != nullptr;
    s.isPointerDown = s.hasPointerFinger;
  }
  s.lastPointer = s.pointer;
  if (!s.hasPointerFinger) return;
  const Finger& finger = s.fingers.at(s.pointerFinger);
  s.pointer = finger.position;
  if (finger.phase == TouchPhase::Ended) {
    s.isPointerUp = true;
    s.hasPointerFinger = false;
  }
}

}  // namespace

void InputFeed::Finger(int id, TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::Stationary) return;
  state->fed.push_back({id, phase, position});
}

void InputFeed::Wheel(float steps) { state->wheelSteps += steps; }

void InputFeed::Key(KeyCode key, bool isDown) { state->fedKeys.emplace_back(key, isDown); }

void InputFeed::Text(std::string_view typed) { state->fedText += typed; }

void InputFeed::SetDeveloperKeys(bool isOn) { state->isDeveloper = isOn; }

void InputFeed::BeginFrame() {
  InputState& s = *state;
  // A second call in one frame would lose what the first saw.
  if (std::exchange(s.lastFrame, Time::Frame()) == Time::Frame()) return;
  ++s.frames;

  // Fingers lifted last frame are gone; those that went down are now held.
  std::erase_if(s.fingers,
                [](const auto& entry) { return entry.second.phase == TouchPhase::Ended; });
  for (auto& [id, finger] : s.fingers) {
    finger.lastPosition = finger.position;
    finger.phase = TouchPhase::Stationary;
  }

  // A finger that went down and up between two frames is seen down in one and up in the next.
  std::vector<FingerEvent> fed = std::exchange(s.fed, {});
  std::set<int> begun;
  for (size_t i = 0; i < fed.size(); ++i) {
    if (fed[i].phase == TouchPhase::Ended && begun.contains(fed[i].id)) {
      s.fed.assign(fed.begin() + static_cast<long>(i), fed.end());
      break;
    }
    const bool isNew = !s.fingers.contains(fed[i].id);
    Apply(s, fed[i]);
    if (fed[i].phase == TouchPhase::Began && isNew) {
      s.fingers.at(fed[i].id).phase = TouchPhase::Began;
      begun.insert(fed[i].id);
    }
  }
  FeedPinch(s);

  for (auto& [id, finger] : s.fingers) {
    if (finger.isLiftPending) {
      finger.phase = TouchPhase::Ended;
    } else if (finger.phase != TouchPhase::Began && finger.position != finger.lastPosition) {
      finger.phase = TouchPhase::Moved;
    }
  }
  UpdatePointer(s);
  BuildTouches(s);

  s.keysDown.clear();
  for (const auto& [key, isDown] : std::exchange(s.fedKeys, {})) {
    if (isDown && s.keysHeld.insert(key).second) s.keysDown.insert(key);
    if (!isDown) s.keysHeld.erase(key);
  }
  s.typed = std::exchange(s.fedText, {});
}

int InputFeed::Frames() { return state->frames; }

bool Input::IsPointerDown() { return state->isPointerDown; }
bool Input::IsPointerHeld() { return state->hasPointerFinger; }
bool Input::IsPointerUp() { return state->isPointerUp; }
Vec2 Input::PointerPosition() { return state->pointer; }

const std::vector<Touch>& Input::Touches() { return state->touches; }

void Input::SetMultiTouchEnabled(bool isEnabled) {
  state->isMultiTouch = isEnabled;
  BuildTouches(*state);
}

bool Input::IsKeyDown(KeyCode key) { return state->keysDown.contains(key); }
bool Input::IsKeyHeld(KeyCode key) { return state->keysHeld.contains(key); }
bool Input::IsDeveloperKeyDown(KeyCode key) { return state->isDeveloper && IsKeyDown(key); }
const std::string& Input::TypedText() { return state->typed; }

}  // namespace toyshelf
