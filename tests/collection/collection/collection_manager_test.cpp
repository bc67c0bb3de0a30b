/*
 * Drives the collection screen over real shelves, from opening it to leaving it or starting a
 * replay. The fixture builds the levels, the shelves and then the screen; tests enter through the
 * manager, tap buttons or click places, and run time forward for delays and animations. Much of
 * the outcome is read from static values of CollectionManager, which are shared by every manager
 * that a test spawns.
 */
#include "collection/collection/collection_manager.h"

#include <gmock/gmock.h>

#include "collection/collection/collection_states.h"
#include "collection/shelves/box_placement.h"
#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_box.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/host/store.h"
#include "engine/input/input_feed.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_rect.h"
#include "level/generation/generator.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "level/support/saved_app_test.h"
#include "shell/input/touch_manager.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {
namespace {

// The CollectionManager fields name children listed further down, and the tests look buttons up by
// the same names, so a renamed child must change in each place.
constexpr const char* kScreen = R"(
name: Collection
Canvas: {referenceResolution: [1080, 1920]}
UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
CollectionManager:
  _nextShelfButton: Next
  _previewShelfButton: Previous
  _tapToSetAnimation: Hint
  _replayButton: Replay
  startState: ShelfState
children:
  - {name: Next, UiRect: {anchoredPosition: [-300, 0], sizeDelta: [100, 100]}, Image: {}, Button: {}, ScaleAnimation: {setInBegin: true, beginScale: 0}}
  - {name: Previous, UiRect: {anchoredPosition: [300, 0], sizeDelta: [100, 100]}, Image: {}, Button: {}, ScaleAnimation: {setInBegin: true, beginScale: 0}}
  - {name: Hint, UiRect: {anchoredPosition: [0, -600], sizeDelta: [100, 100]}, ScaleAnimation: {setInBegin: true, beginScale: 0}}
  - {name: Replay, UiRect: {anchoredPosition: [0, 600], sizeDelta: [100, 100]}, Image: {}, Button: {}, ScaleAnimation: {setInBegin: true, beginScale: 0}}
)";

/// Sixteen levels won: the current shelf is the third, with two full shelves behind it.
class CollectionManagerTest : public SavedAppTest {
 protected:
  // Levels are generated and progress is set before the current shelf is created, and the screen
  // is spawned last, over finished shelves.
  CollectionManagerTest() {
    SceneObject::Create("EventSystem")->Add<EventSystem>();
    TouchManager::Instance();
    const Ref<SceneObject> levels =
        Spawn("name: Levels\nLevelManager: {enabled: false, generator: locations/two_groups}");
    const std::shared_ptr<Generator> generator = levels->Get<LevelManager>()->GetGenerator();
    Instantiate(Template<>::Load("shelves/shelves"));
    shelves = ShelfManager::Instance();
    generator->FillPregeneratedChunks();
    const int listed = static_cast<int>(generator->PregeneratedPaths().size());
    // Together the two arguments come to 16 + 31 = 47 however many levels are listed: with 5
    // listed they are 5 and 42.
    generator->GenerateRandomLevelsForPregenerated(listed, kCompleted + 31 - listed);
    ProgressManager::SetLastCompletedLevel(kCompleted);
    shelves->CreateCurrentShelf(kCompleted);
    Step();
    screen = Spawn(kScreen);
    manager = screen->Get<CollectionManager>();
    Step();
  }

  // The target needs a UiRect; the press and the lift each get a step of their own so that the
  // input is seen as a tap.
  void Tap(const Ref<SceneObject>& target) {
    const Vec2 at = target->Get<UiRect>()->ScreenRect().Center();
    InputFeed::Finger(0, TouchPhase::Began, at);
    Step();
    InputFeed::Finger(0, TouchPhase::Ended, at);
    Step();
  }

  bool IsShown(const std::string& name) const {
    return screen->Find(name)->Get<BaseAnimation>()->IsShow();
  }

  static constexpr int kCompleted = 16;
  Ref<ShelfManager> shelves;
  Ref<SceneObject> screen;
  Ref<CollectionManager> manager;
};

