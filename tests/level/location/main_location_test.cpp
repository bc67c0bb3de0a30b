/*
 * Checks how the main location answers static events: the chest room opening and closing, a level
 * starting and a level being initialized. The tests fire them directly and look at the table and
 * at the collider behind it.
 */
#include "level/location/main_location.h"

#include "engine/physics/collider.h"
#include "level/level/level.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/chest_window.h"
#include "shell/level_loop/level_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class MainLocationTest : public AppTest {
 protected:
  MainLocationTest() {
    room = Spawn(R"(
name: Room
MainLocation: {deskTransform: Table, backwardPlaceCollider: Back}
children:
  - {name: Table, position: [0, 0, 0]}
  - {name: Back, BoxCollider: {}}
)");
    table = room->Find("Table");
    Step();
  }

  Ref<SceneObject> room;
  Ref<SceneObject> table;
};

TEST_F(MainLocationTest, TheTableHidesForTheChestRoomAndComesBackToItsPlace) {
  ChestController::OnGoToChest();
  EXPECT_FALSE(table->IsActiveSelf());
  ChestWindow::OnClosed(false, PacketType::None);
  EXPECT_TRUE(table->IsActiveSelf());

  // Both the place and the active state are disturbed, so the level start has to restore each of
  // them.
  table->SetPosition({3, 0, 0});
  table->SetActive(false);
  LevelManager::OnLevelStarted();
  EXPECT_TRUE(table->IsActiveSelf());
  EXPECT_EQ(table->Position(), Vec3(0));
}

TEST_F(MainLocationTest, TheColliderBehindTheTableIsOffForSorting) {
  const Ref<Collider> back = room->Find("Back")->Get<Collider>();
  // The mechanic is set before the event, because the answer depends on the one current at that
  // moment.
  Level::SetCurrentMechanic(MechanicType::Sorting);
  Level::OnInitialized(false);
  EXPECT_FALSE(back->IsEnabled());
  Level::SetCurrentMechanic(MechanicType::Tap);
  Level::OnInitialized(false);
  EXPECT_TRUE(back->IsEnabled());
}

}  // namespace
}  // namespace toyshelf
