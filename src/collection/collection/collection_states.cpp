/*
 * Runs the collection screen through its states: browsing the shelves, stepping between the places
 * of one shelf, turning one model, and standing idle. On entry a state subscribes its handlers
 * under its own token and shows its buttons, and it takes them away again when it is left, since
 * the state objects live on between visits. The choice passes through the manager's class-wide
 * selection: a tap sets the place, the swiping state finds the model or box on it, and the
 * rotating state turns that object. RunLevel leads out of the screen into a replayed level.
 */
#include "collection/collection/collection_states.h"

#include <algorithm>

#include "collection/collection/animate_button.h"
#include "collection/collection/collection_manager.h"
#include "collection/collection/direction_indication_button.h"
#include "collection/collection/rotate_gesture_tracker.h"
#include "collection/collection/swipe_gesture_tracker.h"
#include "collection/shelves/box_placement.h"
#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_box.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/core/log.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/camera/camera_controller.h"
#include "level/camera/rotate_controller.h"
#include "level/camera/zoom_controller.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "level/model/object_part.h"
#include "meta/home/menu_window.h"
#include "services/ab_test_controller.h"
#include "services/exit_view.h"
#include "services/velnor_controller.h"
#include "services/zavu_push_item.h"
#include "shell/input/tap_controller.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

namespace {

// Index 0 is the current shelf and is not counted here, so with 3 earlier shelves the valid
// indices run from 0 to 3, the count itself included.
int PreviousShelvesCount() {
  return static_cast<int>(ShelfManager::Instance()->AllPreviousShelves().size());
}

// Show and Hide accept an empty reference and do nothing when the animation is already in the
// wanted state, so the states can call them on every change without restarting it.
void Show(const Ref<BaseAnimation>& animation) {
  if (animation && !animation->IsShow()) animation->Show(nullptr);
}

void Hide(const Ref<BaseAnimation>& animation) {
  if (animation && animation->IsShow()) animation->Hide(false);
}

constexpr const char* kReplayPlace = "level_fail_mfzs";
constexpr const char* kGoldPackPlace = "dj_mfzs";
constexpr const char* kAnimationPlace = "ad_rewarded_animate_level_in_shelf";
/// The scale of the replayed box on its place, and the timing of its swap with the model.
constexpr float kReplayBoxScale = 0.3090633f;
constexpr float kModelShrinkDuration = 0.5f;
constexpr float kReplayPause = 0.2f;
constexpr float kBoxGrowDuration = 0.5f;

Ref<Shelf> ShownShelf() {
  return ShelfManager::Instance()->GetShelf(*CollectionManager::CurrentShelfIndex);
}

// Climbs from the thing through its parents, because a model or box may hang several levels below
// its place. The thing itself counts too, and an empty `place` matches nothing.
bool IsOn(const Ref<SceneObject>& thing, const Ref<SceneObject>& place) {
  for (Ref<SceneObject> at = thing; at; at = at->Parent()) {
    if (at == place) return true;
  }
  return false;
}

// What stands on a place of the shown shelf: a finished model, or a closed box.
Ref<LocationChunk> ModelOn(const Ref<BoxPlacement>& placement) {
  if (!placement) return {};
  // Just the shown shelf is searched, so CurrentShelfIndex has to be right before a state asks
  // what a place holds. The list may have empty entries, hence the check on each chunk.
  for (const Ref<LocationChunk>& chunk : ShownShelf()->ExistedChunks()) {
    if (chunk && IsOn(chunk->object, placement->object)) return chunk;
  }
  return {};
}

Ref<ShelfBox> BoxOn(const Ref<BoxPlacement>& placement) {
  if (!placement) return {};
  for (const Ref<ShelfBox>& box : ShownShelf()->ExistedBoxes()) {
    if (box && IsOn(box->object, placement->object)) return box;
  }
  return {};
}

bool HoldsSomething(const Ref<BoxPlacement>& placement) {
  return ModelOn(placement) || BoxOn(placement);
}

// Empty when there is no level manager; callers check the result before they use it.
Ref<Level> RunningLevel() {
  const Ref<LevelManager> levels = LevelManager::Instance();
  return levels ? levels->CurrentLevel().As<Level>() : Ref<Level>();
}

/// Waits out the swap of the model for its box, then has the level fly the box to the table.
Routine MoveSelectedBoxToTable(float seconds) {
  co_await Seconds(seconds);
  // The level is looked up after the wait, not before it, as it may have changed or gone in the
  // meantime.
  if (const Ref<Level> level = RunningLevel()) level->MoveCollectionItemToTable();
}

}  // namespace

