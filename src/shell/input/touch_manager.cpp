/*
 * Switches the UI event system on or off from two static lists: owners, who lock input, and
 * keepers, who overrule them. Requests pass through `SetInputEnabled`, where a single keeper turns
 * "off" into "on". Destroyed owners and keepers are swept out every frame, so a forgotten lock
 * does not outlast its holder.
 */
#include "shell/input/touch_manager.h"

#include <algorithm>

#include "engine/ui/event_system.h"

namespace toyshelf {

REGISTER_COMPONENT(TouchManager);

void TouchManager::Describe(Fields& fields) {
  fields("mainEventSystem", mainEventSystem)("debugKey", debugKey);
}

void TouchManager::OnCreate() {
  // Owners of an earlier lock belong to a manager that is gone.
  disableObjects->clear();
  if (!mainEventSystem) mainEventSystem = Scenes::Find<EventSystem>();
  SetInputEnabled(true);
}

void TouchManager::OnUpdate() {
  DropGoneOwners();
  if (Input::IsDeveloperKeyDown(debugKey)) OnDebug();
}

void TouchManager::DisableInput(AnyRef who) {
  const Ref<TouchManager> manager = Instance();
  // Without an event system the request is dropped and `who` is not listed.
  if (!manager->mainEventSystem) return;
  manager->DropGoneOwners();
  if (std::ranges::find(*disableObjects, who) == disableObjects->end()) {
    disableObjects->push_back(who);
  }
  manager->SetInputEnabled(false);
}

void TouchManager::EnableInput(AnyRef who) {
  const Ref<TouchManager> manager = Instance();
  if (!manager->mainEventSystem) return;
  const auto owner = std::ranges::find(*disableObjects, who);
  // A caller that holds no lock changes nothing. With living owners A and B, the release by A
  // leaves input off until B lets go as well.
  if (owner == disableObjects->end()) return;
  disableObjects->erase(owner);
  manager->DropGoneOwners();
  if (disableObjects->empty()) manager->SetInputEnabled(true);
}

void TouchManager::EnableInput() {
  const Ref<TouchManager> manager = Instance();
  if (manager->mainEventSystem) manager->SetInputEnabled(true);
}

void TouchManager::KeepInputOn(AnyRef who) {
  const Ref<TouchManager> manager = Instance();
  if (std::ranges::find(*keepers, who) == keepers->end()) keepers->push_back(who);
  manager->SetInputEnabled(true);
}

void TouchManager::StopKeepingInputOn(AnyRef who) {
  const Ref<TouchManager> manager = Instance();
  std::erase(*keepers, who);
  manager->DropGoneOwners();
  // Falls back to what the owners ask for. The sweep comes first, so that a destroyed owner cannot
  // keep input off, and another keeper still wins inside `SetInputEnabled`.
  manager->SetInputEnabled(disableObjects->empty());
}

std::vector<AnyRef> TouchManager::Owners() {
  std::vector<AnyRef> owners;
  std::ranges::copy_if(*disableObjects, std::back_inserter(owners),
                       [](AnyRef owner) { return static_cast<bool>(owner); });
  return owners;
}

void TouchManager::DropGoneOwners() {
  const auto isGone = [](AnyRef owner) { return owner.IsGone(); };
  const bool wereKept = !keepers->empty();
  // Once the last keeper is gone, a standing lock takes effect again. Keepers are swept before
  // owners: if the last of both are gone, this step turns input off and the next turns it back on.
  if (std::erase_if(*keepers, isGone) > 0 && wereKept && keepers->empty()) {
    SetInputEnabled(disableObjects->empty());
  }
  if (std::erase_if(*disableObjects, isGone) > 0 && disableObjects->empty()) {
    SetInputEnabled(true);
  }
}

void TouchManager::SetInputEnabled(bool isEnabled) {
  if (mainEventSystem) mainEventSystem->SetEnabled(isEnabled || !keepers->empty());
}

}  // namespace toyshelf
