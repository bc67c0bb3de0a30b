/*
 * Maps levels to places on shelves and stands the shelves up: the current one at once, the earlier
 * ones as the camera comes to see them. `GetNeededShelvesCount` and `StartIndexOfShelf` do the
 * level arithmetic that the building methods rest on. `CreatePreviousShelves` only plans a row of
 * shelves and tiles; `BuildWhatIsInView`, run on each late update, and `GetShelf` build from that
 * plan later. A current shelf has to exist before the row is planned, since the row is measured
 * from its border. `DestroyPreviousShelves` clears the plan together with what was built from it.
 */
#include "collection/shelves/shelf_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "collection/collection/collection_manager.h"
#include "collection/shelves/shelf.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "level/generation/generator.h"
#include "level/generation/generator_helper.h"
#include "level/model/object_part.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {

void ShelfManager::Describe(Fields& fields) {
  fields("delayForCreateEnvironment", delayForCreateEnvironment);
  fields("moveShelfToRoomYOffset", moveShelfToRoomYOffset);
  fields("raiseShelfAnimationInfo", raiseShelfAnimationInfo);
  fields("moveShelfAnimationInfo", moveShelfAnimationInfo);
  fields("lowerShelfAnimationInfo", lowerShelfAnimationInfo);
  fields("xDistanceBetweenShelves", xDistanceBetweenShelves)("collectionStartGap",
                                                             collectionStartGap);
  fields("currentShelfTransform", currentShelfTransform);
  fields("previousShelvesStartTransform", previousShelvesStartTransform);
  fields("transformLocationToShelfAnimationInfo", transformLocationToShelfAnimationInfo);
  fields("zOffsetToPlaceLocationInShelf", zOffsetToPlaceLocationInShelf);
  fields("yOffsetToPlaceLocationInShelf", yOffsetToPlaceLocationInShelf);
  fields("zPlaceLocationInShelfAnimationInfo", zPlaceLocationInShelfAnimationInfo);
  fields("finalPlaceLocationInShelAnimationInfo", finalPlaceLocationInShelAnimationInfo);
  fields("shelfPrefabs", shelfPrefabs)("shelParent", shelParent);
  fields("_roomParent", _roomParent)("_roomTile", _roomTile);
  fields("testPregeneratedShelves", testPregeneratedShelves);
}

// The room move's callbacks hold `this`, so tweens left running would call into a destroyed
// manager.
void ShelfManager::OnDestroy() { tween::Kill(this); }

// Prepares the templates of the shelf that `CreateCurrentShelf` would pick for the last completed
// level, found by the same count minus 1.
void ShelfManager::OnPrepare(SceneObject& scene) {
  const std::vector<Ref<LevelManager>> levels =
      scene.GetAllInChildren<LevelManager>(Inactive::Include);
  if (levels.empty() || !levels.front()->GetGenerator() || shelfPrefabs.empty()) return;
  const std::vector<std::string> paths =
      LevelPaths(levels.front()->GetGenerator()->ForeseenPaths());
  const int shelf = GetNeededShelvesCount(ProgressManager::LastCompletedLevel()) - 1;
  if (shelf < 0) return;
  for (const std::string& path : PlacePaths(paths, shelf)) {
    if (!path.empty()) TemplatePreparation::Prepare(Assets::Load<TemplateFile>(path));
  }
}

// Returns one entry per place, so entry i stays with place i. With 9 levels and a shelf of 3
// places starting at 7, it gives the paths of levels 7 and 8 and one empty string.
std::vector<std::string> ShelfManager::PlacePaths(const std::vector<std::string>& levelPaths,
                                                  int shelfIndex) const {
  const int start = StartIndexOfShelf(shelfIndex);
  const int places =
      shelfPrefabs.at(static_cast<size_t>(shelfIndex) % shelfPrefabs.size())->ChunksCount();
  std::vector<std::string> paths;
  for (int i = start; i < start + places; ++i) {
    paths.push_back(i < static_cast<int>(levelPaths.size()) ? levelPaths[static_cast<size_t>(i)]
                                                            : std::string());
  }
  return paths;
}

std::vector<std::string> ShelfManager::LevelPaths() {
  const Ref<LevelManager> levels = Scenes::Find<LevelManager>();
  if (!levels || !levels->GetGenerator()) return {};
  return LevelPaths(levels->GetGenerator()->PregeneratedPaths());
}

