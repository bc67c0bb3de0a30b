#include "playtest/stops.h"

#include "playtest/session.h"

namespace toyshelf::playtest {

const std::vector<Stop>& Stops() {
  static const std::vector<Stop> stops = {
      {"sample",
       [](Session& session) {
         session.Launch();
         session.Run(3);
       }},
      {"model",
       [](Session& session) {
         session.Launch("ModelDesk");
         session.Run(1);
       }},
  };
  return stops;
}

}  // namespace toyshelf::playtest