void DisabledCollectionState::OnEntered() {
  OnEnter();
  if (manager.SwipeTracker()) manager.SwipeTracker()->Disable();
  if (manager.RotateTracker()) manager.RotateTracker()->Disable();
}

void ShelfCollectionState::OnEntered() {
  if (const Ref<MenuWindow> menu = MenuWindow::Instance()) {
    menu->HideTapToStartAnimation();
    menu->ShowCollectionBackButton();
    menu->HideMenuButtons();
    menu->HideSettingsButton();
  }
  Show(manager.TapToSetAnimation());
  CameraController::Instance()->CollectionManager_ToCollectionShelf(
      *CollectionManager::CurrentShelfIndex);
  // Both shelf buttons are used without a check, here and in OnExited, so the screen has to
  // provide them, unlike the swiping state's buttons, which may be missing.
  manager.NextShelfButton()->OnClick.Subscribe(&listener, [this] { NextShelf(); });
  manager.PreviewShelfButton()->OnClick.Subscribe(&listener, [this] { PreviousShelf(); });
  const int shown = *CollectionManager::CurrentShelfIndex;
  // The next button leads to older shelves. With 3 of them it shows at indices 0 to 2 and stays
  // away at 3, the oldest.
  if (PreviousShelvesCount() > 0 && shown < PreviousShelvesCount()) {
    Show(manager.NextShelfButtonAnimation());
  }
  if (shown > 0) Show(manager.PreviewShelfButtonAnimation());
  BoxPlacement::Click.Subscribe(
      &listener, [this](Ref<BoxPlacement> placement) { BoxPlacement_OnClick(placement); });
  // Over the scene the tap catcher takes the pointer; a tap there may fall on a place.
  TapController::OnDown.Subscribe(&listener, [this] {
    if (const Ref<BoxPlacement> placement = BoxPlacement::UnderPointer()) {
      BoxPlacement_OnClick(placement);
    }
  });
}

void ShelfCollectionState::BoxPlacement_OnClick(Ref<BoxPlacement> placement) {
  if (*ExitView::IsShowing) return;
  // Places of the shelves out of view, and of the room behind, take no taps.
  const Ref<Shelf> shelf =
      ShelfManager::Instance()->GetShelf(*CollectionManager::CurrentShelfIndex);
  // A negative index means that the place is not on the shown shelf. Empty places are refused as
  // well, since the swiping state would have neither a model nor a box to show.
  if (shelf->GetBoxPlacementIndex(placement) < 0 || !HoldsSomething(placement)) return;
  CollectionManager::Select(placement);
  // The swiping state fills SelectedLevelChunk as it is entered, so the model can be animated just
  // after the switch. For a closed box the chunk is empty and nothing is animated.
  manager.StateMachine().ChangeState<SwipingCollectionState>();
  if (const Ref<LocationChunk> model = *CollectionManager::SelectedLevelChunk) {
    model->AnimationEnabled(true);
    model->ToggleAnimation(true);
  }
}

void ShelfCollectionState::NextShelf() {
  const Ref<ShelfManager> shelves = ShelfManager::Instance();
  // A reference to the class-wide index, so the step below moves the selection's shelf and the
  // camera's target together.
  int& shown = *CollectionManager::CurrentShelfIndex;
  const int count = PreviousShelvesCount();
  if (shown >= count) return;
  // Looks one step ahead: with 3 earlier shelves, going from 2 to 3 reaches the oldest, so the
  // button goes now.
  if (shown + 1 >= count) Hide(manager.NextShelfButtonAnimation());
  Show(manager.PreviewShelfButtonAnimation());
  // The shelf being left stays filled while the camera moves away from it. Going from 1 to 2
  // clears shelf 0 and fills shelf 2, while shelf 1 keeps its models.
  if (shown - 1 >= 0) shelves->GetShelf(shown - 1)->ClearShelf();
  shelves->GetShelf(shown + 1)->CreateLevels();
  ++shown;
  CameraController::Instance()->CollectionManager_ToCollectionShelf(shown);
}

