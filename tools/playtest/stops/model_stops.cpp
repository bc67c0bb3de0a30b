/*
 * Builds stops that need no play, each pairing a stop name with a developer scene that is launched
 * and then run for one second with no touch sent.
 */
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {
namespace {

/// A developer scene that shows what it shows from the first frame on.
Stop Showing(std::string name, std::string scene) {
  // The lambda keeps its own copy of `scene`, since it runs after `Showing` has returned and a
  // reference to the parameter would dangle by then.
  return {std::move(name), [scene](Session& session) {
            session.Launch(scene);
            session.Run(1);
          }};
}

}  // namespace

// Building the list launches nothing; a scene starts when its stop's function is called, so a
// misspelt scene name still compiles and shows up only there.
std::vector<Stop> ModelStops() {
  return {
      Showing("model", "ModelDesk"),
      Showing("location_farm", "LocationFarm"),
      Showing("location_seaside", "LocationSeaside"),
      Showing("location_park", "LocationPark"),
      Showing("location_harbour", "LocationHarbour"),
      Showing("location_moonbase", "LocationMoonBase"),
      Showing("location_teahouse", "LocationTeaHouse"),
      Showing("location_firestation", "LocationFireStation"),
      Showing("location_bakery", "LocationBakery"),
      Showing("location_campsite", "LocationCampSite"),
      Showing("location_trainstation", "LocationTrainStation"),
      Showing("location_snowycabin", "LocationSnowyCabin"),
      Showing("location_windmill", "LocationWindmill"),
      Showing("location_greenhouse", "LocationGreenhouse"),
      Showing("location_pizzeria", "LocationPizzeria"),
      Showing("location_museum", "LocationMuseum"),
      Showing("location_stage", "LocationStage"),
      Showing("location_piratecove", "LocationPirateCove"),
      Showing("location_buildingsite", "LocationBuildingSite"),
      Showing("location_zoo", "LocationZoo"),
      Showing("location_pitstop", "LocationPitStop"),
  };
}

}  // namespace toyshelf::playtest
