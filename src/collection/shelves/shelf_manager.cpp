#include "collection/shelves/shelf_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "collection/collection/collection_manager.h"
#include "collection/shelves/shelf.h"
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

void ShelfManager::OnDestroy() { tween::Kill(this); }

std::vector<std::string> ShelfManager::LevelPaths() {
  std::vector<std::string> paths;
  const Ref<LevelManager> levels = Scenes::Find<LevelManager>();
  if (!levels || !levels->GetGenerator()) return paths;
  for (const std::vector<std::string>& level : levels->GetGenerator()->PregeneratedPaths()) {
    paths.push_back(level.empty() ? std::string() : level.front());
  }
  return paths;
}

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
  std::vector<std::string> paths;
  for (int i = start; i < start + shelf->ChunksCount(); ++i) {
    paths.push_back(i < static_cast<int>(levelPaths.size()) ? levelPaths[static_cast<size_t>(i)]
                                                            : std::string());
  }
  shelf->SetLevels(std::move(paths), start, completedLevelsCount - start);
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
  const std::vector<std::string> paths = LevelPaths();
  const int needed = GetNeededShelvesCount(completedLevelsCount);
  const Vec3 origin =
      isCollection ? currentShelfTransform->Position() : previousShelvesStartTransform->Position();
  allPreviousShelves.clear();
  if (needed - 2 < 0) return;
  float x = origin.x + xDistanceBetweenShelves + currentShelf->MinMaxXBorders().maxValue +
            (isCollection ? collectionStartGap : 0);
  for (int k = needed - 2; k >= 0; --k) {
    const Ref<Shelf> shelf = CreateShelfByIndex(paths, k, completedLevelsCount);
    allPreviousShelves.insert(allPreviousShelves.begin(), shelf);
    const MinMaxValue& borders = shelf->MinMaxXBorders();
    shelf->object->SetPosition({x + borders.minValue, origin.y, origin.z});
    x += borders.minValue + xDistanceBetweenShelves + borders.maxValue;
    CreateRoomTiles(x);
  }
}

void ShelfManager::CreateRoomTile(float positionX) {
  lastRoomTilePositionX = positionX;
  const SceneObject& original = *_roomTile;
  const Ref<SceneObject> tile = Instantiate(_roomTile, _roomParent, [&](SceneObject& made) {
    made.SetLocalPosition({-positionX, original.LocalPosition().y, original.LocalPosition().z});
  });
  existedTiles.push_back(tile);
}

void ShelfManager::CreateRoomTiles(float lastShelfPosition) {
  if (lastShelfPosition + kRoomTileStep > lastRoomTilePositionX) {
    CreateRoomTile(lastRoomTilePositionX + kRoomTileStep);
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

void ShelfManager::SetCurrentShelfToShelfRoom() {
  const Vec3 endPosition = previousShelvesStartTransform->Position();
  const Vec3 endUpPosition = endPosition + Vec3(0, moveShelfToRoomYOffset, 0);
  const Ref<Shelf> moved = currentShelf;
  allPreviousShelves.insert(allPreviousShelves.begin(), moved);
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
  existedTiles.clear();
  lastRoomTilePositionX = kRoomTilesStartX;
  // The copies are gone, so the templates of their locations can go with the cache.
  GeneratorHelper::LoaderHelperForLevels().ClearLoadedPrefabs();
}

void ShelfManager::ShowAnimatedBoxForCurrentShelf() { currentShelf->ShowAnimatedBoxes(); }

void ShelfManager::DisableBoxesInCurrentShelf() { currentShelf->DisableAllBoxes(); }

Ref<Shelf> ShelfManager::GetShelf(int index) const {
  const int count = static_cast<int>(allPreviousShelves.size());
  if (index == 0) return currentShelf;
  if (index < 0 || index > count) {
    throw std::out_of_range(fmt::format("no shelf {} back of {}", index, count));
  }
  return allPreviousShelves[static_cast<size_t>(count - index)];
}

Location ShelfManager::GetShelfInCollectionLocation(int index) const {
  const Ref<Shelf> shelf = GetShelf(index);
  Location location = shelf->CameraCollectionOffsetLocation();
  location.localPosition += shelf->object->Position();
  return location;
}

int ShelfManager::GetBoxPlacementIndex(const Ref<BoxPlacement>& placement) const {
  if (currentShelf) {
    if (const int index = currentShelf->GetBoxPlacementIndex(placement); index >= 0) return index;
  }
  for (const Ref<Shelf>& shelf : allPreviousShelves) {
    if (const int index = shelf->GetBoxPlacementIndex(placement); index >= 0) return index;
  }
  throw std::out_of_range("the placement is on no shelf");
}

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

Location ShelfManager::CameraLocationForCurrentShelfInRoom() const {
  Location location = allPreviousShelves.front()->CameraOffsetLocation();
  location.localPosition += previousShelvesStartTransform->Position();
  return location;
}

REGISTER_COMPONENT(ShelfManager);

}  // namespace toyshelf