void ShelfCollectionState::PreviousShelf() {
  const Ref<ShelfManager> shelves = ShelfManager::Instance();
  int& shown = *CollectionManager::CurrentShelfIndex;
  if (shown <= 0) return;
  if (shown == 1) Hide(manager.PreviewShelfButtonAnimation());
  if (PreviousShelvesCount() > 0) Show(manager.NextShelfButtonAnimation());
  // The mirror of NextShelf: going from 2 to 1 clears shelf 3, if there is one. Shelf 1 may still
  // be filled from the way out, so CreateLevels can be called on a shelf that has its models.
  if (shown + 1 <= PreviousShelvesCount()) shelves->GetShelf(shown + 1)->ClearShelf();
  shelves->GetShelf(shown - 1)->CreateLevels();
  --shown;
  CameraController::Instance()->CollectionManager_ToCollectionShelf(shown);
}

void ShelfCollectionState::OnBackButtonClicked() {
  *CollectionManager::CurrentShelfIndex = 0;
  // Browsing to shelf 2 or beyond has cleared the current shelf, and it has to be filled again
  // before the player sees it from the home screen.
  ShelfManager::Instance()->GetShelf(0)->CreateLevels();
  if (const Ref<MenuWindow> menu = MenuWindow::Instance()) {
    menu->ShowSettingsButton();
    menu->HideCollectionBackButton();
    menu->ShowMenuButtons();
    menu->ShowTapToStartAnimation();
  }
  const Ref<Level> level = RunningLevel();
  // Without a running level the camera is told false.
  CameraController::Instance()->OnCloseCollection(level && level->IsChunkCollectedFirstTime());
  manager.StateMachine().ChangeState<DisabledCollectionState>();
  // The shelves are not destroyed at once but after a delay, which CollectionManager::Enter calls
  // off if the player comes straight back.
  manager.DestroyPreviousShelvesLater();
  *CollectionManager::IsActive = false;
  *CollectionManager::IsPlayingCollectionBox = false;
  *CollectionManager::IsPlayingGoldPacket = false;
  *CollectionManager::IsReplayingLocationWithAlreadyReceivedGoldenPacket = false;
  ZavuPushItem::ShowCurrentZavuPushItem();
}

void ShelfCollectionState::OnExited() {
  // Everything subscribed in OnEntered has to be released here. The state object is kept, so a
  // handler left behind would run while another state is current and be added again on the next
  // visit.
  BoxPlacement::Click.Unsubscribe(&listener);
  TapController::OnDown.Unsubscribe(&listener);
  manager.NextShelfButton()->OnClick.Unsubscribe(&listener);
  manager.PreviewShelfButton()->OnClick.Unsubscribe(&listener);
  Hide(manager.NextShelfButtonAnimation());
  Hide(manager.PreviewShelfButtonAnimation());
  Hide(manager.TapToSetAnimation());
}

// A closed box leaves SelectedLevelChunk empty, so replay and zoom are offered for finished models
// alone.
bool SwipingCollectionState::CanShowReplayButton() {
  return static_cast<bool>(*CollectionManager::SelectedLevelChunk);
}

bool SwipingCollectionState::CanShowGoldPackButton() {
  // The first test guards the dereference after it. The level number comes from the selection, so
  // Select must have run for the same place as the chunk.
  return CanShowReplayButton() && (*CollectionManager::SelectedLevelChunk)->IsVipChunkAvailable() &&
         !LocationChunkHelper::IsGoldPacketCompleted(CollectionManager::GetSelectedLevelNumber());
}

