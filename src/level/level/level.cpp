/*
 * Takes one location from the shelf to its finished model as a state machine, which camera, rank
 * bar and menu events push on. Initialize sorts the location's parts and makes their packs;
 * CreateNewChunk then builds a part, CompleteChuck books it and MoveModelToNormalPosition connects
 * it, until no part is left and ExitLevel closes the level. notCompletedChunksByObjects and
 * partsPacks work as queues: outside sorting levels their fronts are used and dropped together, so
 * a change to one needs the same change to the other.
 */
#include "level/level/level.h"

#include <algorithm>

#include "collection/collection/collection_manager.h"
#include "collection/shelves/shelf_box.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/store.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "level/camera/camera_controller.h"
#include "level/camera/rotate_controller.h"
#include "level/generation/level_by_chunk_generator.h"
#include "level/kinds/level_info_by_type.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "level/location/location_pose.h"
#include "level/mechanics/base_controller.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/box_open_module.h"
#include "level/unboxing/packet.h"
#include "level/unboxing/random_parts_box.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/stickers/sticker_pack.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/big_level_piar_window.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/chest_window.h"
#include "meta/chests/key.h"
#include "meta/home/menu_window.h"
#include "meta/hud/game_window.h"
#include "meta/ranks/rank_manager.h"
#include "meta/ranks/rank_ui.h"
#include "services/ab_test_controller.h"
#include "services/exit_view.h"
#include "services/zavu_ads_manager.h"
#include "shell/effects/effect_handler.h"
#include "shell/helpers/extensions.h"
#include "shell/input/drag_controller.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {
namespace {

constexpr const char* kGameMode = "level";

// Keeps empty entries: "1;2;" gives "1", "2" and "", and an empty text gives a single empty entry,
// so callers drop those themselves.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Gives 0 for a text that is not wholly a number: "12" gives 12, while "12a" and "" give 0. stoi
// throws on text without digits or out of range, but stops quietly at trailing characters, which
// is why `used` is compared with the length.
int ToInt(const std::string& text) {
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    return used == text.size() ? value : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// Either flag alone makes a replay; both together mean the golden part of a collected box, as
// Initialize reads them.
bool IsReplay() {
  return *CollectionManager::IsPlayingCollectionBox || *CollectionManager::IsPlayingGoldPacket;
}

/// The scene's shelves once their current shelf stands; none in a scene without shelves.
Ref<ShelfManager> StandingShelves() {
  const Ref<ShelfManager> shelves = Scenes::Find<ShelfManager>();
  return shelves && shelves->GetShelf(0) ? shelves : Ref<ShelfManager>();
}

}  // namespace

void Level::Describe(Fields& fields) {
  fields("baseVarnockLevelMechanics", baseVarnockLevelMechanics);
  fields("delayForTransformBoxOnTable", delayForTransformBoxOnTable);
  fields("winEffectGenerationInfo", winEffectGenerationInfo);
  fields("randomPartsBox", randomPartsBox)("goldPartsBoxPrefab", goldPartsBoxPrefab);
  fields("boxMeshObject", boxMeshObject)("zOffsetForBox", zOffsetForBox);
  fields("boxPosition", boxPosition)("boxEulerAngles", boxEulerAngles);
  fields("zTransformBoxAnimationInfo", zTransformBoxAnimationInfo);
  fields("yTransformBoxAfterZAnimationInfo", yTransformBoxAfterZAnimationInfo);
  fields("transformBoxToTableAnimationInfo", transformBoxToTableAnimationInfo);
  fields("yTransformBoxAnimationInfo", yTransformBoxAnimationInfo);
  fields("tableHeight", tableHeight)("xOffsetToMoveUp", xOffsetToMoveUp);
  fields("yOffsetForBox", yOffsetForBox);
  fields("prepareGoldPacketLocation", prepareGoldPacketLocation);
  fields("prepareGoldBoxLocation", prepareGoldBoxLocation);
  fields("showGoldPacketLocation", showGoldPacketLocation);
  fields("hideGoldPacketLocation", hideGoldPacketLocation);
  fields("placeForPackets", placeForPackets)("packetsCube", packetsCube);
  fields("vipPacketPrefab", vipPacketPrefab)("mechanicsPrefabs", mechanicsPrefabs);
  fields("debugMixedMechanicSequence", debugMixedMechanicSequence);
  fields("miniLevelByChunkGenerator", miniLevelByChunkGenerator);
  fields("levelInfoByType", levelInfoByType)("boxOpenModule", boxOpenModule);
  fields("distanceZToMoveLocationInSortLevel", distanceZToMoveLocationInSortLevel);
  fields("rotateController", rotateController)("chestController", chestController);
  fields("stickerMechanicControllerPrefab", stickerMechanicControllerPrefab);
}

void Level::OnCreate() {
  CameraController::OnCameraPlaced.Subscribe(this, &Level::CameraController_OnCameraPlaced);
  BoxOpenModule::OnBoxOpened.Subscribe(this, &Level::BoxOpenModule_OnBoxOpened);
  ChestWindow::OnClosed.Subscribe(this, &Level::ChestWindow_OnClosed);
  MenuWindow::OnBuildButtonClicked.Subscribe(this, &Level::MenuWindow_OnBuildButtonClicked);
  MenuWindow::OnGoldenPacketButtonClicked.Subscribe(this,
                                                    &Level::MenuWindow_OnGoldenPacketButtonClicked);
  MenuWindow::OnStartOpenBoxButtonClicked.Subscribe(this,
                                                    &Level::MenuWindow_OnStartOpenBoxButtonClicked);
  MenuWindow::OnEpicLevelButtonClicked.Subscribe(this, &Level::MenuWindow_OnEpicLevelButtonClicked);
  BigLevelPiarWindow::OnNeedGoToBigLevel.Subscribe(this,
                                                   &Level::BigLevelPiarWindow_OnNeedGoToBigLevel);
  RankUi::OnRankFilled.Subscribe(this, &Level::RankUi_OnRankFilled);
  GameWindow::OnHomePressed.Subscribe(this, &Level::GameWindow_OnHomePressed);
  ZavuAdsManager::ShowBanner();
  // The switch's text is empty in this game, which leaves the per-part alternation off.
  mixedMechanicsInLevelInfo = MixedMechanicsInLevelInfo::FromText("");
}

void Level::OnDestroy() {
  tween::Kill(this);
  // The golden packet's move is registered under its own id, so it is killed by that id as well.
  tween::Kill(moveGoldPacketId);
}

void Level::OnUpdate() {
  if (!Input::IsDeveloperKeyDown(KeyCode{'A'})) return;
  // A shortcut to the next ordinary part, taken only while no chunk is held; it does not reach the
  // golden part.
  if (!currentChunk && !notCompletedChunksByObjects.empty()) {
    CreateNewChunk(notCompletedChunksByObjects.front());
  }
}

std::string Level::CompletedSortingLevelCount() {
  return Store::GetString(COMPLETED_SORTING_LEVEL_COUNT);
}

int Level::OwedRankSteps() {
  // One is owed per win quit before its rank bar; more than a few can only come from a damaged
  // save, which must not hold up the start.
  constexpr int kMostOwed = 10;
  // A stored 50 is read as 10 and a stored -3 as 0.
  return std::clamp(Store::GetInt(OWED_RANK_STEPS_KEY), 0, kMostOwed);
}

// Compares against all ordinary parts of the location, so CompleteChuck has to raise
// completedChunksCount before it asks: with 5 parts the answer turns true when the fifth is
// booked.
bool Level::IsLastPack() const {
  return locationChunk &&
         static_cast<int>(locationChunk->ChunksByObjects().size()) == completedChunksCount;
}

Vec3 Level::ChunkGenerationPosition() const {
  return miniLevelByChunkGenerator->object->Position();
}

void Level::SetCurrentLevelState(LevelState state) {
  *isLevelActive = state == LevelState::ChoosePacket;
  // The active flag above is refreshed even when the state repeats, but listeners hear real
  // changes only.
  if (state == currentLevelState) return;
  // Stored before the shelves go and the event fires, so a listener that asks for the state gets
  // the new one.
  currentLevelState = state;
  // The collection's shelves stay while a replayed box is cut: the model goes back among them.
  if (state == LevelState::OpenBox && !*CollectionManager::IsPlayingCollectionBox) {
    if (const Ref<ShelfManager> shelves = StandingShelves()) shelves->DestroyPreviousShelves();
  }
  OnLevelStateChanged(state);
}

// The order of steps carries meaning: the saved record is loaded before SetupLocation splits the
// parts by it, the mechanic is chosen before the packs, because a sorting location gets one box in
// place of many packets, and the packs exist before they are hidden, scattered or offered.
void Level::Initialize(std::shared_ptr<BaseLevelInfo> info) {
  BaseLevel::Initialize(std::move(info));
  partsPacks.clear();
  if (!ExistedChunks().empty()) locationChunk = ExistedChunks().front().As<LocationChunk>();
  if (!locationChunk) {
    LogWarning("level {} starts with no location", object->name);
    return;
  }
  // Read once: the camera ends the replay while the level built for the fly-back sets itself up.
  const bool isBoxReplay = *CollectionManager::IsPlayingCollectionBox;
  const bool isGoldReplay = *CollectionManager::IsPlayingGoldPacket;
  const bool isReplay = isBoxReplay || isGoldReplay;
  const bool isGoldenPartReplay = isBoxReplay && isGoldReplay;
  // A replay shares its location's key with any level on the same location, the one in
  // progress too: it keeps its record to itself.
  locationChunk->KeepRecord(!isReplay);
  locationChunk->SetReplayingGoldenPart(isGoldenPartReplay);
  const Ref<LocationChunk> previous = *previousLocation;
  // A level that follows a finished one in the same run starts its location afresh.
  if (previous) locationChunk->ClearSavedInfo();
  locationChunk->LoadLevelInfo();
  locationChunk->object->Translate(locationChunk->OffsetOnLevel());
  // A replayed box brings back its ordinary parts alone; the golden one joins in only with the
  // gold flag set too. ExitLevel asks for it to be enabled again.
  if (isBoxReplay && !isGoldReplay) {
    locationChunk->DisableVipChunk();
  }

  if (previous) {
    if (const Ref<ShelfManager> shelves = StandingShelves()) {
      // ExitLevel left the finished model in previousLocation, and here it is handed to the
      // shelves. The Prepare state then lasts until CameraController_OnCameraPlaced moves it on.
      shelves->SetLocationChunkToPlace(previous);
    }
    SetCurrentLevelState(LevelState::Prepare);
    OnLocationTransformToShelf(true);
    *previousLocation = nullptr;
  } else {
    SetCurrentLevelState(LevelState::None);
    // Won in an earlier run that was quit before the next level's rank bar.
    while (OwedRankSteps() > 0) AddRankStep();
  }

  // Coming back from the big levels to a collection box counts as opened already, even when the
  // location's own record says it is the first time.
  isChunkCollectedFirstTime =
      locationChunk->IsFirstTime() &&
      !(isBoxReplay && *CollectionManager::IsReturningFromBigLevelsToCollectionItemBuilding);
  if (boxOpenModule) boxOpenModule->SetupMaterial(*locationChunk);
  // Open parts become the queue, finished ones are just a count, and the golden part is kept apart
  // from both.
  LocationChunk::Setup setup = locationChunk->SetupLocation(false);
  notCompletedChunksByObjects = std::move(setup.notCompleted);
  completedChunksCount = setup.completedCount;
  vipChunkByObject = setup.vipChunkByObject;
  *levelProgress = setup.progress;
  const bool hasVip = static_cast<bool>(vipChunkByObject.chunkPrefab);
  // Set before the mechanic is chosen, because CalculateCurrentMechanicForLevel reads it: a
  // sorting location with nothing but its golden part left gets Tap instead of Sorting.
  if (hasVip) *isGoldenPack = notCompletedChunksByObjects.empty();

  if (mixedMechanicsInLevelInfo.isMixedMechanicsInChunkAvailable) {
    CalculateMechanicForChunk(locationChunk);
  } else {
    CalculateCurrentMechanicForLevel();
  }

  if (*isSortingLocation && randomPartsBox) {
    if (*isGoldenPack) {
      randomPartsBox->object->SetActive(false);
      // The two minus signs cancel, so this moves the location forward. It undoes the shift from
      // CalculateCurrentMechanicForLevel: with a distance of 2 the location went back by 2 and now
      // returns to where it stood.
      locationChunk->object->Translate(-locationChunk->object->Forward() *
                                       -distanceZToMoveLocationInSortLevel);
      partsPacks.push_back(Instantiate(goldPartsBoxPrefab, object));
    } else {
      // One box serves all the ordinary parts, so partsPacks has a single entry here however long
      // the queue is.
      partsPacks.push_back(randomPartsBox);
    }
  } else {
    // Packets are made in the queue's order, so the front packet goes with the front part.
    for (const ChunkByObject& part : notCompletedChunksByObjects) {
      partsPacks.push_back(
          baseVarnockLevelMechanics->CreatePacketByChunk(part.chunkPrefab, object));
    }
    // A box replay gets this packet only when the golden part itself is replayed. It is added last
    // and so reaches the front after the ordinary packets are gone.
    if (hasVip && vipPacketPrefab && (!isBoxReplay || isGoldenPartReplay)) {
      partsPacks.push_back(Instantiate(vipPacketPrefab, object));
      // A replayed golden part is built straight from its box, not offered.
      *isGoldenPack = notCompletedChunksByObjects.empty() && !isGoldenPartReplay;
    }
  }
  // The loops below use each pack without a check, so empty references have to go first.
  std::erase_if(partsPacks, [](const Ref<PartsPack>& pack) { return !pack; });

  if (AbTestController::IsStickerAvailable && stickerMechanicControllerPrefab) {
    currentStickerMechanicController = Instantiate(stickerMechanicControllerPrefab, object);
    if (StickerMechanicController::IsStickerAvailableOnLocationChunk(*locationChunk)) {
      // On a first opening the cards are hidden in the box anyway, so their setup can wait.
      // Otherwise it has to happen now: the scattering below looks at isStickerSetUp and would
      // pass the cards over.
      if (isChunkCollectedFirstTime) {
        tween::After(FIX_DELAY_FOR_UI_EVENT, this, [this] { SetupStickers(); });
      } else {
        SetupStickers();
      }
    }
  }

  if (boxMeshObject) boxMeshObject->SetActive(false);
  if (randomPartsBox) randomPartsBox->object->SetActive(false);
  if (const Ref<ShelfManager> shelves = Scenes::Find<ShelfManager>()) {
    shelves->CreateCurrentShelf(ProgressManager::LastCompletedLevel());
  }

  // The packs of an unopened location stay hidden until its box is cut. In the Prepare state the
  // button is not offered yet; RankUi_OnRankFilled does that once the rank bar has filled.
  if (isChunkCollectedFirstTime) {
    for (const Ref<PartsPack>& pack : partsPacks) pack->object->SetActive(false);
    if (currentLevelState != LevelState::Prepare) {
      SetCurrentLevelState(LevelState::Shelf);
      OnNeedShowStartOpenBoxButton();
    }
  } else {
    SetCurrentLevelState(LevelState::ChoosePacket);
    if (boxOpenModule) boxOpenModule->object->SetActive(false);
    // The sorting box keeps its place and is merely shown, while loose packets and sticker cards
    // are strewn over the table.
    if (*isSortingLocation) {
      if (!partsPacks.empty()) partsPacks.front()->object->SetActive(true);
    } else {
      for (const Ref<PartsPack>& pack : partsPacks) ScatterOnTable(*pack->object);
      if (isStickerSetUp) {
        for (const Ref<StickerPack>& pack :
             currentStickerMechanicController->CurrentStickerPacks()) {
          ScatterOnTable(*pack->object);
        }
      }
    }
    OnNeedShowBuildButton();
  }

  OnInitialized(locationChunk->IsFirstTime() && AbTestController::IsShelfAvailable);
  // Runs after the scattering, since it moves the front pack away from where it lies; the other
  // way round the pack would be thrown back among the rest.
  if (*isGoldenPack && !isGoldReplay) PrepareGoldenPacket();
  // The replay's box waits for the collection to bring it to the table.
  if (isReplay) isChunkCollectedFirstTime = false;
}

void Level::ScatterOnTable(SceneObject& target) const {
  Random& random = Random::Shared();
  target.SetEulerAngles(Extensions::RandomAngle());
  const Vec3 centre = placeForPackets ? placeForPackets->Position() : Vec3();
  // packetsCube holds half sizes: an x of 0.5 spreads the packs from -0.5 to 0.5 around the
  // centre, 1 unit in all.
  target.SetPosition(centre + Vec3(random.Float(-packetsCube.x, packetsCube.x),
                                   random.Float(-packetsCube.y, packetsCube.y),
                                   random.Float(-packetsCube.z, packetsCube.z)));
}

// Three sources are tried in order, and the first that applies decides for the whole level:
// sorting, when it is switched on and the location allows it, then the mixed sequence, then the
// plain switch between Instruction and Tap.
void Level::CalculateCurrentMechanicForLevel() {
  *isSortingLocation = false;
  completedSortingLevelIndexes = SplitAt(CompletedSortingLevelCount(), ';');
  // An empty store splits into one empty entry, which would otherwise count as a completed sorting
  // level below. A stored "3;7;" ends up as "3" and "7".
  if (!completedSortingLevelIndexes.empty() && completedSortingLevelIndexes.front().empty()) {
    completedSortingLevelIndexes.erase(completedSortingLevelIndexes.begin());
  }
  // The text ends with ";", which leaves an empty entry last.
  std::erase(completedSortingLevelIndexes, std::string());

  if (AbTestController::IsSortingEnabled() && locationChunk->CanBeSorted()) {
    *isSortingLocation = true;
    *currentMechanic = *isGoldenPack ? MechanicType::Tap : MechanicType::Sorting;
    // Moves the location back along its forward axis. CompleteChuck moves it forward by the same
    // distance after the last ordinary part, so the two must keep using the same value.
    locationChunk->object->Translate(-locationChunk->object->Forward() *
                                     distanceZToMoveLocationInSortLevel);
    return;
  }
  if (AbTestController::IsMixedMechanicAvailable()) {
    // Three numbers: which mechanic begins (0 for Tap, 1 for Instruction), the length of a Tap run
    // and the length of an Instruction run. With "0;3;2" and no sorting levels done, last = 0 to 2
    // gives Tap, 3 and 4 give Instruction, and 5 starts Tap again. Without exactly three entries
    // the sequence is ignored.
    const std::vector<std::string> entries = SplitAt(debugMixedMechanicSequence, ';');
    const int first = entries.size() == 3 ? ToInt(entries[0]) : -1;
    if (first == 0 || first == 1) {
      const int runs[] = {ToInt(entries[1]), ToInt(entries[2])};
      const int last = ProgressManager::LastCompletedLevel();
      // Completed sorting levels lengthen the first run, because they used none of it: a run of 3
      // with 2 sorting levels done ends at 5.
      int boundary = runs[first] + static_cast<int>(completedSortingLevelIndexes.size());
      bool isTap = first == 0;
      // A run of no length would never move the boundary on.
      while (last >= boundary && (runs[0] > 0 || runs[1] > 0)) {
        // Adds the length of the run that comes next, so the choice has to be made before isTap
        // flips.
        boundary += isTap ? runs[1] : runs[0];
        isTap = !isTap;
      }
      *currentMechanic = isTap ? MechanicType::Tap : MechanicType::Instruction;
      return;
    }
  }
  *currentMechanic =
      AbTestController::IsInstructionLevel() ? MechanicType::Instruction : MechanicType::Tap;
}

void Level::CalculateMechanicForChunk(Ref<LocationChunk> location) {
  const std::vector<bool>& completed = location->GetSavedLocationInfo().isCompletedChunks;
  const auto firstOpen = std::ranges::find(completed, false);
  // The first open part decides; when none is open the index falls back to 0, the first group.
  const int index =
      firstOpen == completed.end() ? 0 : static_cast<int>(firstOpen - completed.begin());
  *isSortingLocation = false;
  const int per = mixedMechanicsInLevelInfo.chunksForMechanic;
  // With 2 parts per mechanic and isFirstPlaceMechanic set, parts 0 and 1 are group 0 and get Tap,
  // parts 2 and 3 are group 1 and get Instruction, and part 4 is back to Tap. A length of 0 puts
  // all parts in group 0 and avoids a division by zero.
  const int group = per == 0 ? 0 : index / per;
  const bool isTapGroup = (group % 2 == 0) == mixedMechanicsInLevelInfo.isFirstPlaceMechanic;
  *currentMechanic = isTapGroup ? MechanicType::Tap : MechanicType::Instruction;
}

void Level::AddRankStep() {
  RankManager::Instance()->AddRank(-1);
  // Initialize loops until nothing is owed, so the count has to fall here or that loop would not
  // end. It stops at 0 when a step is added that was not owed.
  Store::SetInt(OWED_RANK_STEPS_KEY, std::max(0, OwedRankSteps() - 1));
}

void Level::MenuWindow_OnBuildButtonClicked() {
  // One part at a time: the button means nothing while a part is built or connected.
  if (!locationChunk || currentLevelState == LevelState::Playing ||
      currentLevelState == LevelState::SetChunk) {
    return;
  }
  // Ordinary parts come first; the golden one is built once their queue is empty. With neither
  // left the press does nothing.
  if (!notCompletedChunksByObjects.empty()) {
    CreateNewChunk(notCompletedChunksByObjects.front());
  } else if (vipChunkByObject.chunkPrefab) {
    CreateNewChunk(vipChunkByObject);
  }
}

// Makes the part's chunk and a fresh controller for its mechanic, and opens a new start and end
// round. The subscription to OnChunkCollected is what later leads to CompleteChuck. The state
// becomes Playing first, so that another press of the build button is ignored.
void Level::CreateNewChunk(const ChunkByObject& part) {
  SetCurrentLevelState(LevelState::Playing);
  // Kept in a member because CompleteChuck books the part by it and recognises the golden part by
  // comparing it.
  currentChunkPrefab = part.chunkPrefab;
  const std::vector<Ref<Chunk>> chunks = miniLevelByChunkGenerator->GenerateChunks<Chunk>(
      {currentChunkPrefab}, levelInfoByType->ChunkPositionInGeneratorFunc(), false, false);
  currentChunk = chunks.empty() ? Ref<Chunk>() : chunks.front();
  if (!currentChunk) {
    LogWarning("the part {} is no chunk", currentChunkPrefab.Path());
    return;
  }
  currentChunk->Generate();
  LogInfo("CurrentMechanic == {}, currentChunk.IsInstruction = {}", EnumName(*currentMechanic),
          currentChunk->isInstruction ? "True" : "False");
  // The part's own flag replaces the mechanic chosen in Initialize, except while the big-level
  // screen is active, where the earlier choice stands.
  if (!WindowManager::Instance()->IsWindowActive(WindowType::BigLevelScreen)) {
    *currentMechanic = currentChunk->isInstruction ? MechanicType::Instruction : MechanicType::Tap;
  }

  // The type is asked of the prefab, before an instance exists; unset entries are skipped and the
  // first match wins.
  const auto prefab = std::ranges::find_if(mechanicsPrefabs, [](const Template<BaseController>& t) {
    return t && t->GetMechanicType() == *currentMechanic;
  });
  if (prefab == mechanicsPrefabs.end()) {
    LogWarning("the level has no mechanic of type {}", EnumName(*currentMechanic));
    return;
  }
  if (chestController) chestController->SetUp(locationChunk, completedChunksCount);
  currentController = Instantiate(*prefab, object);
  // There may be no pack left, in which case the controller is given an empty reference.
  const Ref<PartsPack> pack = partsPacks.empty() ? Ref<PartsPack>() : partsPacks.front();
  currentController->Initialize(currentChunk, pack);
  currentController->SetKey(chestController ? chestController->KeyPrefab() : Template<Key>());
  if (pack) {
    pack->DisableShineEffect();
    pack->StopPreviewAnimation();
  }

  // Each part is a round of its own: the previous part's EndLevel left both guards set, and
  // without this StartLevel would return at once.
  ResetLevel();
  StartLevel(true, isFirstStart && !*CollectionManager::IsPlayingCollectionBox);
  isFirstStart = false;
  currentController->OnChunkCollected.Subscribe(this, &Level::BaseController_OnChunkCollected);
  // Counted from 1: with 2 parts done the next is number 3. An empty queue, as when the golden
  // part is built, gives 0.
  const int partNumber = notCompletedChunksByObjects.empty() ? 0 : completedChunksCount + 1;
  ZavuAdsManager::OnLevelStart(kGameMode, ProgressManager::LastCompletedLevel() + 1, partNumber);
}

// May run some time after Initialize, through its delayed call, so it checks again that the
// controller and the location are there. isStickerSetUp goes up last, since other methods take it
// to mean that the packs exist.
void Level::SetupStickers() {
  if (!currentStickerMechanicController || !locationChunk) return;
  currentStickerMechanicController->Initialize(locationChunk);
  currentStickerMechanicController->EnableRigidbody(-1);
  if (boxOpenModule) {
    boxOpenModule->SetStickerPack(currentStickerMechanicController->CurrentStickerPacks());
  }
  // A new location's cards are in its box with the packets until it is cut open.
  if (isChunkCollectedFirstTime) {
    for (const Ref<StickerPack>& pack : currentStickerMechanicController->CurrentStickerPacks()) {
      pack->object->SetActive(false);
    }
  }
  StickerMechanicController::OnComplete.Subscribe(this,
                                                  &Level::StickerMechanicController_OnComplete);
  StickerMechanicController::OnHidden.Subscribe(this, &Level::StickerMechanicController_OnHidden);
  isStickerSetUp = true;
}

// A part without stickers is booked at once. Otherwise the booking waits until the sticker
// mechanic reports that it is complete, and StickerMechanicController_OnComplete does it.
void Level::BaseController_OnChunkCollected() {
  if (!AbTestController::IsStickerAvailable || !currentChunk || !currentChunk->isStickerAvailable ||
      !currentStickerMechanicController || !isStickerSetUp) {
    CompleteChuck();
    return;
  }
  // The stickers' landing casts find the pieces, which stop nothing while they are triggers.
  for (const Ref<ObjectPart>& piece : currentChunk->GetObjectModel()->AllObjectParts()) {
    if (!piece) continue;
    piece->SetColliderToTrigger();
    piece->EnableCollider();
  }
  currentStickerMechanicController->DisableRigidbody();
  currentStickerMechanicController->Show();
}

void Level::StickerMechanicController_OnComplete() { CompleteChuck(); }

void Level::StickerMechanicController_OnHidden() {
  if (!currentStickerMechanicController) return;
  // While any part is left, the golden one included, the cards go back on the table for it. After
  // that the controller is destroyed and its reference cleared, which the checks in the other
  // sticker methods depend on.
  if (!notCompletedChunksByObjects.empty() || vipChunkByObject.chunkPrefab) {
    if (const Ref<StickerPack> pack = currentStickerMechanicController->CurrentStickerPack()) {
      ScatterOnTable(*pack->object);
    }
    currentStickerMechanicController->EnableRigidbody(-1);
    return;
  }
  Destroy(currentStickerMechanicController->object);
  currentStickerMechanicController = nullptr;
}

// Books the finished part: reports it, drops its controller, records it in the location, takes
// part and pack off their queues, ends the round and starts the move that connects it. What
// follows, the next part or the exit, is settled here but carried out when that move is over.
void Level::CompleteChuck() {
  // Worked out before the queue is shortened and the count raised, so that it equals the number
  // CreateNewChunk reported at the start of this part.
  const int partNumber = notCompletedChunksByObjects.empty() ? 0 : completedChunksCount + 1;
  ZavuAdsManager::OnLevelClear(kGameMode, ProgressManager::LastCompletedLevel() + 1, partNumber);

  if (currentController) {
    // Unsubscribed before the controller is destroyed, so that a late event from it cannot book
    // the same part twice.
    currentController->OnChunkCollected.Unsubscribe(this);
    Destroy(currentController->object);
    currentController = nullptr;
  }
  // A key left among the pieces goes with the chunk, but is no piece of the finished model.
  if (currentChunk && currentChunk->GetObjectModel()) {
    ChestController::RemoveKeysFromModel(*currentChunk->GetObjectModel());
  }
  // Only an ordinary part adds the returned share to the level's progress; for the golden one the
  // call just records it.
  const float addedProgress = locationChunk->MiniChunkCompleted(currentChunkPrefab);

  const bool hasVip = static_cast<bool>(vipChunkByObject.chunkPrefab);
  const bool isVip = hasVip && currentChunkPrefab == vipChunkByObject.chunkPrefab;
  bool isReplayedVip = false;
  if (isVip) {
    // A replayed box credits the level selected in the collection, otherwise the one in progress:
    // with 7 levels completed that is 8.
    const int levelNumber = *CollectionManager::IsPlayingCollectionBox
                                ? CollectionManager::GetSelectedLevelNumber()
                                : ProgressManager::LastCompletedLevel() + 1;
    // In a replay the golden part is counted like an ordinary one, and isReplayedVip keeps it from
    // being offered again below.
    if (*CollectionManager::IsPlayingGoldPacket ||
        *CollectionManager::IsReplayingLocationWithAlreadyReceivedGoldenPacket) {
      if (!notCompletedChunksByObjects.empty()) {
        notCompletedChunksByObjects.erase(notCompletedChunksByObjects.begin());
      }
      ++completedChunksCount;
      isReplayedVip = true;
    }
    LocationChunkHelper::VipPacketCompleted(levelNumber);
  } else {
    *levelProgress += addedProgress;
    if (!notCompletedChunksByObjects.empty()) {
      notCompletedChunksByObjects.erase(notCompletedChunksByObjects.begin());
    }
    ++completedChunksCount;
  }
  // Has to be read before EndLevel, which clears isGoldenPack. With the last ordinary part just
  // booked and a golden one waiting this is true; with the golden part itself just built it is
  // false.
  const bool isNextChunk =
      !*isGoldenPack && (!notCompletedChunksByObjects.empty() || (hasVip && !isReplayedVip));
  // The golden part finishes the location by itself; without one the last ordinary part does. This
  // decides whether EndLevel pays for the level or treats the part as one of several.
  const bool isLocationDone = isVip || (notCompletedChunksByObjects.empty() && !hasVip);

  if (*isSortingLocation && !partsPacks.empty()) {
    const Ref<RandomPartsBox> box = partsPacks.front().As<RandomPartsBox>();
    // The same box serves the next part, so it is reset here and removed only after the last
    // ordinary part.
    if (box) box->Reset();
    if (IsLastPack()) {
      partsPacks.front()->object->SetActive(false);
      partsPacks.erase(partsPacks.begin());
      if (!*isGoldenPack) {
        // Takes back the shift made when sorting was chosen. With isGoldenPack set that was done
        // earlier, and a second move would push the location past its place.
        locationChunk->object->Translate(locationChunk->object->Forward() *
                                         distanceZToMoveLocationInSortLevel);
        if (isNextChunk) {
          partsPacks.push_back(Instantiate(goldPartsBoxPrefab, object));
          *currentMechanic = MechanicType::Tap;
        }
      }
    }
  } else if (!partsPacks.empty()) {
    // Each part has a packet of its own here, dropped together with the part so that both fronts
    // still match.
    Destroy(partsPacks.front()->object);
    partsPacks.erase(partsPacks.begin());
  }

  WindowManager::Instance()->Hide(WindowType::GameScreen);
  EndLevel(true, AbTestController::CoinsAmountOnWin, !isLocationDone,
           !*CollectionManager::IsPlayingCollectionBox);
  if (notCompletedChunksByObjects.empty() && (!hasVip || isVip)) locationChunk->ClearSavedInfo();

  // isNextChunk is captured by value, because by the time the part is connected isGoldenPack,
  // which it was worked out from, has already been cleared by EndLevel.
  MoveModelToNormalPosition({this, [this, isNextChunk] {
                               if (!isNextChunk) {
                                 ExitLevel(true, true);
                                 return;
                               }
                               AfterConnect();
                             }});
  if (mixedMechanicsInLevelInfo.isMixedMechanicsInChunkAvailable) {
    CalculateMechanicForChunk(locationChunk);
  }
}

void Level::MoveModelToNormalPosition(Action callback) {
  Action connected = std::move(callback);
  // BuildReady is appended to the caller's callback, so a single signal runs both. It returns the
  // state to ChoosePacket from SetChunk, during which the build button is ignored.
  connected += Action{this, &Level::BuildReady};
  baseVarnockLevelMechanics->StartConnectMechanic(
      connected, locationChunk, currentChunkPrefab, currentChunk,
      {this, [this] { SetCurrentLevelState(LevelState::SetChunk); }});
}

void Level::AfterConnect() {
  const bool isOnlyVipLeft =
      notCompletedChunksByObjects.empty() && static_cast<bool>(vipChunkByObject.chunkPrefab);
  *isGoldenPack = isOnlyVipLeft;
  if (isOnlyVipLeft) {
    // With the camera still on its way, the packet's move is put off until the camera has been
    // placed.
    if (CameraController::IsCameraPlaced()) {
      PrepareGoldenPacket();
    } else {
      CameraController::AddCameraPlacedCallback({this, &Level::PrepareGoldenPacket});
    }
  }
  WindowManager::Instance()->ShowWindow(WindowType::MenuScreen);
}

void Level::BuildReady() {
  OnNeedShowBuildButton();
  // The chest room is tried only while ordinary parts remain, so it does not come before the
  // golden part or after the last one.
  if (chestController && !notCompletedChunksByObjects.empty()) chestController->TryShowChestRoom();
  SetCurrentLevelState(LevelState::ChoosePacket);
}

void Level::PrepareGoldenPacket() {
  if (partsPacks.empty()) return;
  const Ref<PartsPack> pack = partsPacks.front();
  const Location& target = *isSortingLocation ? prepareGoldBoxLocation : prepareGoldPacketLocation;
  // Physics goes off before the move starts, or the packet's body would work against it.
  if (const Ref<Packet> packet = pack.As<Packet>()) packet->DisableRigidbody();
  // Shine and preview begin on arrival. CreateNewChunk stops both when the pack is used.
  ApplyLocation(target, pack->object, showGoldPacketLocation, moveGoldPacketId,
                {pack, [pack] {
                   pack->EnableShineEffect();
                   pack->StartPreviewAnimation();
                 }});
}

void Level::MenuWindow_OnGoldenPacketButtonClicked(bool isAccept) { BonusChunkShowed(isAccept); }

// Accepting builds the golden part like any other; refusing finishes the level without it.
void Level::BonusChunkShowed(bool isAccept) {
  // The pack may still be on its way to its show place. That move has to end before the controller
  // or the hiding move below takes the pack over.
  tween::Kill(moveGoldPacketId);
  if (isAccept) {
    CreateNewChunk(vipChunkByObject);
    return;
  }
  if (!partsPacks.empty()) {
    const Ref<SceneObject> packet = partsPacks.front()->object;
    hideGoldPacketLocation.Setup(
        tween::MoveY(packet, packet->Position().y + Y_OFFSET_FOR_HIDE_GOLDEN_PACKET,
                     hideGoldPacketLocation.duration),
        moveGoldPacketId);
    partsPacks.erase(partsPacks.begin());
  }
  WindowManager::Instance()->Hide(WindowType::MenuScreen);
  // The last ordinary part ended its round as a part of the level, which pays nothing. A further
  // round, started without its event, lets EndLevel run once more for the whole level and book the
  // reward; without the reset both calls would be refused.
  ResetLevel();
  StartLevel(false, true);
  EndLevel(true, AbTestController::CoinsAmountOnWin, false,
           !*CollectionManager::IsPlayingCollectionBox);
  locationChunk->ClearSavedInfo();
  locationChunk->StartRotate();
  ExitLevel(true, true);
}

void Level::EndLevel(bool isSuccess, int coinsCount, bool isPartOfLevel,
                     bool isNeedInvokeVelnorEvent) {
  // Read before the base call, which sets the ended flag; afterwards it would be false and no
  // reward would be recorded. A second end of the same round finds it false too and so does not
  // pay again.
  const bool isReported = IsLevelStarted() && !IsLevelEnded();
  if (!isPartOfLevel && locationChunk) locationChunk->ClearSavedInfo();
  if (*isSortingLocation && !isPartOfLevel) {
    const std::string number = std::to_string(ProgressManager::LastCompletedLevel() + 1);
    // A number is stored once: "3;7;" becomes "3;7;8;" and stays so if level 8 ends again.
    // CalculateCurrentMechanicForLevel counts these entries, so a duplicate would shift its runs.
    if (std::ranges::find(completedSortingLevelIndexes, number) ==
        completedSortingLevelIndexes.end()) {
      Store::SetString(COMPLETED_SORTING_LEVEL_COUNT, CompletedSortingLevelCount() + number + ";");
      completedSortingLevelIndexes.push_back(number);
    }
  }
  if (isReported && isSuccess && !isPartOfLevel) {
    // Owed until paid: the win window lowers the amount as its coins arrive, and the next start
    // pays what is left, so quitting anywhere neither loses nor repeats the reward.
    ExitView::SetNeedToAddCoinIfExitWithoutClickClaim(true);
    // Adds to what is still unpaid: 20 left over and 50 won make 70.
    ExitView::SetCoinNumIfExitWithoutClickClaim(ExitView::CoinNumIfExitWithoutClickClaim() +
                                                coinsCount);
    // A replay moves no rank: the level built after it adds none.
    if (!IsReplay()) Store::SetInt(OWED_RANK_STEPS_KEY, OwedRankSteps() + 1);
  }
  // The base announces the end only now, so what is owed is already stored when listeners act on
  // it.
  BaseLevel::EndLevel(isSuccess, coinsCount, isPartOfLevel, isNeedInvokeVelnorEvent);
  *isGoldenPack = false;
}

// The base raises its event only after a start and an end, while the steps here run on every call,
// so call this once the level has ended. It also leaves the location behind for the next level,
// which puts it on the shelf.
void Level::ExitLevel(bool isNeedShowEndWindow, bool isWithDelay) {
  BaseLevel::ExitLevel(isNeedShowEndWindow, isWithDelay);
  StartRotation();
  if (AbTestController::IsLevelAnimationEnabled && locationChunk->IsAnimationAvailable() &&
      locationChunk->IsAnimationUnlocked()) {
    locationChunk->ToggleAnimation(true);
  }
  winEffectGenerationInfo.CreateAndPlayEffect();
  *previousLocation = locationChunk;
  // Kept apart from previousLocation, which the next Initialize clears:
  // MenuWindow_OnStartOpenBoxButtonClicked still needs the model to switch its animation off.
  lastLocationChunkWithAnimation = locationChunk;
  if (IsReplay()) locationChunk->TryEnableVipChunkAgain();
  OnLevelCompleted();
}

void Level::StartRotation() {
  locationChunk->StartRotate();
  DragController::OnDragBegin.Subscribe(this, &Level::DragController_OnDragBegin);
}

void Level::DragController_OnDragBegin(Vec2 position) {
  (void)position;
  // One drag is enough to end the model's own turning and hand it to rotateController, so the
  // handler removes itself until StartRotation subscribes it again.
  DragController::OnDragBegin.Unsubscribe(this);
  if (!locationChunk) return;
  locationChunk->StopRotate();
  if (rotateController) {
    rotateController->SelectObject(locationChunk->object, locationChunk->OffsetForRotation());
  }
}

void Level::MenuWindow_OnStartOpenBoxButtonClicked() {
  if (!locationChunk || !locationChunk->IsFirstTime() || currentLevelState != LevelState::Shelf) {
    return;
  }
  // Leaving the Shelf state makes a second press return at the check above.
  SetCurrentLevelState(LevelState::FlyingFromShelfToShelfModel);
  if (lastLocationChunkWithAnimation) lastLocationChunkWithAnimation->AnimationEnabled(false);
  lastLocationChunkWithAnimation = nullptr;
  isChunkCollectedFirstTime = false;
}

// The same event means a different step in each state: Prepare leads to the rank bar, by way of
// MoveShelfInRoom when a new shelf begins, and FlyingFromShelfToShelfModel sends the box to the
// table. In other states it is ignored.
void Level::CameraController_OnCameraPlaced() {
  const Ref<ShelfManager> shelves = StandingShelves();
  if (currentLevelState == LevelState::Prepare) {
    AddRankStep();
    if (shelves && shelves->IsNextNewShelf()) {
      shelves->CreatePreviousShelves(ProgressManager::LastCompletedLevel() - 1, false);
      shelves->SetCurrentShelfToShelfRoom();
      shelves->DisableBoxesInCurrentShelf();
      SetCurrentLevelState(LevelState::MoveShelfInRoom);
    } else {
      SetCurrentLevelState(LevelState::RankAnimation);
    }
  } else if (currentLevelState == LevelState::MoveShelfInRoom) {
    SetCurrentLevelState(LevelState::RankAnimation);
    if (!shelves) return;
    shelves->DestroyPreviousShelves();
    // Held back until RankUi_OnRankFilled runs it, so the box shows itself after the rank bar has
    // filled.
    rankFilledAction = {shelves, [shelves] { shelves->ShowAnimatedBoxForCurrentShelf(); }};
  } else if (currentLevelState == LevelState::FlyingFromShelfToShelfModel) {
    Sequence(this)
        .AppendInterval(delayForTransformBoxOnTable)
        .AppendCallback(
            {this, [this] { MoveBoxToTable(ShelfManager::Instance()->GetShelBoxTransform()); }})
        .SetId(this);
  }
}

void Level::RankUi_OnRankFilled() {
  const Action action = std::move(rankFilledAction);
  // Emptied before the action runs, so the next fill does not repeat it.
  rankFilledAction = {};
  action();
  SetCurrentLevelState(LevelState::Shelf);
  OnNeedShowStartOpenBoxButton();
}

// Four moves, each begun when the one before completes: along z by zOffsetForBox, then aside and
// to tableHeight, then to a point above the table while turning and scaling, and at last down onto
// it. The sorting box, when there is one, gives the place and angles instead of boxPosition and
// boxEulerAngles.
void Level::MoveBoxToTable(Ref<SceneObject> shelfBox) {
  const bool isSorting = *isSortingLocation && randomPartsBox;
  const Vec3 tablePosition = isSorting ? randomPartsBox->object->Position() : boxPosition;
  const Vec3 tableAngles = isSorting ? randomPartsBox->object->EulerAngles() : boxEulerAngles;
  // The local pose is remembered because the sorting branch puts the box back on its shelf at the
  // end.
  const Vec3 shelfPosition = shelfBox->LocalPosition();
  const Vec3 shelfAngles = shelfBox->LocalEulerAngles();
  const Vec3 shelfScale = shelfBox->LocalScale();
  // Gives the local scale at which the world scale is 1: a local 0.5 seen as 0.25 in the world
  // means a parent of 0.5, and 0.5 / 0.25 = 2 cancels it. Only x is used, which takes the scale to
  // be even on all axes.
  const Location raised{tablePosition + kUp * yOffsetForBox, tableAngles,
                        Vec3(shelfScale.x / shelfBox->WorldScale().x)};

  SetCurrentLevelState(LevelState::BoxOnTable);
  const Vec3 start = shelfBox->Position();
  zTransformBoxAnimationInfo
      .Setup(tween::MoveZ(shelfBox, start.z - zOffsetForBox, zTransformBoxAnimationInfo.duration),
             transformBoxId)
      .OnComplete(
          {this, [=, this] {
             // Read after the first move has finished, so that the next one keeps the z it
             // reached.
             const Vec3 at = shelfBox->Position();
             yTransformBoxAfterZAnimationInfo
                 .Setup(tween::Move(shelfBox, {at.x + xOffsetToMoveUp, tableHeight, at.z},
                                    yTransformBoxAfterZAnimationInfo.duration),
                        transformBoxId)
                 .OnComplete(
                     {this, [=, this] {
                        ApplyLocation(
                            raised, shelfBox, transformBoxToTableAnimationInfo, transformBoxId,
                            {this, [=, this] {
                               // Ends yOffsetForBox lower than the raised point, straight below
                               // it.
                               yTransformBoxAnimationInfo
                                   .Setup(tween::Move(shelfBox, tablePosition,
                                                      yTransformBoxAnimationInfo.duration),
                                          transformBoxId)
                                   .OnComplete({this, [=, this] {
                                                  // A replay's box was made for it alone.
                                                  const bool isReplayBox =
                                                      *CollectionManager::IsPlayingCollectionBox;
                                                  // Nothing is cut here: the sorting box appears where
                                                  // the shelf's box landed, and the OpenBox state is
                                                  // skipped. The shelf's box goes back to its
                                                  // remembered pose, unless it was a replay's.
                                                  if (isSorting) {
                                                    locationChunk->BoxOpened();
                                                    OnNeedShowBuildButton();
                                                    randomPartsBox->object->SetActive(true);
                                                    shelfBox->SetLocalPosition(shelfPosition);
                                                    shelfBox->SetLocalEulerAngles(shelfAngles);
                                                    shelfBox->SetLocalScale(shelfScale);
                                                    if (isReplayBox) Destroy(shelfBox);
                                                    return;
                                                  }
                                                  if (boxOpenModule) {
                                                    boxOpenModule->StartOpen(
                                                        partsPacks, {this, [this] {
                                                                       locationChunk->BoxOpened();
                                                                       OnNeedShowBuildButton();
                                                                     }});
                                                  }
                                                  // BoxOpenModule_OnBoxOpened goes on to ChoosePacket
                                                  // only from this state.
                                                  SetCurrentLevelState(LevelState::OpenBox);
                                                  if (boxMeshObject) boxMeshObject->SetActive(true);
                                                  if (isReplayBox) {
                                                    Destroy(shelfBox);
                                                  } else {
                                                    // This box still belongs to the shelf, so it is
                                                    // hidden and not destroyed.
                                                    shelfBox->SetActive(false);
                                                  }
                                                }});
                             }});
                      }});
           }});
}

void Level::BoxOpenModule_OnBoxOpened() {
  if (currentLevelState == LevelState::OpenBox) SetCurrentLevelState(LevelState::ChoosePacket);
}

void Level::MenuWindow_OnEpicLevelButtonClicked() { CreateBigLevels(-1); }

void Level::BigLevelPiarWindow_OnNeedGoToBigLevel(int bigLevelIndex) {
  CreateBigLevels(bigLevelIndex);
}

void Level::CreateBigLevels(int bigLevelIndex) {
  OnNeedCreateBigLevel(isChunkCollectedFirstTime, bigLevelIndex);
}

// Closing the chest either gives the build button back or leads on to what the chest held, a
// figure or a big level, with the details taken from chestController.
void Level::ChestWindow_OnClosed(bool isNeedBigLevels, PacketType type) {
  if (!isNeedBigLevels) {
    OnNeedShowBuildButton();
  } else if (type == PacketType::Minifigure && chestController) {
    OnNeedCreateMinifigure(chestController->MinifigureSeriesNumber(),
                           chestController->MinifigureKey());
  } else if (type == PacketType::BigLevel && chestController) {
    CreateBigLevels(chestController->BigLevelIndex());
  }
}

void Level::GameWindow_OnHomePressed() {
  // The big-level mode answers the home button itself.
  if (BigLevelController::IsBigLevelInitialized()) return;
  // At once, so that a piece already on its way cannot finish a part of the location going now.
  if (currentController) {
    currentController->OnChunkCollected.Unsubscribe(this);
    currentController->Stop();
  }
  // The old location goes before the level manager builds the level anew.
  DestroyLocationChunk();
  LevelManager::Instance()->DestroyAndCreateLevel(false, true);
}

// A box chosen in the collection takes the same way to the table as one from the shelf; with none
// selected nothing moves.
void Level::MoveCollectionItemToTable() {
  const Ref<ShelfBox> box = *CollectionManager::SelectedLevelBox;
  if (!box) return;
  isChunkCollectedFirstTime = false;
  MoveBoxToTable(box->object);
}

void Level::DestroyLocationChunk() {
  if (locationChunk) Destroy(locationChunk->object);
}

REGISTER_COMPONENT(Level);

}  // namespace toyshelf