// Takes the first path of each level. A level without paths keeps an empty entry, or later levels
// would slide onto the wrong places.
std::vector<std::string> ShelfManager::LevelPaths(
    const std::vector<std::vector<std::string>>& levels) {
  std::vector<std::string> paths;
  for (const std::vector<std::string>& level : levels) {
    paths.push_back(level.empty() ? std::string() : level.front());
  }
  return paths;
}

// Takes whole shelves off the count until it falls below zero. With templates of 3 and 4 places, 2
// completed levels give 1 shelf and 3 give 2, as level index 3 opens the second shelf. The loop
// ends only if the templates have places at all.
int ShelfManager::GetNeededShelvesCount(int completedLevelsCount) const {
  if (completedLevelsCount < 0 || shelfPrefabs.empty()) return 0;
  int count = 0;
  size_t shelf = 0;
  for (int left = completedLevelsCount; left >= 0;) {
    left -= shelfPrefabs[shelf]->ChunksCount();
    ++count;
    shelf = (shelf + 1) % shelfPrefabs.size();
  }
  return count;
}

// Adds the places of the full template cycles before the shelf to those of the templates before it
// in its own cycle. With templates of 3 and 4 places, shelf 3 starts at 1 * 7 + 3 = 10. There must
// be at least one template to divide by.
int ShelfManager::StartIndexOfShelf(int shelfIndex) const {
  const int templates = static_cast<int>(shelfPrefabs.size());
  int cycle = 0;
  int before = 0;
  for (int t = 0; t < templates; ++t) {
    const int places = shelfPrefabs[static_cast<size_t>(t)]->ChunksCount();
    cycle += places;
    if (t < shelfIndex % templates) before += places;
  }
  return shelfIndex / templates * cycle + before;
}

Ref<Shelf> ShelfManager::CreateShelfByIndex(const std::vector<std::string>& levelPaths,
                                            int shelvesCount, int completedLevelsCount) {
  const Template<Shelf>& prefab =
      shelfPrefabs.at(static_cast<size_t>(shelvesCount) % shelfPrefabs.size());
  const Ref<Shelf> shelf = Instantiate(prefab, shelParent);
  const int start = StartIndexOfShelf(shelvesCount);
  // The completed count is passed relative to the shelf's first place. With 8 levels completed, a
  // shelf starting at 7 gets 1, while an earlier one of 4 places starting at 3 gets 5, more than
  // it has places.
  shelf->SetLevels(PlacePaths(levelPaths, shelvesCount), start, completedLevelsCount - start);
  return shelf;
}

void ShelfManager::CreateCurrentShelf(int completedLevelsCount) {
  if (currentShelf) return;
  currentShelf = CreateShelfByIndex(LevelPaths(), GetNeededShelvesCount(completedLevelsCount) - 1,
                                    completedLevelsCount);
  currentShelf->CreateLevels();
  currentShelf->object->SetPosition(currentShelfTransform->Position());
}

void ShelfManager::CreatePreviousShelves(int completedLevelsCount, bool isCollection) {
  const int needed = GetNeededShelvesCount(completedLevelsCount);
  const Vec3 origin =
      isCollection ? currentShelfTransform->Position() : previousShelvesStartTransform->Position();
  allPreviousShelves.clear();
  plannedShelves.clear();
  plannedFrom = 0;
  // Index `needed` - 1 is the current shelf, so the newest earlier one is `needed` - 2; below zero
  // there is nothing to lay out.
  if (needed - 2 < 0) return;
  plannedPaths = LevelPaths();
  plannedCompletedCount = completedLevelsCount;
  float x = origin.x + xDistanceBetweenShelves + currentShelf->MinMaxXBorders().maxValue +
            (isCollection ? collectionStartGap : 0);
  // Laid out newest first, stored oldest first.
  plannedShelves.resize(static_cast<size_t>(needed - 1));
  for (int k = needed - 2; k >= 0; --k) {
    const Shelf& prefab = *shelfPrefabs[static_cast<size_t>(k) % shelfPrefabs.size()];
    const MinMaxValue& borders = prefab.MinMaxXBorders();
    // `x` is where this shelf's left border goes, and both border values are distances from its
    // origin. With `x` 100, borders 20 and 30 and a gap of 10, it stands at 120, spans 100 to 150,
    // and the next one starts at 160.
    const Vec3 position(x + borders.minValue, origin.y, origin.z);
    plannedShelves[static_cast<size_t>(k)] = {k, position, position.x - borders.minValue,
                                              position.x + borders.maxValue};
    x += borders.minValue + xDistanceBetweenShelves + borders.maxValue;
    CreateRoomTiles(x);
  }
  allPreviousShelves.resize(plannedShelves.size());
  BuildWhatIsInView();
}

