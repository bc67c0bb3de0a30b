/*
 * Plays the figure part of the game through simulated fingers and checks what the player would end
 * up with. Each test calls Launch first, which opens the home screen and finds the controller,
 * then taps buttons by their path in a window or drags across the scene. After each tap or drag,
 * time is run so that windows, cameras and flights settle before the next input or check. Results
 * are read from the collection's state machine, its selected figure, the saved location info and
 * the windows that stand.
 */
#include <algorithm>

#include "collection/collection/collection_manager.h"
#include "collection/minifigures/minifigure_game_test.h"
#include "collection/minifigures/minifigure_holder.h"
#include "collection/minifigures/minifigure_states.h"
#include "collection/minifigures/minifigure_window_info.h"
#include "engine/ui/text.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/object_part.h"
#include "level/unboxing/packet.h"
#include "shell/level_loop/level_manager.h"
#include "ui/debug/debug_window.h"

namespace toyshelf {
namespace {

class MinifigureFlowTest : public MinifigureGameTest {
 protected:
  void OpenFromHome() {
    Tap(Window("MenuScreen")->Find("Safe/Menu/Figures"));
    Run(3);
  }

  /// Buys the next figure and builds it: a tap starts it, a drag opens its packet, the developer's
  /// auto-collect builds it and a swipe presses it in.
  std::string BuyAndBuild() {
    // The buy button belongs to MinifigureScreen, so OpenFromHome has to come first; `controller`,
    // used further down, is set by Launch.
    Tap(Window("MinifigureScreen")->Find("Safe/BuySlot/Buy"));
    Run(2);
    const Ref<Packet> packet = Scenes::Find<Packet>();
    EXPECT_TRUE(packet);
    TapAt(Screen::Size() / 2.0f);
    Run(2);
    const float width = Screen::Size().x;
    // Waits at most 5 x 0.5 s = 2.5 s for the packet to accept its opening drag.
    for (int attempt = 0; attempt < 5 && !Scenes::Find<Packet>()->IsOpenAvailable(); ++attempt) {
      Run(0.5f);
    }
    // The drag is placed relative to the packet's own spot on screen: it starts 20% of the screen
    // width left of it and ends 40% right of it, so it crosses the packet.
    const Vec2 from =
        OnScreen(Scenes::Find<Packet>()->object->Position()) + Vec2(-0.2f * width, 0.12f * width);
    Drag(from, from + Vec2(0.6f * width, 0), 0.5f);
    Run(2);
    DebugWindow::OnAutoCollect(0.05f);
    const Ref<BaseVarnockLevelMechanics> connect =
        controller->object->GetInChildren<BaseVarnockLevelMechanics>();
    // The mechanic becomes active only when the build is done. The limit of 1800 steps turns a
    // stuck build into the failure below instead of an endless loop.
    for (int frame = 0; frame < 60 * 30 && !connect->IsConnectMechanicActive(); ++frame) Step();
    EXPECT_TRUE(connect->IsConnectMechanicActive());
    // Swipes from 0.15 of the height on one side of the centre to 0.30 on the other, 0.45 in all.
    const Vec2 top = Screen::Size() / 2.0f + Vec2(0, 0.15f * Screen::Size().y);
    Drag(top, top - Vec2(0, 0.45f * Screen::Size().y), 0.4f);
    Run(3);
    return "";
  }
};

TEST_F(MinifigureFlowTest, AFigureIsBoughtBuiltAndLookedAtByPointer) {
  Launch();
  ASSERT_TRUE(controller);
  OpenFromHome();
  ASSERT_TRUE(Window("MinifigureScreen"));
  EXPECT_FALSE(Window("MenuScreen"));
  BuyAndBuild();

  // Launch gives 500 coins unless told otherwise, so the figure cost 60.
  EXPECT_EQ(ProgressManager::CoinsCount(), 440);
  const Ref<MinifigureHolder> holder = controller->CurrentHolder();
  ASSERT_TRUE(holder);
  // The figure is found by its saved completion, so the test doesn't depend on which one the shop
  // sells next.
  const auto built = std::ranges::find_if(holder->MinifigurePlaces(), [](MinifigurePlace& place) {
    return place.minifigure &&
           LocationChunkHelper::GetSavedLocationInfo(place.key, 1).isCompletedChunks.front();
  });
  ASSERT_NE(built, holder->MinifigurePlaces().end());
  EXPECT_TRUE(MinifigureController::IsMinifigureBought(built->key));
  EXPECT_FALSE(Scenes::Find<Packet>());
  const Ref<SceneObject> window = Window("MinifigureScreen");
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->IsActive());
  // A slot can be active and yet scaled down, so the scale tells whether the button is really
  // shown.
  EXPECT_GT(window->Find("Safe/BrowseSlot")->LocalScale().x, 0.9f);

