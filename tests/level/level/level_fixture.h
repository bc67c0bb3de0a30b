#pragma once

#include <string>
#include <vector>

#include "level/level/level.h"
#include "level/level/level_state.h"
#include "level/level/scripted_mechanic.h"
#include "level/location/location_chunk.h"
#include "level/support/saved_app_test.h"
#include "shell/level_loop/level_manager.h"

namespace toyshelf {

/// The game's level loop over a store of its own, building the farm as level 1 with the scripted
/// mechanics, and a record of what the level tells.
class LevelFixture : public SavedAppTest {
 protected:
  static constexpr const char* kFarmRecord = "saved_location_chunk_info_farm";

  /// Makes the loop and lets it build the first level.
  void StartLoop();
  Ref<Level> CurrentLevel() const;
  Ref<ScriptedMechanic> Mechanic() const;
  /// Saves the farm as begun, with these parts built.
  static void SaveFarm(std::vector<bool> built);
  static std::vector<bool> SavedFarm();
  /// Taps build, finishes the part with its mechanic, and leaves its stickers with Done.
  void BuildPart();
  /// Waits for the model to rest above its place and presses it in with one swipe.
  void ConnectPart();

  Ref<SceneObject> loop;
  /// What the level and the loop told, in order.
  std::vector<std::string> told;

 private:
  /// The subscriptions outlive a relaunch, as the test's listener does.
  void Listen();
  bool isListening = false;
};

}  // namespace toyshelf