void SwipingCollectionState::OnEntered() {
  CameraController::Instance()->CollectionManager_OnSwiped();
  const Ref<BoxPlacement> placement = *CollectionManager::SelectedBoxPlacement;
  // The chunk and the object are found anew on every entry, also when coming back from the
  // rotating state. The button checks further down read them, so they have to be set first.
  const Ref<LocationChunk> model = ModelOn(placement);
  *CollectionManager::SelectedLevelChunk = model;
  const Ref<ShelfBox> box = BoxOn(placement);
  *CollectionManager::SelectedObjectTransform =
      model ? model->object : (box ? box->object : Ref<SceneObject>());
  // There is no model to leave on entry, so this just turns on the shadows of the selected one.
  PreviewLocationChunkChanged({});

  if (const Ref<SwipeGestureTracker> tracker = manager.SwipeTracker()) {
    tracker->SwipeReceived.Subscribe(&listener, [this](SwipeDirection to) { OnSwipeReceived(to); });
    tracker->Enable();
  }
  if (const Ref<MenuWindow> menu = MenuWindow::Instance()) menu->HideSettingsButton();
  if (manager.GoldPackButton()) {
    manager.GoldPackButton()->OnClick.Subscribe(&listener, [this] { OnGoldPackButtonClicked(); });
  }
  if (manager.ReplayButton()) {
    manager.ReplayButton()->OnClick.Subscribe(&listener, [this] { OnReplayButtonClicked(); });
  }
  if (manager.ZoomButton()) {
    manager.ZoomButton()->OnClick.Subscribe(&listener, [this] { OnZoomButtonClicked(); });
  }
  if (CanShowGoldPackButton()) Show(manager.GoldPackButtonAnimation());
  if (CanShowReplayButton()) {
    Show(manager.ZoomButtonAnimation());
    Show(manager.ReplayButtonAnimation());
    if (manager.ReplayButton()) {
      manager.ReplayButton()->object->SetActive(
          VelnorController::IsRewardedAvailable(kReplayPlace));
    }
  }
  TryShowAnimateButton();
  for (const Ref<DirectionIndicationButton>& arrow : manager.DirectionIndicationButtons()) {
    arrow->Show();
    arrow->Clicked.Subscribe(&listener, [this](SwipeDirection to) { OnButtonClicked(to); });
  }
  UpdateButtonBadges();
}

// Decides between the animation button and the gold-pack button for the middle place. While an
// unlock is on offer the gold-pack button stands at its start position; otherwise it slides to the
// middle and the animation button is taken away. Returns whether the unlock is on offer.
bool SwipingCollectionState::TryShowAnimateButton() {
  const Ref<LocationChunk> model = *CollectionManager::SelectedLevelChunk;
  const Ref<WindowManager> windows = WindowManager::Instance();
  const bool isOffered = AbTestController::IsLevelAnimationEnabled && model &&
                         model->IsAnimationAvailable() && !model->IsAnimationUnlocked();
  if (isOffered) {
    SetupAnimation();
    if (AbTestController::IsLevelAnimationPaid && windows) windows->ShowCoinBar();
    manager.SetGoldButtonOnStartPosition();
  } else {
    if (windows) windows->HideCoinBar(false);
    manager.SetGoldButtonOnCenterPosition();
    HideAnimateButton();
  }
  return isOffered;
}