  Tap(window->Find("Safe/BrowseSlot/Browse"));
  Run(1.5f);
  const Ref<CollectionManager> collection = *CollectionManager::Instance;
  ASSERT_TRUE(collection);
  EXPECT_TRUE(collection->StateMachine().IsIn<MinifigureCollectionState>());
  // OnScreen projects through the camera as it stands now, which is why the move into browsing is
  // run out first.
  TapAt(OnScreen(built->minifigure->object->Position() + Vec3(0, 0.6f, 0)));
  Run(1.5f);
  EXPECT_TRUE(collection->StateMachine().IsIn<SwipingMinifiguresCollectionState>());
  EXPECT_EQ(*CollectionManager::SelectedLevelChunk, built->minifigure);
}

TEST_F(MinifigureFlowTest, ASwipeStepsToTheNextBuiltFigurePastEmptyPlacesAndUnbuiltOnes) {
  // The lambda writes to the store before the app opens, so the game starts with these figures
  // already in place.
  Launch(true, 500, [] {
    for (const auto& [key, place] : {std::pair{"figure_cat", 1}, {"figure_owl", 4}}) {
      // One chunk, marked completed, makes a built figure. Places 1 and 4 get one, while the
      // figure at place 2 gets only its index.
      SavedLocationInfo info = SavedLocationInfo::Fresh(1);
      info.isCompletedChunks[0] = true;
      LocationChunkHelper::SaveLocationInfo(key, info);
      MinifigureController::SetMinifigurePlaceIndex(key, place);
    }
    // Between them stands a figure not yet built.
    MinifigureController::SetMinifigurePlaceIndex("figure_dog", 2);
  });
  OpenFromHome();
  Tap(Window("MinifigureScreen")->Find("Safe/BrowseSlot/Browse"));
  Run(1.5f);
  const Ref<MinifigureHolder> holder = controller->CurrentHolder();
  const auto figureAt = [&](int index) {
    return holder->MinifigurePlaces()[size_t(index)].minifigure;
  };
  TapAt(OnScreen(figureAt(1)->object->Position() + Vec3(0, 0.6f, 0)));
  Run(1.5f);
  // The swipes below are counted from figure 1, so the test stops here if the tap missed.
  ASSERT_EQ(*CollectionManager::SelectedLevelChunk, figureAt(1));

  // A finger moving left uncovers what lies to the right.
  const Vec2 middle = Screen::Size() / 2.0f;
  Drag(middle + Vec2(150, 0), middle - Vec2(150, 0), 0.3f);
  Run(1.5f);
  EXPECT_EQ(*CollectionManager::SelectedLevelChunk, figureAt(4));
  Drag(middle + Vec2(150, 0), middle - Vec2(150, 0), 0.3f);
  Run(1.5f);
  EXPECT_EQ(*CollectionManager::SelectedLevelChunk, figureAt(4)) << "nothing built further on";
  // The way back passes over places 3 and 2 as well, from 4 straight to 1.
  Drag(middle - Vec2(150, 0), middle + Vec2(150, 0), 0.3f);
  Run(1.5f);
  EXPECT_EQ(*CollectionManager::SelectedLevelChunk, figureAt(1));

  // Back twice: browsing, then the shelf with the window's buttons.
  const Ref<CollectionManager> collection = *CollectionManager::Instance;
  Tap(Window("MinifigureScreen")->Find("Safe/BackSlot/Back"));
  Run(1.5f);
  EXPECT_TRUE(collection->StateMachine().IsIn<MinifigureCollectionState>());
  Tap(Window("MinifigureScreen")->Find("Safe/BackSlot/Back"));
  Run(2);
  EXPECT_TRUE(collection->StateMachine().IsIn<MinifigureShelfCollectionState>());
  EXPECT_FALSE(*CollectionManager::IsActive);
  EXPECT_GT(Window("MinifigureScreen")->Find("Safe/BrowseSlot")->LocalScale().x, 0.9f);
}

/// The locations that the level manager has standing on the desk.
int LocationsOnDesk() {
  const Ref<LevelManager> levels = Scenes::Find<LevelManager>();
  return levels ? static_cast<int>(levels->object->GetAllInChildren<LocationChunk>().size()) : 0;
}

TEST_F(MinifigureFlowTest, LeavingGivesBackTheHomeScreenWithItsHintAndOneLocation) {
  // A level whose box is still on the shelf, and one whose box is open with nothing built.
  for (const bool isBoxOpen : {false, true}) {
    SCOPED_TRACE(isBoxOpen);
    Launch();
    if (isBoxOpen) {
      const Ref<Level> level = Scenes::Find<LevelManager>()->CurrentLevel().As<Level>();
      const Ref<LocationChunk> location = level->GetLocationChunk();
      // Fresh info with an entry for each chunk and none completed stands for an open box with
      // nothing built. The first Launch is needed to reach the level and count its chunks.
      LocationChunkHelper::SaveLocationInfo(
          location->LocationKey(),
          SavedLocationInfo::Fresh(static_cast<int>(location->ChunksByObjects().size())));
      Relaunch();
      Launch();
    }
    // One location before the visit and one after show that the return neither loses the level nor
    // adds a second copy.
    ASSERT_EQ(LocationsOnDesk(), 1);
    OpenFromHome();
    ASSERT_TRUE(Window("MinifigureScreen"));
    Tap(Window("MinifigureScreen")->Find("Safe/HomeSlot/Home"));
    Run(4);
    EXPECT_FALSE(Window("MinifigureScreen"));
    const Ref<SceneObject> home = Window("MenuScreen");
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->Find("Hint")->IsActive());
    EXPECT_GT(home->Find("Hint")->LocalScale().x, 0.9f) << "the hint is not shown";
    EXPECT_EQ(LocationsOnDesk(), 1);
  }
}

