/*
 * Checks how the shelf manager spreads won levels over shelves of six and eight places in turn,
 * and how full shelves move into a room of earlier ones. The fixture opens the shelves beside a
 * level manager that only lends its generator, and the tests extend the level list before they ask
 * for shelves. Indices into that list start at 0, so shelves begin at 0, 6, 14, 20, 28 and so on.
 * GetShelf counts the other way, from 0 for the current shelf back to the oldest. Models, views
 * and flights need frames, hence the steps between a call and its checks.
 */
#include "collection/shelves/shelf_manager.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "collection/collection/collection_manager.h"
#include "collection/shelves/box_placement.h"
#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_box.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "level/generation/generator.h"
#include "level/generation/generator_helper.h"
#include "level/location/location_chunk.h"
#include "level/location/location_pose.h"
#include "level/model/object_part.h"
#include "level/support/saved_app_test.h"
#include "shell/input/touch_manager.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The game's shelves, of six and eight places, over the test locations' level list.
class ShelfManagerTest : public SavedAppTest {
 protected:
  // Open is separate from the constructor because a relaunch takes the scene away and the test
  // must then set it up again.
  ShelfManagerTest() { Open(); }

  void Open() {
    SceneObject::Create("EventSystem")->Add<EventSystem>();
    TouchManager::Instance();
    // The level manager is disabled so that it starts no level of its own; only its generator is
    // wanted, and the shelves work over the same list.
    const Ref<SceneObject> levels =
        Spawn("name: Levels\nLevelManager: {enabled: false, generator: locations/two_groups}");
    generator = levels->Get<LevelManager>()->GetGenerator();
    Instantiate(Template<>::Load("shelves/shelves"));
    shelves = ShelfManager::Instance();
  }
  /// What the level loop does before a level: the list reaches 30 levels past the last won.
  void ComposeAhead(int lastCompleted) {
    generator->FillPregeneratedChunks();
    // Only the missing entries are generated. With 12 listed and 9 completed, 9 + 31 - 12 = 28 are
    // added, which makes 40.
    const int listed = static_cast<int>(generator->PregeneratedPaths().size());
    generator->GenerateRandomLevelsForPregenerated(listed, lastCompleted + 31 - listed);
  }
  /// The shelf that held `completed - 1` when that level was played, and the location of that
  /// level finished as the next level begins.
  void WinLevel(int completed) {
    ComposeAhead(completed);
    // The shelf is made with one level fewer, so the level being won still has its box there.
    // Progress moves on before the location is handed over.
    shelves->CreateCurrentShelf(completed - 1);
    ProgressManager::SetLastCompletedLevel(completed);
    Step();
    // Level 9 is entry 8 of the list, hence the - 1.
    const std::string path = generator->PregeneratedPaths().at(completed - 1).front();
    shelves->SetLocationChunkToPlace(Instantiate(Template<LocationChunk>::Load(path)));
    // Long enough for the location to fly to its place and land.
    Run(1.5f);
  }
  /// Entry `i` of the earlier shelves, oldest first, built if it was not yet.
  Ref<Shelf> Previous(int i) {
    // GetShelf counts back from the current shelf, so with four earlier shelves entry 0 is
    // GetShelf(4) and entry 3 is GetShelf(1).
    return shelves->GetShelf(static_cast<int>(shelves->AllPreviousShelves().size()) - i);
  }
  std::vector<int> StartIndices() {
    // Reading the indices goes through Previous and so builds each earlier shelf. A test of what
    // is in view must look at AllPreviousShelves instead.
    std::vector<int> starts;
    for (int i = 0; i < static_cast<int>(shelves->AllPreviousShelves().size()); ++i) {
      starts.push_back(Previous(i)->StartIndex());
    }
    return starts;
  }
  /// Puts a main camera at the collection's viewpoint of the shelf `back` shelves back.
  void LookAtShelf(int back) {
    // A camera that already stands is moved, not joined by a second one, so repeated calls leave
    // the number of objects alone.
    const Ref<Camera> camera = Scenes::Find<Camera>();
    const Ref<SceneObject> eye =
        camera ? camera->object : Spawn("name: Eye\nCamera: {isMain: true, fieldOfView: 46}");
    ApplyLocalLocationImmediately(shelves->GetShelfInCollectionLocation(back), *eye);
  }
  /// Where the tiles laid out stand, built or not.
  std::vector<float> TileXs() const {
    std::vector<float> xs;
    // Tile positions are kept as distances along the negative x axis of RoomTiles; the sign is
    // turned here before the step to world space.
    for (const float x : shelves->RoomTilePositions()) {
      xs.push_back(shelves->object->Find("RoomTiles")->ToWorld({-x, 0, 0}).x);
    }
    return xs;
  }

