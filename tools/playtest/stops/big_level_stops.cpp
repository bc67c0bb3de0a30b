#include "engine/host/store.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {
namespace {

// A player back with a location built and coins saved, so that home has its menu buttons and the
// big levels' button.
void ReachBigLevels(Session& session, int coins, int rankIndex) {
  ReachGame(session);
  Store::SetInt("last_completed_level", 1);
  Store::SetInt("coins_count", coins);
  Store::SetInt("rank_index_key", rankIndex);
  session.Step();
  session.Launch();
  ReachGame(session);
  session.Run(2);
  TapObject(session, "Menu/Epic");
  session.Run(3);
}

void TapNext(Session& session) {
  TapObject(session, "BigLevelScreen/Safe/Strip/Next");
  session.Run(1.5f);
}

}  // namespace

std::vector<Stop> BigLevelStops() {
  return {
      {"big_level", [](Session& session) { ReachBigLevels(session, 400, 0); }},
      {"big_level_locked",
       [](Session& session) {
         ReachBigLevels(session, 400, 0);
         TapNext(session);
       }},
      {"big_level_soon",
       [](Session& session) {
         ReachBigLevels(session, 400, 3);
         TapNext(session);
         TapNext(session);
       }},
  };
}

}  // namespace toyshelf::playtest
