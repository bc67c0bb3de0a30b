#include "playtest/play/screen.h"

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace toyshelf::playtest {

bool IsTappable(const std::string& path) {
  const Ref<SceneObject> object = FindActive(path);
  return object && IsTappable(*object);
}

namespace {

bool IsWithin(const SceneObject& inner, const SceneObject& outer) {
  for (const SceneObject* at = &inner; at; at = at->Parent() ? &*at->Parent() : nullptr) {
    if (at == &outer) return true;
  }
  return false;
}

/// What a finger on the middle of a rect lands on first, over every canvas; none when nothing
/// there catches it.
Ref<SceneObject> TopmostAt(const UiRect& rect) {
  const Vec2 middle = rect.ScreenRect().Center();
  for (const Ref<Canvas>& canvas : Canvas::Topmost()) {
    const std::vector<Ref<Graphic>> hits = canvas->Raycast(middle);
    if (!hits.empty()) return hits.front()->object;
  }
  return {};
}

}  // namespace

bool IsTappable(const SceneObject& object) {
  if (!object.IsActive()) return false;
  if (const Ref<Button> button = object.Get<Button>(); button && !button->IsInteractable()) {
    return false;
  }
  // A button still fading in, or gone faint on its way out, is not yet one to press.
  for (const SceneObject* at = &object; at; at = at->Parent() ? &*at->Parent() : nullptr) {
    const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
    if (group && (group->alpha < 0.9f || !group->isInteractable)) return false;
    // So is one shrunk away by the animation that hides it; a canvas is scaled to the screen.
    if (!at->Get<Canvas>() && at->LocalScale().x < 0.5f) return false;
  }
  // And so is one that a window over it covers.
  const Ref<UiRect> rect = object.Get<UiRect>();
  if (!rect) return true;
  const Ref<SceneObject> top = TopmostAt(*rect);
  return top && IsWithin(*top, object);
}

std::string WhatIsOver(const std::string& path) {
  const Ref<SceneObject> object = FindActive(path);
  if (!object) return "nothing is at '" + path + "'";
  const Ref<UiRect> rect = object->Get<UiRect>();
  if (!rect) return "'" + path + "' is no UI";
  if (const Ref<SceneObject> top = TopmostAt(*rect)) {
    return "'" + top->Path() + "' is over '" + path + "'";
  }
  return "nothing catches a finger at '" + path + "'";
}

bool CloseFreeCoins(Session& session) {
  constexpr const char* kClose = "CoinPopup/Window/Close";
  const Ref<SceneObject> popup = FindActive("CoinPopup");
  const Ref<CanvasGroup> group = popup ? popup->Get<CanvasGroup>() : Ref<CanvasGroup>();
  if (!group || group->alpha < 0.5f) return false;
  for (int frame = 0; !IsTappable(kClose); ++frame) {
    if (frame > static_cast<int>(10 / Session::kStep)) return false;
    session.Step();
  }
  TapObject(session, kClose);
  session.Run(0.5f);
  return true;
}

Vec2 OnScreen(const SceneObject& object) {
  const Vec3 point = Camera::Main()->WorldToScreenPoint(object.Position());
  return {point.x, point.y};
}

Vec2 Middle() { return Screen::Size() * 0.5f; }

}  // namespace toyshelf::playtest