// Picks one of three buttons by the test settings: paid first, then rewarded, then the default
// one, which unlocks at once. Each way ends in the same `unlock` action, and `press` holds what
// has to happen before it.
void SwipingCollectionState::SetupAnimation() {
  const Ref<LocationChunk> model = *CollectionManager::SelectedLevelChunk;
  if (!model || !model->IsAnimationAvailable()) return;
  // Takes away the button of the model shown before, with its handler, because the new model may
  // need another of the three.
  HideAnimateButton();
  manager.CurrentAnimateButton = &manager.DefaultButton();
  if (model->IsAnimationUnlocked()) return;
  bool isAvailable = true;
  Action unlock{&manager, [this] {
                  UnlockAnimation(*CollectionManager::SelectedLevelChunk);
                  // The animation button is about to go and leaves the middle free for the
                  // gold-pack button, if that is on show.
                  if (CanShowGoldPackButton()) manager.SetGoldButtonOnCenterPosition();
                }};
  Action press;
  if (AbTestController::IsLevelAnimationPaid) {
    const int price = AbTestController::LevelAnimationPrice;
    manager.CurrentAnimateButton = &manager.PaidButton();
    if (manager.PaidButton().text) manager.PaidButton().text->text = std::to_string(price);
    press = {&manager, [unlock, price] {
               // A second press before the button has gone must not pay twice.
               if (ProgressManager::CoinsCount() < price) return;
               // With a price of 100 and 150 coins the first press leaves 50, and a second one
               // stops at the check above.
               ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() - price);
               unlock();
             }};
    isAvailable = ProgressManager::CoinsCount() >= price;
  } else if (AbTestController::IsLevelAnimationRequireRewardVideo) {
    manager.CurrentAnimateButton = &manager.RewardedButton();
    press = {&manager, [this, unlock] {
               VelnorController::ShowRewarded(kAnimationPlace, {&manager, [unlock](bool isSuccess) {
                                                                  if (isSuccess) unlock();
                                                                }});
             }};
  } else {
    press = unlock;
  }
  AnimateButton& shown = *manager.CurrentAnimateButton;
  shown.SetAvailable(isAvailable);
  shown.Show();
  if (!shown.button) return;
  // Dropping an earlier handler first keeps it to one per button, so a single press cannot run two
  // unlocks.
  shown.button->OnClick.Unsubscribe(&listener);
  shown.button->OnClick.Subscribe(&listener, [this, press] {
    // Taken before press() runs, so that the button hidden afterwards is the one that was pressed,
    // even if the current one changes meanwhile.
    AnimateButton* pressed = manager.CurrentAnimateButton;
    press();
    if (!pressed) return;
    // Every animation button goes once pressed.
    pressed->SetAvailable(false);
    pressed->Hide();
  });
}

void SwipingCollectionState::UnlockAnimation(const Ref<LocationChunk>& chunk) {
  if (!chunk) return;
  chunk->UnlockAnimation(false);
  chunk->ToggleAnimation(true);
}

// Clears CurrentAnimateButton last, so a second call finds nothing to do. OnExited,
// TryShowAnimateButton and SetupAnimation can therefore all call it without asking first.
void SwipingCollectionState::HideAnimateButton() {
  AnimateButton* shown = manager.CurrentAnimateButton;
  if (!shown) return;
  shown->Hide();
  if (shown->button) shown->button->OnClick.Unsubscribe(&listener);
  manager.CurrentAnimateButton = nullptr;
}

// Expects SelectedLevelChunk to hold the new model already. The new shadows come on at once, while
// those of the model being left stay for 0.3 seconds, so they do not vanish while it may still be
// in view.
void SwipingCollectionState::PreviewLocationChunkChanged(const Ref<LocationChunk>& previous) {
  if (previous) {
    Sequence().AppendInterval(0.3f).AppendCallback(
        {previous, [previous] { previous->DisableAllShadows(); }});
  }
  if (const Ref<LocationChunk> model = *CollectionManager::SelectedLevelChunk) {
    model->EnableAllShadows();
  }
}