Ref<Shelf> ShelfManager::BuildPlannedShelf(size_t planned) {
  // Shelves moved into the room sit before the planned ones, hence the shift. The slot is a
  // reference, so filling it fills the list.
  Ref<Shelf>& slot = allPreviousShelves.at(plannedFrom + planned);
  if (slot) return slot;
  const PlannedShelf& plan = plannedShelves[planned];
  slot = CreateShelfByIndex(plannedPaths, plan.shelfIndex, plannedCompletedCount);
  slot->object->SetPosition(plan.position);
  return slot;
}

void ShelfManager::OnLateUpdate() { BuildWhatIsInView(); }

// Builds but never takes down: what has once come into view stands until `DestroyPreviousShelves`.
// Without an active main camera, building waits for a later call.
void ShelfManager::BuildWhatIsInView() {
  if (plannedShelves.empty() && roomTilePositions.empty()) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !camera->object->IsActive()) return;
  // What the camera sees of the row, along x: where its corner rays meet the row's plane, or
  // their ends when they never do. Everything stands in a row along x, so that is all it takes.
  const auto seenAlongX = [&](float rowZ) {
    float low = camera->object->Position().x;
    float high = low;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      const Ray ray = camera->ViewportPointToRay(corner);
      float reach = camera->farClip;
      if (ray.direction.z > 0) reach = std::min(reach, (rowZ - ray.origin.z) / ray.direction.z);
      // A row behind the camera gives a negative reach, which is held at the camera itself.
      const float at = ray.At(std::max(reach, 0.0f)).x;
      low = std::min(low, at);
      high = std::max(high, at);
    }
    // Things reach a little past their borders, and come into view between two looks.
    const float margin = (high - low) / 4;
    return std::pair(low - margin, high + margin);
  };
  if (!plannedShelves.empty()) {
    const auto [low, high] = seenAlongX(plannedShelves.front().position.z);
    // Falling in x: the first that starts left of the seen stretch's right end, then on while
    // they still reach into it.
    auto it = std::ranges::partition_point(
        plannedShelves, [high](const PlannedShelf& plan) { return plan.left > high; });
    // With left borders at 500, 300 and 100 and `high` at 350, the search lands on the shelf at
    // 300. The walk then goes towards smaller x and stops at the first shelf that ends before
    // `low`, so the rest of a long row is not visited.
    for (; it != plannedShelves.end() && it->right >= low; ++it) {
      BuildPlannedShelf(static_cast<size_t>(it - plannedShelves.begin()));
    }
  }
  if (!roomTilePositions.empty()) {
    const Vec3 row = _roomParent->Position();
    const auto [low, high] = seenAlongX(row.z);
    for (size_t i = 0; i < roomTilePositions.size(); ++i) {
      if (isRoomTileBuilt[i]) continue;
      // Tiles run along the room parent's negative local x, so the position is negated and taken
      // to world space before it is compared.
      const float x = _roomParent->ToWorld({-roomTilePositions[i], 0, 0}).x;
      if (x + kRoomTileStep / 2 < low || x - kRoomTileStep / 2 > high) continue;
      isRoomTileBuilt[i] = true;
      CreateRoomTile(roomTilePositions[i]);
    }
  }
}

void ShelfManager::CreateRoomTile(float positionX) {
  // A tile built late may lie behind the last one laid out, so the maximum keeps the end of the
  // tiling: with tiles laid up to 748, building the one at 416 leaves 748.
  lastRoomTilePositionX = std::max(lastRoomTilePositionX, positionX);
  const SceneObject& original = *_roomTile;
  const Ref<SceneObject> tile = Instantiate(_roomTile, _roomParent, [&](SceneObject& made) {
    made.SetLocalPosition({-positionX, original.LocalPosition().y, original.LocalPosition().z});
  });
  existedTiles.push_back(tile);
}

