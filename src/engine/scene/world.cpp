/*
 * Owns the objects of the loaded scenes and drives their components through each frame. Enlist
 * puts a component on the lists that Start, Update and LateUpdate walk; routines have a list of
 * their own. What Destroy is given waits in `doomed` until EndFrame, while DestroyImmediately acts
 * at once. Either way the callbacks come first, then references turn absent, and the memory goes
 * to `remains`, which EndFrame clears last.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/app_local.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace toyshelf {

World& World::Current() {
  static AppLocal<World> world;
  return *world;
}

World::World() : scenes{{1, ""}} {}

// The lists below grow while they are walked, so they are walked by index.

void World::Start() {
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // A component switched off and on again before its start may be listed twice; isStarted lets
    // the second entry pass. One that is not running drops out here, and Enlist can list it again.
    if (!component || !component->isRunning || component->isStarted) continue;
    component->isStarted = true;
    Guarded([&] { component->OnStart(); });
  }
  unstarted.clear();
}

void World::Update() {
  Start();
  for (size_t i = 0; i < updating.size(); ++i) {
    Component* component = updating[i].Get();
    if (component && component->isRunning && component->isStarted && component->wantsUpdate) {
      Guarded([&] { component->OnUpdate(); });
    }
  }
}

void World::ResumeRoutines() {
  for (size_t i = 0; i < routines.size(); ++i) {
    RunningRoutine& running = *routines[i];
    // A routine that already ran this frame, as one just started has, goes on from the next.
    if (running.isOver || !running.owner || running.lastFrame == Time::Frame()) continue;
    // On an inactive object the wait is not even asked, so the countdown of `Seconds` stands still
    // too. Whether the component is enabled plays no part.
    if (running.owner->object->IsActive()) running.Resume();
  }
  std::erase_if(routines, [](const auto& running) { return running->isOver || !running->owner; });
}

void World::LateUpdate() {
  // What was made this frame starts before it is first drawn.
  Start();
  for (size_t i = 0; i < updating.size(); ++i) {
    Component* component = updating[i].Get();
    if (component && component->isRunning && component->isStarted && component->wantsLateUpdate) {
      Guarded([&] { component->OnLateUpdate(); });
    }
  }
  std::erase_if(updating, [](const Ref<Component>& component) {
    if (!component) return true;
    // Kept in step with the list, since Enlist goes by it to avoid a second entry, which would
    // mean two updates a frame.
    component->isListed =
        component->isRunning && (component->wantsUpdate || component->wantsLateUpdate);
    return !component->isListed;
  });
}

void World::EndFrame() {
  // An OnDestroy may doom more. The growing list is walked to its end, so those go in the same
  // frame.
  for (size_t i = 0; i < doomed.size(); ++i) {
    Guarded([&] { DestroyImmediately(doomed[i]); });
  }
  doomed.clear();
  ServeRequests();
  // A routine's frame may still use its component as it ends, so it goes first.
  std::erase_if(routines, [](const auto& running) { return !running->owner; });
  remains.clear();
}

void World::Clear() {
  while (!roots.empty()) DestroyNow(*roots.back());
  routines.clear();
  remains.clear();
}

// Links the object and marks its pose stale, but leaves the active flags alone: they are for the
// caller to bring up to date once the object is in place.
SceneObject& World::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  object->parent = parent;
  object->scene = parent ? 0 : activeScene;
  object->InvalidatePose();
  return *(parent ? parent->children : roots).emplace_back(std::move(object));
}

void World::Enlist(Component& component) {
  if (!component.isStarted) unstarted.push_back(&component);
  if (!std::exchange(component.isListed, true)) updating.push_back(&component);
}

void World::Shut(Component& component) {
  // Set before any callback, so one that destroys its own component again finds it dying and does
  // nothing.
  if (std::exchange(component.isDying, true)) return;
  component.Refresh();
  if (component.isCreated) Guarded([&] { component.OnDestroy(); });
}

bool World::IsDormant(const SceneObject& object) {
  const SceneObject* top = &object;
  while (top->parent) top = top->parent;
  return top->scene == 0;
}

void World::DestroyNow(SceneObject& object) {
  if (object.isDying) return;
  if (IsDormant(object)) throw Fault("the template " + object.Path() + " cannot be destroyed");
  object.isDying = true;
  // The callbacks may add to the tree or take from it: go on until all that is in it has had its.
  for (bool isShut = false; !isShut;) {
    isShut = true;
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Inactive::Include)) {
      // Passes over components that a callback has destroyed, that have had their turn, or that
      // were moved out of this tree and so live on.
      if (!component || component->isDying || !component->object->IsUnder(object)) continue;
      isShut = false;
      Shut(*component);
    }
  }
  // References turn absent only after the OnDestroy calls above, so those can still find the rest
  // of the tree.
  object.Walk(
      [](SceneObject& each) {
        each.isActive = false;
        each.Retire();
        for (const auto& component : each.components) component->Retire();
      },
      Inactive::Include);
  remains.push_back(object.Detach());
}

void World::DestroyNow(Component& component) {
  if (component.isDying) return;
  if (IsDormant(*component.object)) {
    throw Fault("the template " + component.object->Path() + " cannot lose a component");
  }
  Shut(component);
  // OnDestroy may have destroyed the whole object, which then took this component along to
  // `remains`.
  if (!component.object) return;
  auto& components = component.object->components;
  const auto held = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  component.Retire();
  remains.push_back(std::move(*held));
  components.erase(held);
}

World::RunningRoutine::RunningRoutine(Ref<Component> owner, Routine routine)
    : owner(owner), routine(std::move(routine)) {}

void World::RunningRoutine::Resume() {
  lastFrame = Time::Frame();
  // A wait that fails ends its routine as a fault in the routine's body would.
  bool isGoingOn = false;
  Guarded([&] { isGoingOn = routine.Resume(); });
  // Raised here but not cleared, so a stop made while the routine ran stands even if it reached
  // another wait.
  if (!isGoingOn) isOver = true;
}

void Destroy(AnyRef objectOrComponent) { World::Current().doomed.push_back(objectOrComponent); }

void Destroy(AnyRef objectOrComponent, float seconds) {
  // The inner call only queues the target, so it goes at the end of the frame in which the time
  // runs out.
  tween::After(seconds, [objectOrComponent] { Destroy(objectOrComponent); });
}

void DestroyImmediately(AnyRef objectOrComponent) {
  Object* target = objectOrComponent.Get();
  if (auto* object = dynamic_cast<SceneObject*>(target))
    return World::Current().DestroyNow(*object);
  if (auto* component = dynamic_cast<Component*>(target)) World::Current().DestroyNow(*component);
}

}  // namespace toyshelf
