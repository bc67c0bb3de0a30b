/*
 * Turns each frame's pointer input into calls on the handlers of scene objects. A press asks
 * `Targets` for its routes, which stay in the app's `PointerState` until the release, so a drag
 * keeps its receiver wherever the pointer goes. `Update` handles press, drag and release in that
 * order, so a press and release within one frame still make a click.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/app_local.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace toyshelf {
namespace {

// The pointer's way to one receiver: the UI, or a collider behind it.
struct Route {
  Ref<SceneObject> press;
  Ref<SceneObject> drag;
  bool isDragging = false;
  // Cleared when a drag begins, unless the same object takes both press and drag; that one can
  // still be clicked after dragging.
  bool isClickable = true;
  bool isUi = false;
};

struct PointerState {
  std::vector<Ref<EventSystem>> systems;
  std::vector<Route> routes;
  Vec2 pressPosition;
  Vec2 lastPosition;
  bool isPressing = false;
  int lastFrame = -1;
};

AppLocal<PointerState> state;

template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
  std::vector<Handler*> handlers;
  for (const auto& component : object.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.push_back(handler);
  }
  return handlers;
}

// Handlers that are not running do not count, so the press on a disabled button goes to the
// nearest object above it that has a running one.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  for (SceneObject* node = object.Get(); node; node = node->Parent().Get()) {
    if (!HandlersOn<Handler>(*node).empty()) return node;
  }
  return {};
}

template <class Handler, class Call>
void Tell(const Ref<SceneObject>& object, Call call) {
  if (!object) return;
  for (Handler* handler : HandlersOn<Handler>(*object)) {
    // A handler may switch off or destroy the others.
    if (!object) return;
    Guarded([&] { call(*handler); });
  }
}

Route RouteTo(Ref<SceneObject> hit, bool isUi) {
  return {NearestWith<PointerHandler>(hit), NearestWith<DragHandler>(hit), false, true, isUi};
}

// Gives at most one UI route, from the first canvas that is hit, and then one collider route if
// nothing is hit or the graphic shares the pointer. A graphic without handlers still yields a
// route, an empty one, and so still shields the colliders.
std::vector<Route> Targets(Vec2 point) {
  std::vector<Route> routes;
  for (const Ref<Canvas>& canvas : Canvas::Topmost()) {
    const auto hits = canvas->Raycast(point);
    if (hits.empty()) continue;
    routes.push_back(RouteTo(hits.front()->object, true));
    if (!hits.front()->sharesPointer) return routes;
    break;
  }
  if (const Ref<Camera> camera = Camera::Main()) {
    const Ray ray = camera->ScreenPointToRay(point);
    if (const auto hit = Physics::Raycast(ray, camera->farClip)) {
      if (hit->collider) routes.push_back(RouteTo(hit->collider->object, false));
    }
  }
  return routes;
}

// Forgets destroyed systems first, so that the last in the list is the newest that exists. If it
// is not running, an older one does not stand in.
bool IsWorking() {
  std::erase_if(state->systems, [](const Ref<EventSystem>& system) { return !system; });
  return !state->systems.empty() && state->systems.back()->IsRunning();
}

}  // namespace

void EventSystem::OnCreate() { state->systems.push_back(this); }

void EventSystem::Update() {
  PointerState& s = *state;
  // Twice on one frame's input would press twice.
  if (std::exchange(s.lastFrame, InputFeed::Frames()) == InputFeed::Frames() || !IsWorking()) {
    return;
  }
  const Vec2 position = Input::PointerPosition();
  if (s.isPressing && !Input::IsPointerHeld() && !Input::IsPointerUp()) {
    // The press ended while no one was listening.
    s.routes.clear();
    s.isPressing = false;
  }

  if (Input::IsPointerDown()) {
    s.routes = Targets(position);
    s.isPressing = true;
    s.pressPosition = s.lastPosition = position;
    const PointerEvent event{position, Vec2(), position};
    // Goes over a copy, so that the loop does not depend on the stored routes while handlers run.
    for (const Route& route : std::vector(s.routes)) {
      Tell<PointerHandler>(route.press,
                           [&](PointerHandler& handler) { handler.OnPointerDown(event); });
    }
  }
  if (!s.isPressing) return;

  const PointerEvent event{position, position - s.lastPosition, s.pressPosition};
  s.lastPosition = position;
  // In pixels: a screen 1920 high needs 19.2, one 600 high the minimum of 8.
  const float threshold = std::max(8.0f, Screen::Size().y / 100);
  const bool isFarEnough = glm::length(position - s.pressPosition) >= threshold;
  for (Route& route : s.routes) {
    if (!route.drag) continue;
    if (!route.isDragging && isFarEnough) {
      route.isDragging = true;
      // The pressed object hears its release now; emptying `press` keeps it from a second one, and
      // from a click, when the pointer goes up. `Pressed` then returns nothing for this route.
      if (route.press && route.press != route.drag) {
        Tell<PointerHandler>(route.press,
                             [&](PointerHandler& handler) { handler.OnPointerUp(event); });
        route.press = {};
      }
      route.isClickable = route.press == route.drag;
      Tell<DragHandler>(route.drag, [&](DragHandler& handler) { handler.OnBeginDrag(event); });
    }
    if (route.isDragging && event.delta != Vec2()) {
      Tell<DragHandler>(route.drag, [&](DragHandler& handler) { handler.OnDrag(event); });
    }
  }

  if (Input::IsPointerUp()) {
    // Taken out before any handler is called, so `Pressed` is already empty during release and
    // click.
    const std::vector<Route> routes = std::exchange(s.routes, {});
    s.isPressing = false;
    // Looked up before the release is told, so a handler that moves or hides things does not
    // change whether this was a click. Objects with handlers are compared, not graphics: pressing
    // a button's label and letting go on its background counts.
    const std::vector<Route> under = Targets(position);
    for (const Route& route : routes) {
      Tell<PointerHandler>(route.press,
                           [&](PointerHandler& handler) { handler.OnPointerUp(event); });
      const bool isOver = std::ranges::any_of(
          under, [&](const Route& other) { return other.press && other.press == route.press; });
      if (route.press && route.isClickable && isOver) {
        Tell<PointerHandler>(route.press,
                             [&](PointerHandler& handler) { handler.OnPointerClick(event); });
      }
      if (route.isDragging) {
        Tell<DragHandler>(route.drag, [&](DragHandler& handler) { handler.OnEndDrag(event); });
      }
    }
  }
}

Ref<SceneObject> EventSystem::Pressed() {
  for (const Route& route : state->routes) {
    if (route.isUi) return route.press;
  }
  return {};
}

bool EventSystem::IsPointerOverUi() {
  for (const Ref<Canvas>& canvas : Canvas::Topmost()) {
    const auto hits = canvas->Raycast(Input::PointerPosition());
    if (!hits.empty()) return !hits.front()->sharesPointer;
  }
  return false;
}

REGISTER_COMPONENT(EventSystem);

}  // namespace toyshelf