  std::shared_ptr<Generator> generator;
  Ref<ShelfManager> shelves;
};

TEST_F(ShelfManagerTest, ShelvesFollowTheTemplatesCyclically) {
  // A shelf that has just been filled calls for the next one: 5 completed need one shelf, 6 need
  // two, and 14 = 6 + 8 need three.
  const std::vector<std::pair<int, int>> needed = {{-1, 0}, {0, 1},  {5, 1},  {6, 2},
                                                   {13, 2}, {14, 3}, {19, 3}, {20, 4}};
  for (const auto& [completed, count] : needed) {
    EXPECT_EQ(shelves->GetNeededShelvesCount(completed), count) << completed;
  }
  // Five shelves come before it: 6 + 8 + 6 + 8 + 6 = 34.
  EXPECT_EQ(shelves->StartIndexOfShelf(5), 34);

  struct Case {
    int completed, start, places, models;
  };
  // With 13 completed the second shelf starts at 6 and holds 13 - 6 = 7 models and one box. With
  // 14 the third shelf starts empty of models.
  for (const Case& c : {Case{0, 0, 6, 0}, Case{13, 6, 8, 7}, Case{14, 14, 6, 0}}) {
    ComposeAhead(c.completed);
    shelves->CreateCurrentShelf(c.completed);
    Step(4);  // A full shelf stands a few models a frame.
    const Ref<Shelf> shelf = shelves->CurrentShelf();
    EXPECT_EQ(shelf->StartIndex(), c.start) << c.completed;
    EXPECT_EQ(shelf->ChunksCount(), c.places) << c.completed;
    EXPECT_THAT(shelf->ExistedChunks(), SizeIs(c.models)) << c.completed;
    EXPECT_THAT(shelf->ExistedBoxes(), SizeIs(c.places - c.models)) << c.completed;
    EXPECT_EQ(shelf->PlacedLocationsPaths().front(),
              generator->PregeneratedPaths().at(c.start).front());
    EXPECT_THAT(shelf->object->Position(), IsNear(Vec3(0, 0, 5.6f)));
    // A current shelf stays until it moves into the room.
    shelves->CreateCurrentShelf(c.completed + 1);
    // At 13 + 1 = 14 a new shelf would start at 14, yet the one that starts at 6 is kept.
    EXPECT_EQ(shelves->CurrentShelf(), shelf);

    shelves->CreatePreviousShelves(c.completed, false);
    EXPECT_THAT(shelves->AllPreviousShelves(), SizeIs(c.start == 0 ? 0 : c.start == 6 ? 1 : 2));
    shelves->DestroyPreviousShelves();
    // As a standing current shelf is kept, each case has to remove it and clear the reference, or
    // the next case would get this one.
    DestroyImmediately(shelf->object);
    shelves->SetCurrentShelf({});
  }
}

TEST_F(ShelfManagerTest, PlacingALocationUsesThePlaceOfItsLevel) {
  WinLevel(9);
  const Ref<Shelf> shelf = shelves->CurrentShelf();
  EXPECT_THAT(shelf->ExistedChunks(), SizeIs(3));
  EXPECT_EQ(shelf->CompletedOnShelfLocationsCount(), 3);
  // The manager's place lookup takes level numbers from 1: level 9 is entry 8, the third place of
  // the shelf that starts at 6. The next box is therefore at 10.
  EXPECT_THAT(shelf->ExistedChunks().back()->object->Parent()->Position(),
              IsNear(shelves->GetLocationOnShelfPosition(9)));
  EXPECT_EQ(shelves->GetShelBoxTransform()->Parent()->Position(),
            shelves->GetLocationOnShelfPosition(10));
  EXPECT_FALSE(shelves->IsNextNewShelf());
  EXPECT_EQ(shelves->GetShelf(0), shelf);
  // No earlier shelves have been created here, so only index 0 is valid.
  EXPECT_THROW(shelves->GetShelf(1), std::out_of_range);
}