void SwipingCollectionState::OnSwipeReceived(SwipeDirection direction) {
  Ref<BoxPlacement> at = *CollectionManager::SelectedBoxPlacement;
  Ref<BoxPlacement> next;
  // Empty places are stepped over; a ring of them must not hold the swipe for ever.
  for (int steps = ShownShelf()->ChunksCount(); steps > 0; --steps) {
    // At the edge of the shelf there is no neighbour, and the swipe ends with the selection as it
    // was.
    if (!at || !at->HasNeighborInDirection(direction, next) || !next) return;
    if (HoldsSomething(next)) break;
    // From a full place A past an empty B to a full C: the first step finds B and goes on from
    // there, the second finds C and stops. `next` is emptied each time, so nothing is left in it
    // when the steps run out.
    at = next;
    next = {};
  }
  if (!next || !HoldsSomething(next)) return;

  // Kept before the selection moves on, as this model still has to lose its animation and, a
  // little later, its shadows.
  const Ref<LocationChunk> previous = *CollectionManager::SelectedLevelChunk;
  CollectionManager::Select(next);
  if (previous) previous->AnimationEnabled(false);
  const Ref<LocationChunk> model = ModelOn(next);
  *CollectionManager::SelectedLevelChunk = model;
  if (model) {
    model->AnimationEnabled(true);
    model->ToggleAnimation(true);
  }
  const Ref<ShelfBox> box = BoxOn(next);
  *CollectionManager::SelectedObjectTransform =
      model ? model->object : (box ? box->object : Ref<SceneObject>());
  // From here on the calls read the new chunk and object from the class-wide selection, so they
  // have to follow the assignments above.
  PreviewLocationChunkChanged(previous);
  TryShowAnimateButton();
  CameraController::Instance()->CollectionManager_OnSwiped();
  UpdateButtonBadges();

  const Ref<BaseAnimation> gold = manager.GoldPackButtonAnimation();
  if (CanShowGoldPackButton()) {
    Show(gold);
  } else {
    Hide(gold);
  }
  const Ref<BaseAnimation> replay = manager.ReplayButtonAnimation();
  if (CanShowReplayButton()) {
    // The zoom button is shown and hidden together with the replay button, so the replay
    // animation's state answers for both.
    if (replay && !replay->IsShow()) {
      Show(replay);
      Show(manager.ZoomButtonAnimation());
    }
  } else if (replay && replay->IsShow()) {
    Hide(replay);
    Hide(manager.ZoomButtonAnimation());
  }
}

// Marks each arrow whose neighbour has a gold pack still to be earned. It looks at the place
// directly beside the selected one, and needs a finished model there, since a closed box has no
// chunk to ask.
void SwipingCollectionState::UpdateButtonBadges() {
  const Ref<BoxPlacement> selected = *CollectionManager::SelectedBoxPlacement;
  const Ref<Shelf> shelf = ShownShelf();
  for (const Ref<DirectionIndicationButton>& arrow : manager.DirectionIndicationButtons()) {
    Ref<BoxPlacement> neighbor;
    const bool hasNeighbor =
        selected && selected->HasNeighborInDirection(arrow->Direction(), neighbor) && neighbor;
    const Ref<LocationChunk> model = hasNeighbor ? ModelOn(neighbor) : Ref<LocationChunk>();
    // The neighbour is not selected, so its level number is worked out here by the same sum as in
    // CollectionManager::Select: a StartIndex of 9 and an index of 4 give level 14.
    const bool offersGold = model && model->IsVipChunkAvailable() &&
                            !LocationChunkHelper::IsGoldPacketCompleted(
                                shelf->StartIndex() + shelf->GetBoxPlacementIndex(neighbor) + 1);
    if (offersGold) {
      arrow->ShowBadge();
    } else {
      arrow->HideBadge();
    }
  }
}

void SwipingCollectionState::OnZoomButtonClicked() {
  CameraController::Instance()->CollectionManager_OnZoomed(false);
  manager.StateMachine().ChangeState<RotatingCollectionState>();
}

void SwipingCollectionState::OnBackButtonClicked() {
  // The switch leaves SelectedLevelChunk as it is, so the model can still be found afterwards to
  // stop its animation.
  manager.StateMachine().ChangeState<ShelfCollectionState>();
  if (const Ref<LocationChunk> model = *CollectionManager::SelectedLevelChunk) {
    model->AnimationEnabled(false);
  }
}

// Also runs on the way to the rotating state and into a replay, so every button goes in those
// cases too; OnEntered brings back the ones that fit the selection.
void SwipingCollectionState::OnExited() {
  if (const Ref<SwipeGestureTracker> tracker = manager.SwipeTracker()) {
    tracker->SwipeReceived.Unsubscribe(&listener);
    tracker->Disable();
  }
  for (const Ref<Button>& button :
       {manager.ZoomButton(), manager.GoldPackButton(), manager.ReplayButton()}) {
    if (button) button->OnClick.Unsubscribe(&listener);
  }
  Hide(manager.ZoomButtonAnimation());
  Hide(manager.GoldPackButtonAnimation());
  Hide(manager.ReplayButtonAnimation());
  HideAnimateButton();
  for (const Ref<DirectionIndicationButton>& arrow : manager.DirectionIndicationButtons()) {
    arrow->Hide();
    arrow->Clicked.Unsubscribe(&listener);
  }
}

