#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {

std::vector<Stop> DeveloperStops() {
  return {
      // The developer key opens the window over the home screen.
      {"developer",
       [](Session& session) {
         ReachGameAsDeveloper(session);
         PressKey(session, KeyCode::F1);
         session.Run(0.5f);
       }},
      {"console",
       [](Session& session) {
         ReachGameAsDeveloper(session);
         PressKey(session, KeyCode::F1);
         session.Run(0.5f);
         TapObject(session, "DebugScreen/Panel/Body/List/Content/Shortcuts/Console");
         session.Run(0.5f);
         // The first line, read in full below the list.
         TapObject(session, "Console/Panel/Body/List/Content/ConsoleItem");
         session.Run(0.5f);
       }},
      // As `--dev --scene TestChunksScene` opens it: the house laid out on the table.
      {"chunk_test",
       [](Session& session) {
         session.Launch("TestChunksScene", true);
         session.Run(3);
       }},
  };
}

}  // namespace toyshelf::playtest