TEST_F(ShelfManagerTest, AReplayedLocationGoesBackToItsPlaceInTheSlotOfTheModelItReplaced) {
  WinLevel(17);
  shelves->CreatePreviousShelves(17, true);
  const Ref<Shelf> shown = shelves->GetShelf(1);
  // An earlier shelf comes without contents, so it is filled here, and its models get a few frames
  // to stand.
  shown->CreateLevels();
  Step(4);
  const std::vector<Ref<ShelfBox>> boxes = shelves->CurrentShelf()->ExistedBoxes();
  const int completed = shown->CompletedOnShelfLocationsCount();
  // The collection selected the third place back there, and its model made way for the box.
  *CollectionManager::CurrentShelfIndex = 1;
  CollectionManager::Select(shown->GetBoxPlacement(2));
  Destroy(shown->ExistedChunks()[2]->object);
  *CollectionManager::IsPlayingCollectionBox = true;
  // The shelf starts at 6, so its third place belongs to entry 8 of the list.
  const std::string path = generator->PregeneratedPaths().at(shown->StartIndex() + 2).front();
  const Ref<LocationChunk> replayed = Instantiate(Template<LocationChunk>::Load(path));
  // WinLevel uses the same call for the current shelf. With the collection's box being played, the
  // location goes to the selected placement instead.
  shelves->SetLocationChunkToPlace(replayed);
  Run(1.5f);

  EXPECT_EQ(replayed->object->Parent(), shown->GetBoxPlacement(2)->object);
  EXPECT_EQ(shown->ExistedChunks()[2], replayed);
  // A replay fills a place that was already won, so the count must not grow.
  EXPECT_EQ(shown->CompletedOnShelfLocationsCount(), completed);
  EXPECT_EQ(shelves->CurrentShelf()->ExistedBoxes(), boxes) << "no box of the current shelf goes";
}

TEST_F(ShelfManagerTest, AFullShelfMovesIntoTheRoomAndTheNextOneFliesItsBoxesIn) {
  WinLevel(14);
  const Ref<Shelf> full = shelves->CurrentShelf();
  ASSERT_TRUE(shelves->IsNextNewShelf());
  // Kept now because the environment is detached from the shelf during the move and could not be
  // followed through it.
  const Ref<SceneObject> environment = full->EnvironmentTransform();

  // With 13 completed the shelf that starts at 6 is still the current one, so only the shelf that
  // starts at 0 is created as an earlier one.
  shelves->CreatePreviousShelves(13, false);
  shelves->SetCurrentShelfToShelfRoom();
  shelves->DisableBoxesInCurrentShelf();
  const Ref<Shelf> next = shelves->CurrentShelf();
  EXPECT_NE(next, full);
  EXPECT_EQ(next->StartIndex(), 14);
  EXPECT_THAT(next->ExistedBoxes(), SizeIs(6));
  EXPECT_FALSE(next->object->IsActiveSelf());
  // The moved shelf joins at the front of the list, ahead of the one that starts at 0.
  EXPECT_THAT(StartIndices(), ElementsAre(6, 0));
  EXPECT_FALSE(environment->Parent());
  const Vec3 roomStart(322, 0, 15);
  // The camera location is worked out from the room start, where the shelf will stand, and not
  // from where it is at this moment.
  EXPECT_THAT(shelves->CameraLocationForCurrentShelfInRoom().localPosition,
              IsNear(full->CameraOffsetLocation().localPosition + roomStart));

  // Lifted and on its way, the shelf finds its environment waiting at the room start.
  Run(0.35f + 0.35f);
  EXPECT_THAT(environment->Position(), IsNear(roomStart));
  EXPECT_GT(full->object->Position().y, 0.5f);
  EXPECT_FALSE(next->object->IsActiveSelf());
  // The whole move takes 1.65 s.
  Run(1.0f);
  // 0.7 s + 1.0 s = 1.7 s, just past the end of the move. Only now does the next shelf become
  // active and the environment return to its shelf.
  EXPECT_THAT(full->object->Position(), IsNear(roomStart));
  EXPECT_TRUE(next->object->IsActiveSelf());
  EXPECT_EQ(environment->Parent(), full->object);
  EXPECT_THAT(environment->LocalPosition(), IsNear(Vec3(0)));
  EXPECT_THAT(full->ExistedChunks(), SizeIs(8));

  shelves->DestroyPreviousShelves();
  EXPECT_FALSE(full);
  EXPECT_FALSE(environment);
  EXPECT_THAT(shelves->AllPreviousShelves(), IsEmpty());
  // Clearing the room also empties the loader's cache, so the locations of earlier shelves are not
  // held on to.
  EXPECT_THAT(GeneratorHelper::LoaderHelperForLevels().CachedPaths(), IsEmpty());

  shelves->ShowAnimatedBoxForCurrentShelf();
  EXPECT_THAT(TouchManager::Owners(), ElementsAre(AnyRef(next.Get())));
  for (const Ref<ShelfBox>& box : next->ExistedBoxes()) EXPECT_TRUE(box->object->IsActive());
  // Six boxes make five gaps: 0.15 + 0.6 + 0.45 = 1.2 s until the last one lands, with 0.05 s to
  // spare. The shelf owns the touch lock until then.
  Run(0.15f + 0.12f * 5 + 0.45f + 0.05f);
  EXPECT_THAT(TouchManager::Owners(), IsEmpty());
  EXPECT_EQ(shelves->GetShelBoxTransform()->Parent()->Position(),
            shelves->GetLocationOnShelfPosition(15));
}

