#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "collection/collection/base_collection_state.h"

namespace toyshelf {

/// Holds one instance of each state of the collection screen and switches between them.
class CollectionStateMachine {
 public:
  explicit CollectionStateMachine(CollectionManager& manager);

  /// Exits the current state and enters the one of type `T`; nothing when `T` is not held.
  template <class T>
  void ChangeState() {
    BaseCollectionState* next = Find(typeid(T));
    if (!next) return;
    if (CurrentState) CurrentState->Exit();
    CurrentState = next;
    CurrentState->Enter();
  }
  /// Enters the state of type `T` with no state to exit.
  template <class T>
  void Init() {
    BaseCollectionState* next = Find(typeid(T));
    if (!next) return;
    CurrentState = next;
    CurrentState->Enter();
  }
  /// Null, with an error in the log, when `T` is not held.
  template <class T>
  T* GetState() {
    return static_cast<T*>(Find(typeid(T)));
  }
  template <class T>
  bool IsIn() const {
    return CurrentState && typeid(*CurrentState) == typeid(T);
  }

  /// The name of the current state's type, for the log.
  std::string CurrentStateName() const;

  BaseCollectionState* CurrentState = nullptr;

 private:
  BaseCollectionState* Find(const std::type_info& type);

  std::map<std::type_index, std::unique_ptr<BaseCollectionState>> _states;
};

}  // namespace toyshelf