void SwipingCollectionState::OnReplayButtonClicked() {
  if (const Ref<LocationChunk> model = *CollectionManager::SelectedLevelChunk) {
    model->ToggleAnimation(false);
  }
  *CollectionManager::IsPlayingGoldPacket = false;
  *CollectionManager::IsReplayingLocationWithAlreadyReceivedGoldenPacket =
      LocationChunkHelper::IsGoldPacketCompleted(CollectionManager::GetSelectedLevelNumber());
  // When replays are free the level starts at once. Otherwise it waits for the video's result, and
  // a failed video leaves the player in the collection.
  if (!AbTestController::IsCollectionReplayViaAds) {
    RunLevel();
    return;
  }
  VelnorController::ShowRewarded(kReplayPlace, {&manager, [this](bool isSuccess) {
                                                  if (isSuccess) RunLevel();
                                                }});
}

void SwipingCollectionState::OnGoldPackButtonClicked() {
  *CollectionManager::IsPlayingGoldPacket = true;
  VelnorController::ShowRewarded(kGoldPackPlace, {&manager, [this](bool isSuccess) {
                                                    if (isSuccess) RunLevel();
                                                  }});
}

// Starts the selected model's level again. It first returns to the shelves what the running level
// had taken, then replaces that level, puts a box on the model's place and leaves the collection.
// The order matters: BeforeLevelIndex and IsPlayingCollectionBox still describe the old level
// until they are overwritten halfway down.
void SwipingCollectionState::RunLevel() {
  const Ref<BoxPlacement> placement = *CollectionManager::SelectedBoxPlacement;
  const Ref<LocationChunk> model = ModelOn(placement);
  // Only a finished model is replayed; its buttons show for nothing else.
  if (!model) return;
  *CollectionManager::SelectedLevelChunk = model;
  *CollectionManager::SelectedObjectTransform = model->object;
  // Read after the check on the model, because ModelOn finds nothing for an empty placement and
  // the method has then returned already.
  const Ref<SceneObject> place = placement->object;

  const Ref<ShelfManager> shelves = ShelfManager::Instance();
  const Ref<Shelf> shown = ShownShelf();
  const Ref<Level> level = RunningLevel();
  if (level && !level->IsChunkCollectedFirstTime()) {
    // What the running level took from the shelves goes back, for it to take again later.
    if (*CollectionManager::IsPlayingCollectionBox) {
      // BeforeLevelIndex counts levels from 0 over all shelves: 22 on a shelf that starts at 18 is
      // place 4. Outside the range the earlier replay came from another shelf, and nothing is
      // rebuilt on this one.
      const int index = *CollectionManager::BeforeLevelIndex - shown->StartIndex();
      if (index >= 0 && index < shown->ChunksCount()) shown->RecreateLevelChunk(index);
    } else if (*CollectionManager::CurrentShelfIndex != 0) {
      shelves->CurrentShelf()->ClearShelf();
      shelves->CurrentShelf()->CreateLevels();
    } else {
      shelves->RecreateLastLevelBox();
    }
  }
  // Browsing two shelves back cleared the current shelf; it stands behind the replay, filled.
  shelves->CurrentShelf()->CreateLevels();
  if (const Ref<WindowManager> windows = WindowManager::Instance()) {
    windows->Hide(WindowType::MenuScreen);
  }
  if (level) level->DestroyLocationChunk();

  *CollectionManager::BeforeLevelIndex = CollectionManager::GetSelectedLevelNumber() - 1;
  *CollectionManager::IsPlayingCollectionBox = true;
  // A flag left by big levels closed during an earlier replay would resume this one.
  *CollectionManager::IsReturningFromBigLevelsToCollectionItemBuilding = false;
  // Follows the flags above, so the new level is created with them already describing this replay.
  LevelManager::Instance()->DestroyAndCreateLevel(false, true);

  const Ref<Shelf> current = shelves->CurrentShelf();
  // The box is made from the model, so the model has to live until this is done; it is destroyed
  // at the end of the swap below.
  const Ref<ShelfBox> box = AbTestController::IsSortingEnabled() && model->CanBeSorted()
                                ? current->CreateRandomPartsBox(place, *model)
                                : current->CreateBox(place, *model);
  // Hidden by its scale until the swap lets it grow out of the place where the model shrinks.
  box->object->SetLocalScale(Vec3(0));
  *CollectionManager::SelectedLevelBox = box;

  if (const Ref<MenuWindow> menu = MenuWindow::Instance()) menu->HideCollectionBackButton();
  // Leaving the swiping state releases its handlers and hides its buttons, and the disabled state
  // then switches off both gesture trackers, so no swipe can move the selection during the swap.
  manager.StateMachine().ChangeState<DisabledCollectionState>();
  *CollectionManager::IsActive = false;

  const Ref<SceneObject> shrinking = model->object;
  const Sequence swap;
  // The model shrinks first, and then the box grows. The growth is joined to the pause rather than
  // appended after it.
  swap.Append(tween::Scale(shrinking, 0.0f, kModelShrinkDuration).SetEase(Ease::InBack))
      .AppendInterval(kReplayPause)
      .Join(tween::Scale(box->object, kReplayBoxScale, kBoxGrowDuration).SetEase(Ease::OutBack))
      .AppendCallback({shrinking, [shrinking] { Destroy(shrinking); }});
  // The wait is 0.5 + 0.5 = 1 second, the shrinking and the growing, so the box has its full size
  // when it flies off. The routine belongs to the level manager and not to the screen, which the
  // replay outlasts.
  LevelManager::Instance()->StartRoutine(
      MoveSelectedBoxToTable(kModelShrinkDuration + kBoxGrowDuration));
}

