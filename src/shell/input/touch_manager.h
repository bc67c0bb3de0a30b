#pragma once

#include <vector>

#include "engine/core/app_local.h"
#include "engine/input/input.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

class EventSystem;

/// The input lock. Any object may hold it; while one does, the UI event system is off and the
/// pointer reaches nothing. An owner that is destroyed lets go of it.
class TouchManager final : public Singleton<TouchManager> {
 public:
  void Describe(Fields& fields) override;

  /// Takes the lock for `who`, once however often it asks.
  static void DisableInput(AnyRef who);
  /// Lets go of `who`'s hold; input returns when no owner is left.
  static void EnableInput(AnyRef who);
  /// Turns input back on whoever holds the lock, and leaves them as owners.
  static void EnableInput();
  /// While anyone keeps it on, input stays on whoever holds the lock: for what covers the whole
  /// game and must hear the player, however the game below locks and unlocks. A keeper that is
  /// destroyed stops keeping it.
  static void KeepInputOn(AnyRef who);
  static void StopKeepingInputOn(AnyRef who);

  /// The living owners.
  static std::vector<AnyRef> Owners();

  /// Asks for the developer window. Its key acts only in a developer run.
  static inline Event<> OnDebug;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  /// Forgets the owners that are gone, and turns input on when that leaves none.
  void DropGoneOwners();
  void SetInputEnabled(bool isEnabled);

  Ref<EventSystem> mainEventSystem;
  KeyCode debugKey = KeyCode::F1;

  static inline AppLocal<std::vector<AnyRef>> disableObjects;
  static inline AppLocal<std::vector<AnyRef>> keepers;
};

}  // namespace toyshelf
