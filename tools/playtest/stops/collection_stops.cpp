#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {

std::vector<Stop> MenuStops() {
  return {
      // The home screen's settings button opens the popup over it.
      {"settings",
       [](Session& session) {
         ReachGame(session);
         session.Run(1);
         TapObject(session, "MenuScreen/Safe/Settings");
         session.Run(1);
       }},
  };
}

}  // namespace toyshelf::playtest