TEST_F(CollectionManagerTest, StepsBackThroughTheShelvesAndLeavesThemAfterASecond) {
  manager->Enter();
  Run(1);
  EXPECT_EQ(Store::GetInt(CollectionManager::COLLECTION_OPENED_KEY), 1);
  EXPECT_TRUE(*CollectionManager::IsActive);
  ASSERT_EQ(shelves->AllPreviousShelves().size(), 2u);
  EXPECT_TRUE(IsShown("Next"));
  EXPECT_FALSE(IsShown("Previous"));

  // Next leads to older shelves: index 0 is the current shelf and 2 the oldest here, so at 2 the
  // button hides.
  Tap(screen->Find("Next"));
  Run(1);
  Tap(screen->Find("Next"));
  Run(1);
  EXPECT_EQ(*CollectionManager::CurrentShelfIndex, 2);
  EXPECT_FALSE(IsShown("Next"));
  EXPECT_TRUE(IsShown("Previous"));
  EXPECT_TRUE(shelves->GetShelf(0)->ExistedChunks().empty()) << "two shelves back, it is cleared";
  EXPECT_FALSE(shelves->GetShelf(2)->ExistedChunks().empty());

  *CollectionManager::IsPlayingCollectionBox = true;
  *CollectionManager::IsPlayingGoldPacket = true;
  *CollectionManager::IsReplayingLocationWithAlreadyReceivedGoldenPacket = true;
  // The three flags set by hand above must not outlive the visit; leaving has to clear them along
  // with IsActive.
  manager->OnBackButtonClicked();
  EXPECT_TRUE(manager->StateMachine().IsIn<DisabledCollectionState>());
  EXPECT_EQ(*CollectionManager::CurrentShelfIndex, 0);
  EXPECT_FALSE(shelves->GetShelf(0)->ExistedChunks().empty()) << "refilled";
  for (const bool flag : {*CollectionManager::IsActive, *CollectionManager::IsPlayingCollectionBox,
                          *CollectionManager::IsPlayingGoldPacket,
                          *CollectionManager::IsReplayingLocationWithAlreadyReceivedGoldenPacket}) {
    EXPECT_FALSE(flag);
  }
  // The older shelves stay for about a second after leaving: still there at 0.5, gone by 1.2.
  Run(0.5f);
  EXPECT_EQ(shelves->AllPreviousShelves().size(), 2u);
  Run(0.7f);
  EXPECT_TRUE(shelves->AllPreviousShelves().empty());
}

TEST_F(CollectionManagerTest, OpeningAgainAtOnceKeepsTheShelvesOfTheNewVisit) {
  manager->Enter();
  Step();
  manager->OnBackButtonClicked();
  // Reopens 0.3 into the wait of the first visit. The run of 1.5 below carries on past the moment
  // at which that visit would have removed the shelves.
  Run(0.3f);
  const Ref<CollectionManager> again = Spawn(kScreen)->Get<CollectionManager>();
  Step();
  again->Enter();
  Run(1.5f);
  EXPECT_EQ(shelves->AllPreviousShelves().size(), 2u);
  EXPECT_TRUE(again->StateMachine().IsIn<ShelfCollectionState>());
}

TEST_F(CollectionManagerTest, OnlyAFilledPlaceOfTheShownShelfIsSelected) {
  manager->Enter();
  Step();
  const Ref<BoxPlacement> behind = shelves->GetShelf(1)->GetBoxPlacement(0);
  // This shelf stands behind the shown one, so the click is ignored and the selection stays empty.
  BoxPlacement::Click(behind);
  EXPECT_FALSE(*CollectionManager::SelectedBoxPlacement);

  const Ref<Shelf> shown = shelves->GetShelf(0);
  BoxPlacement::Click(shown->GetBoxPlacement(1));
  EXPECT_EQ(*CollectionManager::SelectedBoxPlacement, shown->GetBoxPlacement(1));
  // Places count from 0 and levels from 1, so place 1 is StartIndex + 1 + 1; with a StartIndex of
  // 14 that is level 16.
  EXPECT_EQ(*CollectionManager::SelectedBoxLevelNumber, shown->StartIndex() + 2);
  EXPECT_EQ(manager->GetSelectedLevelNumber(), shown->StartIndex() + 2);
}

