/*
 * Watches a drag from its starting point and reports a swipe as soon as the pointer has gone far
 * enough, or at release as a last chance. Both paths share one distance test and one flag that
 * closes the drag.
 */
#include "collection/collection/swipe_gesture_tracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/graphic.h"

namespace toyshelf {

REGISTER_COMPONENT(SwipeGestureTracker);

namespace {

// A distance right at the threshold counts, even when float steps leave it a hair short.
bool Reaches(float distance, float threshold) {
  // The tolerance grows with the values: at a threshold of 90 it is about 0.00009, so 89.99995
  // still counts. The tiny floor keeps it above zero when both values are zero.
  const float tolerance = std::max(1e-6f * std::max(std::abs(distance), std::abs(threshold)),
                                   std::numeric_limits<float>::min() * 8);
  return distance > threshold || std::abs(distance - threshold) < tolerance;
}

}  // namespace

void SwipeGestureTracker::Describe(Fields& fields) {
  fields("_fixThreshold", _fixThreshold)("_threshold", _threshold)("_graphic", _graphic);
}

void SwipeGestureTracker::OnCreate() {
  if (!_fixThreshold) _threshold = kDefaultThreshold;
}

void SwipeGestureTracker::Enable() {
  if (_graphic) _graphic->SetEnabled(true);
  SetEnabled(true);
}

void SwipeGestureTracker::Disable() {
  if (_graphic) _graphic->SetEnabled(false);
  SetEnabled(false);
  _isDragging = false;
}

SwipeDirection SwipeGestureTracker::ProcessSwipe(Vec2 start, Vec2 current, float threshold) {
  SwipeDirection direction = SwipeDirection::None;
  if (Reaches(std::abs(current.x - start.x), threshold)) {
    direction = current.x > start.x ? SwipeDirection::Left : SwipeDirection::Right;
  }
  if (Reaches(std::abs(current.y - start.y), threshold)) {
    // The axes are tested apart and their flags joined: with threshold 90, a move of (100, 120)
    // gives Left and Down, one of (100, 20) only Left.
    direction = direction | (current.y > start.y ? SwipeDirection::Down : SwipeDirection::Up);
  }
  return direction;
}

void SwipeGestureTracker::OnBeginDrag(const PointerEvent& event) {
  if (!IsRunning()) return;
  _isDragging = true;
  _startPosition = event.position;
}

void SwipeGestureTracker::OnDrag(const PointerEvent& event) {
  if (!IsRunning() || !_isDragging) return;
  const SwipeDirection direction = ProcessSwipe(_startPosition, event.position, _threshold);
  if (direction == SwipeDirection::None) return;
  // The drag is closed before the event goes out, so neither further moves nor the release can
  // report it again.
  _isDragging = false;
  SwipeReceived(direction);
}

void SwipeGestureTracker::OnEndDrag(const PointerEvent& event) {
  if (!IsRunning() || !_isDragging) return;
  _isDragging = false;
  const SwipeDirection direction = ProcessSwipe(_startPosition, event.position, _threshold);
  if (direction != SwipeDirection::None) SwipeReceived(direction);
}

void SwipeGestureTracker::OnPointerClick(const PointerEvent&) {
  if (IsRunning()) ClickReceived();
}

}  // namespace toyshelf