TEST_F(MinifigureFlowTest, ThePromotionPopupLeadsToItsSeriesOrAway) {
  Launch();
  RankManager::SetRankIndex(4);
  // The order matters: the first round must end without MinifigureScreen, and the second leaves it
  // open.
  for (const bool isNewSeries : {false, true}) {
    SCOPED_TRACE(isNewSeries);
    auto info = std::make_shared<MinifigurePiarPopupWindowInfo>();
    info->isNewSeriesPiarPopup = isNewSeries;
    WindowManager::Instance()->ShowWindow(WindowType::MinifiguresPiarScreen, info);
    Run(1);
    const Ref<SceneObject> popup = Window("MinifiguresPiarScreen");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Find("Panel/Body/Robots")->IsActive(), isNewSeries);
    EXPECT_EQ(popup->Find("Panel/Body/Animals")->IsActive(), !isNewSeries);
    EXPECT_EQ(popup->Find("Panel/Ribbon/Title")->Get<Text>()->text,
              isNewSeries ? "新一季小人仔来啦！" : "现在可以收集小人仔啦！");
    // Build leads on to the figures and is tapped for the new series; Later only closes the popup.
    Tap(popup->Find(isNewSeries ? "Panel/Body/Build" : "Panel/Body/Later"));
    Run(3);
    EXPECT_FALSE(Window("MinifiguresPiarScreen"));
    EXPECT_EQ(static_cast<bool>(Window("MinifigureScreen")), isNewSeries);
    if (isNewSeries) {
      EXPECT_EQ(controller->CurrentSeriesNumber(), 2);
    }
  }
}

}  // namespace
}  // namespace toyshelf
