#include "playtest/play/screen.h"

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace toyshelf::playtest {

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

bool IsTappable(const std::string& path) {
  const Ref<SceneObject> object = FindActive(path);
  return object && IsTappable(*object);
}

bool IsTappable(const SceneObject& object) {
  if (!object.IsActive()) return false;
  if (const Ref<Button> button = object.Get<Button>(); button && !button->IsInteractable()) {
    return false;
  }
  // A button still fading in, or gone faint on its way out, is not yet one to press.
  for (const SceneObject* at = &object; at; at = at->Parent() ? &*at->Parent() : nullptr) {
    const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
    if (group && (group->alpha < 0.9f || !group->isInteractable)) return false;
    // So is one shrunk away by the animation that hides it.
    if (at->LocalScale().x < 0.5f) return false;
  }
  return true;
}

Vec2 OnScreen(const SceneObject& object) {
  const Vec3 point = Camera::Main()->WorldToScreenPoint(object.Position());
  return {point.x, point.y};
}

Vec2 Middle() { return Screen::Size() * 0.5f; }

}  // namespace toyshelf::playtest
