/*
 * Moves a component through its life: `Refresh` compares the state it should have with `isRunning`
 * and calls back on a change. Its routines live in the current world's list, and stopping one only
 * marks it as over.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace toyshelf {

void Component::SetEnabled(bool value) {
  isEnabled = value;
  Refresh();
}

AnyRef Component::StartRoutine(Routine routine) {
  World::RunningRoutine& running = *World::Current().routines.emplace_back(
      std::make_unique<World::RunningRoutine>(this, std::move(routine)));
  // The first step runs at once, before the caller has the reference.
  running.Resume();
  return running;
}

void Component::StopRoutine(AnyRef routine) {
  if (auto* running = dynamic_cast<World::RunningRoutine*>(routine.Get())) running->isOver = true;
}

void Component::StopAllRoutines() {
  for (const auto& running : World::Current().routines) {
    if (running->owner == this) running->isOver = true;
  }
}

void Component::Refresh() {
  // Asked anew after each callback, which may switch off or destroy anything.
  const auto isAwake = [this] { return !isDying && object && object->IsActive(); };
  // This does not ask for `isEnabled`, so a disabled component on an active object is still
  // created.
  if (isAwake() && !isCreated) {
    isCreated = true;
    Guarded([this] { OnCreate(); });
  }
  if (isRunning == (isAwake() && isEnabled)) return;
  // Flipped before the callback, so a nested `Refresh` sees the new state and does not repeat it.
  isRunning = !isRunning;
  if (isRunning) World::Current().Enlist(*this);
  Guarded([this] { isRunning ? OnEnable() : OnDisable(); });
}

}  // namespace toyshelf
