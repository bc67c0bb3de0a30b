/*
 * Joins the groups' stops, in the order the groups are listed, into one vector that is built at
 * the first call and kept for later ones.
 */
#include "playtest/stops.h"

#include "playtest/stops/groups.h"

namespace toyshelf::playtest {

const std::vector<Stop>& Stops() {
  static const std::vector<Stop> stops = [] {
    std::vector<Stop> all;
    for (std::vector<Stop> (*group)() :
         {ShellStops, RoadStops, ModelStops, StickerStops, ChestStops, MenuStops, CollectionStops,
          ShopStops, KindStops, BigLevelStops, DeveloperStops, FigureStops}) {
      for (Stop& stop : group()) all.push_back(std::move(stop));
    }
    return all;
  }();
  return stops;
}

}  // namespace toyshelf::playtest