// Lays at most one tile a call. From the start at 250, a border at 200 gives 366 > 250 and so a
// tile at 416; the next one needs a border beyond 250. Both lists grow together, as they share an
// index.
void ShelfManager::CreateRoomTiles(float lastShelfPosition) {
  if (lastShelfPosition + kRoomTileStep > lastRoomTilePositionX) {
    lastRoomTilePositionX += kRoomTileStep;
    roomTilePositions.push_back(lastRoomTilePositionX);
    isRoomTileBuilt.push_back(false);
  }
}

void ShelfManager::SetLocationChunkToPlace(Ref<LocationChunk> chunk) {
  Ref<Shelf> target = currentShelf;
  if (*CollectionManager::IsPlayingCollectionBox) {
    target = GetShelf(*CollectionManager::CurrentShelfIndex);
    currentShelf->CreateLevels();
  }
  target->SetChunkInLocation(chunk, transformLocationToShelfAnimationInfo,
                             zOffsetToPlaceLocationInShelf, yOffsetToPlaceLocationInShelf,
                             zPlaceLocationInShelfAnimationInfo,
                             finalPlaceLocationInShelAnimationInfo);
}

// The steps are written last to first, since each names the one that follows it: `raised` runs
// first, then `movedThere`, then `lowered`. They outlive this call, so they capture its locals by
// value.
void ShelfManager::SetCurrentShelfToShelfRoom() {
  const Vec3 endPosition = previousShelvesStartTransform->Position();
  // The shelf travels to this height and is then lowered by `yOffsetToPlaceLocationInShelf`. With
  // the room start at y 0 and both offsets 4, it lands at 0; the two have to match for it to end
  // level with the start.
  const Vec3 endUpPosition = endPosition + Vec3(0, moveShelfToRoomYOffset, 0);
  const Ref<Shelf> moved = currentShelf;
  // The moved shelf takes entry 0, where the steps below look for it. The planned entries all
  // shift by one, and `plannedFrom` has to follow, or `BuildPlannedShelf` would fill the wrong
  // entry.
  allPreviousShelves.insert(allPreviousShelves.begin(), moved);
  ++plannedFrom;
  moved->SetEnvironmentEmptyParent();
  const Ref<SceneObject> shelf = moved->object;

  const auto lowered = [this] {
    if (currentShelf) currentShelf->object->SetActive(true);
    if (!allPreviousShelves.empty()) allPreviousShelves.front()->ReturnEnvironmentOnPlace();
  };
  const auto movedThere = [this, shelf, endUpPosition, lowered] {
    lowerShelfAnimationInfo
        .Setup(tween::MoveY(shelf, endUpPosition.y - yOffsetToPlaceLocationInShelf,
                            lowerShelfAnimationInfo.duration),
               this)
        .OnComplete({this, lowered});
  };
  const auto raised = [this, shelf, endPosition, endUpPosition, movedThere] {
    moveShelfAnimationInfo
        .Setup(tween::Move(shelf, endUpPosition, moveShelfAnimationInfo.duration), this)
        .OnComplete({this, movedThere});
    // The environment waits out of sight at the room start for the shelf to come down into it.
    Sequence(this)
        .AppendInterval(delayForCreateEnvironment)
        .AppendCallback({this, [this, endPosition] {
                           if (!allPreviousShelves.empty())
                             allPreviousShelves.front()->SetEnvironmentOnPlace(endPosition);
                         }});
  };
  raiseShelfAnimationInfo
      .Setup(tween::MoveY(shelf, shelf->Position().y + yOffsetToPlaceLocationInShelf,
                          raiseShelfAnimationInfo.duration),
             this)
      .OnComplete({this, raised});

  // Cleared first, as `CreateCurrentShelf` does nothing while a current shelf exists. The new one
  // stays hidden until `lowered` shows it.
  currentShelf = {};
  CreateCurrentShelf(ProgressManager::LastCompletedLevel());
  currentShelf->object->SetActive(false);
}