TEST_F(CollectionManagerTest, ASwipeStepsOverEmptyPlacesAndTheSelectionNamesItsLevel) {
  manager->Enter();
  Step();
  const Ref<Shelf> shown = shelves->GetShelf(0);
  // Two models on the top row of the current shelf, boxes below them.
  BoxPlacement::Click(shown->GetBoxPlacement(0));
  // Choosing a place takes the manager out of the shelf state into the swiping state, which then
  // handles the swipes.
  ASSERT_TRUE(manager->StateMachine().IsIn<SwipingCollectionState>());
  SwipingCollectionState& view = *manager->StateMachine().GetState<SwipingCollectionState>();
  EXPECT_EQ(*CollectionManager::SelectedLevelChunk, shown->ExistedChunks()[0]);

  view.OnSwipeReceived(SwipeDirection::Right);
  EXPECT_EQ(*CollectionManager::SelectedBoxPlacement, shown->GetBoxPlacement(1));
  EXPECT_EQ(*CollectionManager::SelectedLevelChunk, shown->ExistedChunks()[1]);
  // The win window of a replay names the level of the place swiped to.
  EXPECT_EQ(*CollectionManager::SelectedBoxLevelNumber, shown->StartIndex() + 2);
  EXPECT_TRUE(SwipingCollectionState::CanShowReplayButton());

  view.OnSwipeReceived(SwipeDirection::Up);
  EXPECT_EQ(*CollectionManager::SelectedBoxPlacement, shown->GetBoxPlacement(1)) << "none above";

  // The box below has gone: the swipe goes on to the place under it.
  for (const Ref<ShelfBox>& box : shown->ExistedBoxes()) {
    if (box && box->object->Parent() == shown->GetBoxPlacement(3)->object) Destroy(box->object);
  }
  Step();
  view.OnSwipeReceived(SwipeDirection::Down);
  EXPECT_EQ(*CollectionManager::SelectedBoxPlacement, shown->GetBoxPlacement(5));
  EXPECT_EQ(*CollectionManager::SelectedBoxLevelNumber, shown->StartIndex() + 6);
  // A place with a closed box selects a level number but no model.
  EXPECT_FALSE(*CollectionManager::SelectedLevelChunk);
  EXPECT_FALSE(SwipingCollectionState::CanShowReplayButton()) << "a box is not replayed";
  EXPECT_EQ((*CollectionManager::SelectedObjectTransform)->Parent(),
            shown->GetBoxPlacement(5)->object);

  // Back from a selected place returns to the shelf, while from the shelf state it closes the
  // collection.
  manager->OnBackButtonClicked();
  EXPECT_TRUE(manager->StateMachine().IsIn<ShelfCollectionState>());
}

TEST_F(CollectionManagerTest, AReplayFetchesAClosedBoxForTheModelAndForgetsBigLevelsLeftEarlier) {
  *CollectionManager::IsReturningFromBigLevelsToCollectionItemBuilding = true;
  manager->Enter();
  Step();
  const Ref<Shelf> shown = shelves->GetShelf(0);
  // Held so that the end of the test can see the model go: the Ref tests false once its object is
  // destroyed.
  const Ref<LocationChunk> model = shown->ExistedChunks()[1];
  BoxPlacement::Click(shown->GetBoxPlacement(1));
  Run(0.5f);
  Tap(screen->Find("Replay"));
  Run(3.5f);  // The video.

  EXPECT_TRUE(*CollectionManager::IsPlayingCollectionBox);
  EXPECT_FALSE(*CollectionManager::IsReturningFromBigLevelsToCollectionItemBuilding);
  EXPECT_FALSE(*CollectionManager::IsPlayingGoldPacket);
  EXPECT_FALSE(*CollectionManager::IsActive);
  // BeforeLevelIndex counts from 0, one less than the level number of the same place.
  EXPECT_EQ(*CollectionManager::BeforeLevelIndex, shown->StartIndex() + 1);
  EXPECT_TRUE(manager->StateMachine().IsIn<DisabledCollectionState>());
  const Ref<ShelfBox> box = *CollectionManager::SelectedLevelBox;
  ASSERT_TRUE(box);
  EXPECT_EQ(box->object->Parent(), shown->GetBoxPlacement(1)->object);
  Run(1.2f);
  EXPECT_FALSE(model) << "the model shrinks away as its box grows";
  EXPECT_GT(box->object->LocalScale().x, 0.3f);
}

TEST_F(CollectionManagerTest, AReplayTwoShelvesBackFillsTheCurrentShelfAgain) {
  manager->Enter();
  Run(1);
  for (int back = 0; back < 2; ++back) {
    Tap(screen->Find("Next"));
    Run(1);
  }
  // Confirms that the current shelf is empty at this point; otherwise the refill checked below
  // would prove nothing.
  ASSERT_TRUE(shelves->GetShelf(0)->ExistedChunks().empty());
  BoxPlacement::Click(shelves->GetShelf(2)->GetBoxPlacement(1));
  Run(0.5f);
  Tap(screen->Find("Replay"));
  Run(3.5f);  // The video.

  ASSERT_TRUE(*CollectionManager::IsPlayingCollectionBox);
  const Ref<Shelf> current = shelves->GetShelf(0);
  // StartIndex levels lie on earlier shelves, so of the 16 won the remainder stand here as models.
  EXPECT_EQ(static_cast<int>(current->ExistedChunks().size()), kCompleted - current->StartIndex());
  EXPECT_FALSE(current->ExistedBoxes().empty());
}

TEST_F(CollectionManagerTest, AStateThatIsNotHeldChangesNothing) {
  struct Unknown final : BaseCollectionState {
    using BaseCollectionState::BaseCollectionState;
  };
  // The machine holds no state of this type, so the change is dropped and GetState answers null;
  // callers must check before they dereference. Enter has not been called, so the disabled state
  // is the one kept.
  manager->StateMachine().ChangeState<Unknown>();
  EXPECT_TRUE(manager->StateMachine().IsIn<DisabledCollectionState>());
  EXPECT_EQ(manager->StateMachine().GetState<Unknown>(), nullptr);
}

}  // namespace
}  // namespace toyshelf
