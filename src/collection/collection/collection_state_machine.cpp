/*
 * Makes the screen's states once and finds them by type, so a state keeps its data from one visit
 * to the next. The map owns them, and the pointers handed out stay valid as long as the machine
 * does.
 */
#include "collection/collection/collection_state_machine.h"

#include "collection/collection/collection_states.h"
#include "collection/minifigures/minifigure_states.h"
#include "engine/core/log.h"

namespace toyshelf {

namespace {

// Cuts a type's name down to the class: N8toyshelf20ShelfCollectionStateE loses its E, and what
// follows the last digit is ShelfCollectionState. A name without digits comes back whole.
std::string NameOf(const std::type_info& type) {
  std::string name = type.name();
  // A mangled nested name reads N, then each part after its length, then E.
  if (name.starts_with('N') && name.ends_with('E')) name.pop_back();
  const size_t digits = name.find_last_of("0123456789");
  return digits == std::string::npos ? name : name.substr(digits + 1);
}

}  // namespace

// A new state has to be added here, or switching to it logs an error and leaves the current state
// in place.
CollectionStateMachine::CollectionStateMachine(CollectionManager& manager) {
  _states[typeid(DisabledCollectionState)] = std::make_unique<DisabledCollectionState>(manager);
  _states[typeid(SwipingCollectionState)] = std::make_unique<SwipingCollectionState>(manager);
  _states[typeid(RotatingCollectionState)] = std::make_unique<RotatingCollectionState>(manager);
  _states[typeid(ShelfCollectionState)] = std::make_unique<ShelfCollectionState>(manager);
  _states[typeid(MinifigureShelfCollectionState)] =
      std::make_unique<MinifigureShelfCollectionState>(manager);
  _states[typeid(MinifigureCollectionState)] = std::make_unique<MinifigureCollectionState>(manager);
  _states[typeid(SwipingMinifiguresCollectionState)] =
      std::make_unique<SwipingMinifiguresCollectionState>(manager);
}

BaseCollectionState* CollectionStateMachine::Find(const std::type_info& type) {
  const auto found = _states.find(type);
  if (found != _states.end()) return found->second.get();
  LogError("[CollectionStateMachine] Sate of type {} is missing!", NameOf(type));
  return nullptr;
}

std::string CollectionStateMachine::CurrentStateName() const {
  // The dereference makes typeid give the state's real class, not the base.
  return CurrentState ? NameOf(typeid(*CurrentState)) : "none";
}

}  // namespace toyshelf
