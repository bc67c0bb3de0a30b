#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Hands the pointer to the UI first, then to colliders. The newest one in the scenes does the
/// work; while that one is disabled, nothing hears of the pointer, not even the end of a drag.
///
/// A press goes to the topmost graphic that catches the pointer, on the canvas of the highest
/// order, or else to the collider that a ray from the main camera meets; there, to the nearest
/// object at or above it with pointer handlers. A drag begins once the pointer has moved a little,
/// on the nearest object with drag handlers; if that is another object, the press is let go
/// without a click. A click is a release over the object that was pressed.
class EventSystem final : public Component {
 public:
  /// For the app: dispatches this frame's pointer, after physics and before `OnUpdate`. A second
  /// call on the same frame's input does nothing.
  static void Update();
  /// What the UI pressed this frame or holds pressed; absent when it pressed nothing of the UI.
  static Ref<SceneObject> Pressed();
  /// Whether the pointer is over a graphic that catches it, which colliders do not share.
  static bool IsPointerOverUi();

 private:
  void OnCreate() override;
};

}  // namespace toyshelf
