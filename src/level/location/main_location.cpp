/*
 * Reacts to level, chest and sorting events by moving, showing or hiding the furniture of the main
 * scene. OnCreate records the desk's position and subscribes to the events, and the handlers then
 * work on whichever scene references are set. The ad surfaces take a longer path: level
 * initialization leads to PlaceAdBoard, at once or after a delay, which reads the settings from
 * the current level's location.
 */
#include "level/location/main_location.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "level/level/level.h"
#include "level/location/ad_board_location_settings.h"
#include "level/location/location_chunk.h"
#include "level/location/location_pose.h"
#include "mechanics/sorting/sort_controller.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/chest_window.h"
#include "services/ab_test_controller.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(AdBoardLocationSettings);
REGISTER_COMPONENT(MainLocation);

void MainLocation::Describe(Fields& fields) {
  fields("backwardPlaceCollider", backwardPlaceCollider)("deskTransform", deskTransform);
  fields("sortingTableTransform", sortingTableTransform);
  fields("adBoardLaptop", adBoardLaptop)("adBoardFrame", adBoardFrame);
}

bool MainLocation::IsAdBoardAvailable() {
  return AbTestController::IsAdBoardEnabled() && ProgressManager::LastCompletedLevel() > 0;
}

void MainLocation::OnCreate() {
  isFirstLevelInSession = true;
  // LevelManager_OnLevelStarted puts the desk back here, so the position has to be taken before
  // anything moves the desk.
  if (deskTransform) startDeskPosition = deskTransform->Position();
  if (!IsAdBoardAvailable()) {
    if (adBoardLaptop) adBoardLaptop->SetActive(false);
    if (adBoardFrame) adBoardFrame->SetActive(false);
  }
  Level::OnInitialized.Subscribe(this, &MainLocation::Level_OnInitialized);
  LevelManager::OnLevelStarted.Subscribe(this, &MainLocation::LevelManager_OnLevelStarted);
  ChestController::OnGoToChest.Subscribe(this, &MainLocation::ChestController_OnGoToChest);
  ChestWindow::OnClosed.Subscribe(this, &MainLocation::ChestWindow_OnClosed);
  SortController::OnAllSorted.Subscribe(this, &MainLocation::SortController_OnAllSorted);
}

// Ends what was started with this object as its tag: the table's slide and a PlaceAdBoard call
// still waiting for its delay.
void MainLocation::OnDestroy() { tween::Kill(this); }

void MainLocation::Level_OnInitialized(bool) {
  if (backwardPlaceCollider) {
    backwardPlaceCollider->SetEnabled(Level::CurrentMechanic() != MechanicType::Sorting);
  }
  // Returning before the flag is touched means that the first level with the ad board available
  // gets it at once, even if earlier levels of the session had none.
  if (!IsAdBoardAvailable()) return;
  if (isFirstLevelInSession) {
    isFirstLevelInSession = false;
    PlaceAdBoard();
  } else {
    // The location is looked up when the delay ends, so the board follows the level that is
    // current then.
    tween::After(DELAY_FOR_RECREATE_AD_BOARD, this, &MainLocation::PlaceAdBoard);
  }
}

void MainLocation::SortController_OnAllSorted(AnimationInfo info, float deltaX) {
  if (!sortingTableTransform) return;
  // The shift counts from where the table stands at the call: at x 2 with a deltaX of 5 it slides
  // to 7.
  info.Setup(tween::MoveX(sortingTableTransform, sortingTableTransform->Position().x + deltaX,
                          info.duration),
             this);
}

void MainLocation::LevelManager_OnLevelStarted() {
  if (!deskTransform) return;
  deskTransform->SetPosition(startDeskPosition);
  deskTransform->SetActive(true);
}

void MainLocation::ChestController_OnGoToChest() {
  if (deskTransform) deskTransform->SetActive(false);
}

// The table would otherwise stay hidden after the chest room, with the location on thin air.
void MainLocation::ChestWindow_OnClosed(bool, PacketType) {
  if (deskTransform) deskTransform->SetActive(true);
}

void MainLocation::PlaceAdBoard() {
  // Stays empty if the level manager, the level, its location or the settings component is absent;
  // both surfaces are then hidden.
  Ref<AdBoardLocationSettings> settings;
  if (const Ref<LevelManager> levels = Scenes::Find<LevelManager>()) {
    if (const Ref<Level> level = levels->CurrentLevel().As<Level>()) {
      if (const Ref<LocationChunk> location = level->GetLocationChunk()) {
        settings = location->object->Get<AdBoardLocationSettings>();
      }
    }
  }
  if (!settings) {
    if (adBoardLaptop) adBoardLaptop->SetActive(false);
    if (adBoardFrame) adBoardFrame->SetActive(false);
    return;
  }
  const Ref<SceneObject> shown = settings->isLaptop ? adBoardLaptop : adBoardFrame;
  const Ref<SceneObject> hidden = settings->isLaptop ? adBoardFrame : adBoardLaptop;
  // The other surface is hidden before the check on `shown`, so one left from the previous level
  // disappears even when the wanted one is not set.
  if (hidden) hidden->SetActive(false);
  if (!shown) return;
  shown->SetActive(true);
  ApplyLocalLocationImmediately(settings->location, *shown);
}

}  // namespace toyshelf