TEST_F(ShelfManagerTest, TheRoomMoveEndsWhenTheShelvesGoBeforeIt) {
  WinLevel(6);
  const Ref<Shelf> full = shelves->CurrentShelf();
  const Ref<SceneObject> environment = full->EnvironmentTransform();
  shelves->CreatePreviousShelves(5, false);
  shelves->SetCurrentShelfToShelfRoom();
  // Stops inside the 1.65 s move, while the shelf is in flight and its environment stands apart.
  Run(0.5f);
  shelves->DestroyPreviousShelves();
  // The end of the move would have shown the next shelf, so breaking it off has to do that at
  // once.
  EXPECT_TRUE(shelves->CurrentShelf()->object->IsActiveSelf());
  EXPECT_FALSE(full);
  // The shelf is gone immediately, but its detached environment is checked one step later.
  Step();
  EXPECT_FALSE(environment);
}

TEST_F(ShelfManagerTest, EarlierShelvesLineUpBesideTheOriginWithARoomTileEachAtMost) {
  ComposeAhead(30);
  shelves->CreateCurrentShelf(30);
  // The second pass shows that taking the shelves down resets the layout: starts and tiles come
  // out the same and do not pile up.
  for (int pass = 0; pass < 2; ++pass) {
    shelves->DestroyPreviousShelves();
    shelves->CreatePreviousShelves(30, false);
    EXPECT_THAT(StartIndices(), ElementsAre(0, 6, 14, 20)) << pass;
    // The newest stands next to the room start; neighbours' borders are 1.4 apart.
    EXPECT_NEAR(Previous(3)->object->Position().x, 322 + 3.45f + 1.4f + 3.45f, 1e-3f);
    for (int i = 0; i < 3; ++i) {
      // Older shelves stand at larger x, and both borders are positive distances from a shelf's
      // middle. The gap runs from the older one's lower edge to the newer one's upper edge.
      const float gap = Previous(i)->object->Position().x - Previous(i)->MinMaxXBorders().minValue -
                        Previous(i + 1)->object->Position().x -
                        Previous(i + 1)->MinMaxXBorders().maxValue;
      EXPECT_NEAR(gap, 1.4f, 1e-3f);
    }
    EXPECT_THAT(Previous(0)->ExistedChunks(), IsEmpty());
    EXPECT_THAT(Previous(0)->ExistedBoxes(), IsEmpty());
    EXPECT_THAT(TileXs(), ElementsAre(416, 582)) << pass;
  }
  const Ref<BoxPlacement> placement = Previous(1)->GetBoxPlacement(3);
  EXPECT_EQ(shelves->GetBoxPlacementIndex(placement), 3);
  EXPECT_EQ(shelves->GetShelf(1), Previous(3));
  EXPECT_EQ(shelves->GetShelf(4), Previous(0));
  EXPECT_THROW(shelves->GetShelf(5), std::out_of_range);
  EXPECT_THROW(shelves->GetShelf(-1), std::out_of_range);
  // A placement that belongs to no shelf throws here, whereas Shelf's own lookup answers -1 for a
  // foreign one.
  const Ref<SceneObject> stray = Spawn("name: Stray\nBoxPlacement: {}");
  EXPECT_THROW(shelves->GetBoxPlacementIndex(stray->Get<BoxPlacement>()), std::out_of_range);
  EXPECT_THAT(shelves->GetShelfInCollectionLocation(2).localPosition,
              IsNear(Previous(2)->object->Position() +
                     Previous(2)->CameraCollectionOffsetLocation().localPosition));

  // Far along, each shelf still lays one tile.
  shelves->DestroyPreviousShelves();
  EXPECT_THAT(TileXs(), IsEmpty());
  EXPECT_EQ(shelves->LastRoomTilePositionX(), 250);
  shelves->object->Find("CurrentShelf")->SetPosition({1000, 0, 15});
  shelves->CreatePreviousShelves(30, true);
  // Tiles are 166 apart and counted on from 250: 416, 582, 748, 914. Nearer in, two were enough
  // for the same four shelves; further out the number ends at one per shelf.
  EXPECT_THAT(TileXs(), ElementsAre(416, 582, 748, 914));
}