void ShelfManager::DestroyPreviousShelves() {
  // A room move still in flight ends now, each step starting the next, so that the new current
  // shelf is shown and its environment back before the moved shelf goes.
  for (int step = 0; step < 4 && tween::IsTweening(this); ++step) tween::Complete(this);
  for (const Ref<Shelf>& shelf : allPreviousShelves) {
    if (shelf) DestroyImmediately(shelf->object);
  }
  for (const Ref<SceneObject>& tile : existedTiles) DestroyImmediately(tile);
  allPreviousShelves.clear();
  plannedShelves.clear();
  plannedFrom = 0;
  plannedPaths.clear();
  plannedPaths.shrink_to_fit();
  existedTiles.clear();
  roomTilePositions.clear();
  isRoomTileBuilt.clear();
  // The tiling has to start over here, since `CreatePreviousShelves` does not reset it.
  lastRoomTilePositionX = kRoomTilesStartX;
  // The copies are gone, so the templates of their locations can go with the cache.
  GeneratorHelper::LoaderHelperForLevels().ClearLoadedPrefabs();
}

void ShelfManager::ShowAnimatedBoxForCurrentShelf() { currentShelf->ShowAnimatedBoxes(); }

void ShelfManager::DisableBoxesInCurrentShelf() { currentShelf->DisableAllBoxes(); }

Ref<Shelf> ShelfManager::GetShelf(int index) {
  const int count = static_cast<int>(allPreviousShelves.size());
  if (index == 0) return currentShelf;
  if (index < 0 || index > count) {
    throw std::out_of_range(fmt::format("no shelf {} back of {}", index, count));
  }
  // Counts back from the end of the list: with 5 entries, index 1 gives entry 4 and index 5 gives
  // entry 0. Entries below `plannedFrom` came from the current shelf and have no plan to build
  // from.
  const size_t at = static_cast<size_t>(count - index);
  if (!allPreviousShelves[at] && at >= plannedFrom) return BuildPlannedShelf(at - plannedFrom);
  return allPreviousShelves[at];
}

Location ShelfManager::GetShelfInCollectionLocation(int index) {
  const Ref<Shelf> shelf = GetShelf(index);
  Location location = shelf->CameraCollectionOffsetLocation();
  location.localPosition += shelf->object->Position();
  return location;
}

int ShelfManager::GetBoxPlacementIndex(const Ref<BoxPlacement>& placement) const {
  if (currentShelf) {
    if (const int index = currentShelf->GetBoxPlacementIndex(placement); index >= 0) return index;
  }
  // A shelf not built holds no placement yet.
  for (const Ref<Shelf>& shelf : allPreviousShelves) {
    if (!shelf) continue;
    if (const int index = shelf->GetBoxPlacementIndex(placement); index >= 0) return index;
  }
  throw std::out_of_range("the placement is on no shelf");
}

// Level numbers count from 1 and places from 0: level 9 on a shelf starting at 7 is at place 1.
Vec3 ShelfManager::GetLocationOnShelfPosition(int levelNumber) const {
  return currentShelf->GetLocationPosition(levelNumber - currentShelf->StartIndex() - 1);
}

Ref<SceneObject> ShelfManager::GetShelBoxTransform() const {
  return currentShelf->GetCurrentBoxTransform();
}

Vec3 ShelfManager::GetRandomBoxPositionOnShelf() const {
  return currentShelf->GetPlaceOfRandomPartsBox()->Position();
}

void ShelfManager::RecreateLastLevelBox() {
  // No minus 1 here, because the completed count is already the 0-based index of the level being
  // played: 8 completed and a start of 7 give place 1.
  currentShelf->RecreateLevelBox(ProgressManager::LastCompletedLevel() -
                                 currentShelf->StartIndex());
}

void ShelfManager::TextCreateShelf() {
  DestroyPreviousShelves();
  CreatePreviousShelves(testPregeneratedShelves, false);
}

void ShelfManager::TestCreateLAstShelf() { CreateCurrentShelf(testPregeneratedShelves); }

bool ShelfManager::IsNextNewShelf() const { return currentShelf && currentShelf->IsShelfFilled(); }

Location ShelfManager::CameraLocationForCurrentShelf() const {
  Location location = currentShelf->CameraOffsetLocation();
  location.localPosition += currentShelf->object->Position();
  return location;
}

// Needs a shelf at the front of the list, as `SetCurrentShelfToShelfRoom` leaves it. The room
// start stands in for the shelf's own position, which keeps changing while the move runs.
Location ShelfManager::CameraLocationForCurrentShelfInRoom() const {
  Location location = allPreviousShelves.front()->CameraOffsetLocation();
  location.localPosition += previousShelvesStartTransform->Position();
  return location;
}

REGISTER_COMPONENT(ShelfManager);

}  // namespace toyshelf
