/*
 * Moves the content with the finger, then by a glide or a spring. `OnDrag` sets the position from
 * where the drag began; `OnLateUpdate` measures the speed meanwhile and, once the drag ends, moves
 * the content by it. Both ask `OffsetToEnds` how far the content is past its ends. Pointer
 * positions are in screen pixels, and `UnitsPerPixel` turns them into content units.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {
namespace {

// Past an end, the content follows the finger less the further it goes.
float RubberBand(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  // Nears the view's size as the overshoot grows, but never passes it.
  return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize *
         (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& speed, float time, float delta) {
  time = std::max(0.0001f, time);
  const float omega = 2 / time;
  const float x = omega * delta;
  // Approximates exp(-x) and stays at most 1 however long the frame, which keeps the spring from
  // growing.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * delta;
  speed = (speed - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
  fields("content", content)("viewport", viewport)("isHorizontal", isHorizontal)(
      "isVertical", isVertical)("isInertial", isInertial)("decelerationRate", decelerationRate)(
      "elasticity", elasticity);
}

void ScrollRect::OnCreate() {
  if (const Ref<UiRect> window = Viewport()) window->object->GetOrAdd<RectClip>();
}

Ref<UiRect> ScrollRect::Viewport() const { return viewport ? viewport : object->Get<UiRect>(); }

float ScrollRect::UnitsPerPixel() const {
  const Ref<SceneObject> parent = content ? content->object->Parent() : Ref<SceneObject>();
  const float scale = parent ? parent->WorldScale().x : 1;
  return scale > 0 ? 1 / scale : 1;
}

Vec2 ScrollRect::Masked(Vec2 value) const {
  return {isHorizontal ? value.x : 0, isVertical ? value.y : 0};
}

Vec2 ScrollRect::OffsetToEnds(Vec2 position) const {
  const Ref<UiRect> window = Viewport();
  if (!content || !window) return {};
  const Rect view = window->ScreenRect();
  Rect inside = content->ScreenRect();
  // The screen rect belongs to the current position; the shift tells where it would be at
  // `position` without moving anything.
  const Vec2 shift = (position - content->AnchoredPosition()) / UnitsPerPixel();
  inside = {inside.min + shift, inside.max + shift};
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (inside.Size()[axis] <= view.Size()[axis]) {
      // Too short to scroll: it rests at the top, or the left.
      offset[axis] = axis == 1 ? view.max.y - inside.max.y : view.min.x - inside.min.x;
    } else if (inside.min[axis] > view.min[axis]) {
      offset[axis] = view.min[axis] - inside.min[axis];
    } else if (inside.max[axis] < view.max[axis]) {
      offset[axis] = view.max[axis] - inside.max[axis];
    }
  }
  return Masked(offset * UnitsPerPixel());
}

void ScrollRect::OnPointerDown(const PointerEvent&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  isDragging = true;
  StopMovement();
  // `lastPosition` starts here too, or the first speed would be a jump from an old position.
  dragStart = lastPosition = content->AnchoredPosition();
  // From where the finger went down, so that the content stays under it.
  pointerStart = event.pressPosition;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!content || !isDragging) return;
  // Worked out from the start of the drag each time, so that the rubber band is not applied to its
  // own result.
  Vec2 position = dragStart + Masked((event.position - pointerStart) * UnitsPerPixel());
  const Vec2 offset = OffsetToEnds(position);
  const Vec2 viewSize = Viewport()->Size();
  for (int axis = 0; axis < 2; ++axis) {
    if (offset[axis] != 0) {
      // The full offset would put the content at its end; the damped part is then given back. 100
      // too far in a view of 1000 becomes about 52.
      position[axis] += offset[axis] - RubberBand(offset[axis], viewSize[axis]);
    }
  }
  content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { isDragging = false; }

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  const float delta = Time::UnscaledDelta();
  if (delta <= 0) return;
  Vec2 position = content->AnchoredPosition();
  if (isDragging) {
    // The speed the finger gave it, smoothed over the last frames.
    const Vec2 speed = (position - lastPosition) / delta;
    // A frame of 0.02 seconds takes in a fifth of the new speed, and a finger held still lets the
    // speed die away before it lifts.
    velocity = glm::mix(velocity, speed, std::min(1.0f, delta * 10));
    lastPosition = position;
    return;
  }
  const Vec2 offset = OffsetToEnds(position);
  for (int axis = 0; axis < 2; ++axis) {
    if (offset[axis] != 0) {
      float speed = velocity[axis];
      position[axis] =
          SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, delta);
      velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
      if (std::abs(offset[axis]) < 0.01f) position[axis] += offset[axis];
    } else if (isInertial) {
      // The power makes the loss independent of the frame rate: at 0.135, a speed of 1000 is about
      // 367 after half a second.
      velocity[axis] *= std::pow(decelerationRate, delta);
      if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
      position[axis] += velocity[axis] * delta;
    } else {
      velocity[axis] = 0;
    }
  }
  velocity = Masked(velocity);
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

REGISTER_COMPONENT(ScrollRect);

}  // namespace toyshelf
