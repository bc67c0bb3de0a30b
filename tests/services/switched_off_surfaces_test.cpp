/*
 * Covers two small services: objects that depend on the ad board switch, which stays off whatever
 * is saved, and moments that are saved as text and read back as numbers.
 */
#include "engine/host/store.h"
#include "services/statistics_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class SwitchedOffSurfacesTest : public AppTest {};

TEST_F(SwitchedOffSurfacesTest, AdBoardObjectsGoAndTheirStandInsStay) {
  Store::SetInt("is_ad_board_enabled", 1);
  const Ref<SceneObject> root = Spawn(R"(
name: Location
children:
  - {name: Board, EnableObjectByAdBoardParameter: {isEnable: true}}
  - {name: Poster, EnableObjectByAdBoardParameter: {isEnable: false}}
)");
  // `isEnable` names the switch state in which an object shows, so with boards off only the
  // "false" one remains.
  EXPECT_FALSE(root->Find("Board")->IsActive());
  EXPECT_TRUE(root->Find("Poster")->IsActive());
}

TEST_F(SwitchedOffSurfacesTest, SavedMomentsReadBackInUnixSeconds) {
  // The five extra ticks lie within the second and must be dropped when saving. The clock is set
  // before the relaunch that takes it up.
  setup.calendar = [] { return DateTime(std::chrono::seconds(1'700'000'000) + Ticks(5)); };
  Relaunch();
  // A moment that was never saved reads as -1.
  EXPECT_EQ(StatisticsManager::GetTime("first_open"), -1);
  StatisticsManager::SaveCurrentTime("first_open");
  EXPECT_EQ(Store::GetString("first_open"), "1700000000");
  EXPECT_EQ(StatisticsManager::GetTime("first_open"), 1'700'000'000);
}

}  // namespace
}  // namespace toyshelf