void RotatingCollectionState::OnEntered() {
  Show(manager.DegreesIconAnimation());
  Show(manager.ShowHidePinchToZoomTextAnimation());
  ZoomController::OnZoom.Subscribe(&listener, [this] { ZoomController_OnZoom(); });
  // The selected object may be a model or a closed box; with neither there is nothing to hand to
  // the rotate controller.
  if (manager.RotateController() && *CollectionManager::SelectedObjectTransform) {
    manager.RotateController()->SelectObject(*CollectionManager::SelectedObjectTransform);
  }
}

// Runs for the first zoom alone: once the player has zoomed, the hint has done its work, and the
// handler removes itself.
void RotatingCollectionState::ZoomController_OnZoom() {
  Hide(manager.ShowHidePinchToZoomTextAnimation());
  ZoomController::OnZoom.Unsubscribe(&listener);
}

void RotatingCollectionState::OnBackButtonClicked() {
  const float duration = manager.ExitRotatingStateAnimationDuration();
  Hide(manager.ShowHidePinchToZoomTextAnimation());
  const Ref<SceneObject> selected = *CollectionManager::SelectedObjectTransform;
  // The starting pose is read here, before the switch below has OnExited deselect the object. The
  // object then glides back to it while the swiping state is already entered.
  if (const Ref<toyshelf::RotateController> rotate = manager.RotateController();
      rotate && selected && rotate->IsActive()) {
    tween::Move(selected, rotate->InitialPosition(), duration).SetId(&moveId);
    tween::Rotate(selected, ToEuler(rotate->InitialRotation()), duration).SetId(&moveId);
  }
  // Needed for a player who goes back without having zoomed, as the handler is then still
  // subscribed.
  ZoomController::OnZoom.Unsubscribe(&listener);
  CameraController::Instance()->CollectionManager_OnUnZoomed();
  // A screen that starts elsewhere than on the shelves gets no change of state from here.
  if (manager.StartState() == CollectionManager::StartingState::ShelfState) {
    manager.StateMachine().ChangeState<SwipingCollectionState>();
  }
}

void RotatingCollectionState::OnExited() {
  if (manager.RotateTracker()) manager.RotateTracker()->Disable();
  Hide(manager.DegreesIconAnimation());
  // Lets go of the object last, so the controller no longer holds it while another state is
  // current.
  if (manager.RotateController()) manager.RotateController()->DeselectObject();
}

}  // namespace toyshelf