TEST_F(ShelfManagerTest, EarlierShelvesAndTilesAreBuiltWhenTheyComeIntoView) {
  ComposeAhead(60);
  shelves->CreateCurrentShelf(60);
  const Ref<SceneObject> eye = Spawn("name: Eye\nCamera: {isMain: true, fieldOfView: 46}");
  // Far off and turned around, so that nothing of the room is in view when the shelves are laid
  // out.
  eye->SetPosition({0, 0, -500});
  eye->SetEulerAngles({0, 180, 0});
  shelves->CreatePreviousShelves(60, false);
  Step();
  // The list itself is read, since GetShelf would build the entries. An entry stays null until its
  // shelf is built, and the reference follows later changes.
  const std::vector<Ref<Shelf>>& previous = shelves->AllPreviousShelves();
  ASSERT_THAT(previous, SizeIs(8));
  EXPECT_EQ(std::ranges::count(previous, Ref<Shelf>()), 8) << "none is in view";
  EXPECT_THAT(shelves->ExistedTiles(), IsEmpty());
  EXPECT_THAT(shelves->RoomTilePositions(), SizeIs(2));

  // Looking at the fourth shelf back shows it and its neighbours, and the tile behind them.
  LookAtShelf(4);
  Step();
  for (int back = 1; back <= 8; ++back) {
    // The list runs from oldest to newest, so 4 back is entry 8 - 4 = 4. Only 3, 4 and 5 back
    // exist.
    EXPECT_EQ(static_cast<bool>(previous[8 - back]), back >= 3 && back <= 5) << back;
  }
  EXPECT_THAT(shelves->ExistedTiles(), SizeIs(1));
  // Asked for, a shelf out of view is built where it belongs.
  const Ref<Shelf> oldest = shelves->GetShelf(8);
  EXPECT_EQ(oldest->StartIndex(), 0);
  EXPECT_NEAR(oldest->object->Position().x - shelves->GetShelf(7)->object->Position().x,
              3.45f + 1.4f + 3.45f, 1e-3f);
}

TEST_F(ShelfManagerTest, BrowsingALongGameCostsWhatAShortOneDoes) {
  // The same place on a shelf, six cycles of the two templates on.
  const int cycle = shelves->StartIndexOfShelf(2);
  std::vector<int> objects;
  for (const int completed : {20, 20 + 6 * cycle}) {
    ComposeAhead(completed);
    shelves->CreateCurrentShelf(completed);
    shelves->CreatePreviousShelves(completed, true);
    shelves->GetShelf(1)->CreateLevels();
    LookAtShelf(1);
    Step();
    objects.push_back(Scenes::ObjectCount());
    shelves->DestroyPreviousShelves();
    DestroyImmediately(shelves->CurrentShelf()->object);
    shelves->SetCurrentShelf({});
  }
  // Twelve more shelves may add at most a tenth to the objects, which holds only if those out of
  // view are not built.
  EXPECT_NEAR(objects[1], objects[0], objects[0] / 10) << "after 20 levels: " << objects[0];
}

TEST_F(ShelfManagerTest, ARelaunchBuildsTheSameShelf) {
  WinLevel(9);
  const std::vector<std::string> paths = shelves->CurrentShelf()->PlacedLocationsPaths();
  // Keys are kept as strings because the models themselves do not outlive the relaunch.
  std::vector<std::string> models;
  for (const Ref<LocationChunk>& model : shelves->CurrentShelf()->ExistedChunks()) {
    models.push_back(model->LocationKey());
  }

  Relaunch();
  Open();
  // Nothing is generated here, unlike in ComposeAhead, so the list has to come back with the
  // levels it had before.
  generator->FillPregeneratedChunks();
  shelves->CreateCurrentShelf(ProgressManager::LastCompletedLevel());
  Step(4);
  const Ref<Shelf> shelf = shelves->CurrentShelf();
  EXPECT_EQ(shelf->StartIndex(), 6);
  EXPECT_EQ(shelf->PlacedLocationsPaths(), paths);
  std::vector<std::string> rebuilt;
  for (const Ref<LocationChunk>& model : shelf->ExistedChunks()) {
    rebuilt.push_back(model->LocationKey());
  }
  EXPECT_EQ(rebuilt, models);
  // Eight places less the three models.
  EXPECT_THAT(shelf->ExistedBoxes(), SizeIs(5));
}

}  // namespace
}  // namespace toyshelf
