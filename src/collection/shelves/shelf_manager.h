#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "level/model/location.h"
#include "shell/helpers/animation_info.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

class BoxPlacement;
class LocationChunk;
class Shelf;

/// The shelves of the game scene. Every level has one place on a shelf, in level order; the
/// shelf templates follow one another cyclically. The shelf of the level being played, the
/// current shelf, stands at `currentShelfTransform`; the shelves before it are laid out only while
/// they are shown, in the room of earlier shelves or in the collection, with room tiles along
/// them. Of those, a shelf or tile is built only once the main camera comes to see it or it is
/// asked for, so a long game costs what is in view. Nothing is saved: every shelf is rebuilt from
/// the last completed level and the generator's level list. Level indices here are 0-based: a
/// level number minus 1.
class ShelfManager final : public Singleton<ShelfManager> {
 public:
  /// A room tile's length along x, in units, and where the tiling starts.
  static constexpr float kRoomTileStep = 166;
  static constexpr float kRoomTilesStartX = 250;

  void Describe(Fields& fields) override;

  /// Builds and fills the shelf of level index `completedLevelsCount` unless a current shelf
  /// exists.
  void CreateCurrentShelf(int completedLevelsCount);
  /// Lines up every shelf before the one of level index `completedLevelsCount` from the current
  /// shelf (`isCollection`) or from the room start, newest first. Each is built, empty, when it
  /// comes into view or `GetShelf` asks for it.
  void CreatePreviousShelves(int completedLevelsCount, bool isCollection);
  /// Flies a finished location onto its place on the current shelf.
  void SetLocationChunkToPlace(Ref<LocationChunk> chunk);
  /// Raises the full current shelf, moves it to the room start and lowers it there; the next
  /// shelf is built at once and shown when the move is over.
  void SetCurrentShelfToShelfRoom();
  /// Destroys the previous shelves and the room tiles, and lets the location templates go.
  void DestroyPreviousShelves();
  void ShowAnimatedBoxForCurrentShelf();
  void DisableBoxesInCurrentShelf();

  /// 0 for the current shelf, i for the i-th one back from it, built if it was not yet. Throws
  /// `std::out_of_range` past the shelves there are.
  Ref<Shelf> GetShelf(int index);
  Location GetShelfInCollectionLocation(int index);
  /// On the current shelf, else on the oldest previous shelf that holds it. Throws
  /// `std::out_of_range` for a placement of no shelf.
  int GetBoxPlacementIndex(const Ref<BoxPlacement>& placement) const;
  /// Of the current shelf's place of the 1-based `levelNumber`.
  Vec3 GetLocationOnShelfPosition(int levelNumber) const;
  /// The box of the level being played.
  Ref<SceneObject> GetShelBoxTransform() const;
  Vec3 GetRandomBoxPositionOnShelf() const;
  /// A new first box on the current shelf for the level being played.
  void RecreateLastLevelBox();

  /// One more than the index of the shelf that holds level index `completedLevelsCount`.
  int GetNeededShelvesCount(int completedLevelsCount) const;
  /// Shelf `shelvesCount` (0-based) with its places' paths, under `shelParent`.
  Ref<Shelf> CreateShelfByIndex(const std::vector<std::string>& levelPaths, int shelvesCount,
                                int completedLevelsCount);
  /// The level index of the first place of shelf `shelfIndex`.
  int StartIndexOfShelf(int shelfIndex) const;
  void CreateRoomTile(float positionX);
  /// Lays out the next tile when the tiled stretch ends before `lastShelfPosition` plus a tile; it
  /// is built when it comes into view.
  void CreateRoomTiles(float lastShelfPosition);

  // Developer buttons, with `testPregeneratedShelves` for the completed count.
  void TextCreateShelf();
  void TestCreateLAstShelf();

  Ref<Shelf> CurrentShelf() const { return currentShelf; }
  void SetCurrentShelf(Ref<Shelf> shelf) { currentShelf = shelf; }
  /// The current shelf has no box left.
  bool IsNextNewShelf() const;
  /// The game viewpoint of the current shelf.
  Location CameraLocationForCurrentShelf() const;
  /// The game viewpoint of the shelf just moved into the room, as it stands at the room start.
  Location CameraLocationForCurrentShelfInRoom() const;
  /// Oldest first; a shelf not yet built is an empty entry.
  const std::vector<Ref<Shelf>>& AllPreviousShelves() const { return allPreviousShelves; }
  /// The tiles built so far, and the x of every tile laid out, built or not, in laying order.
  const std::vector<Ref<SceneObject>>& ExistedTiles() const { return existedTiles; }
  const std::vector<float>& RoomTilePositions() const { return roomTilePositions; }
  float LastRoomTilePositionX() const { return lastRoomTilePositionX; }
  int TestPregeneratedShelves() const { return testPregeneratedShelves; }

 private:
  /// An earlier shelf laid out in the row, built or not.
  struct PlannedShelf {
    int shelfIndex = 0;
    Vec3 position;
    float left = 0;  ///< World x of its borders.
    float right = 0;
  };

  void OnDestroy() override;
  void OnLateUpdate() override;
  /// The current shelf's locations, the level being played among them, are built while the
  /// scene loads.
  void OnPrepare(SceneObject& scene) override;

  /// Builds the laid-out shelf at `planned` of `plannedShelves`, unless it stands already.
  Ref<Shelf> BuildPlannedShelf(size_t planned);
  /// Builds the laid-out shelves and tiles that the main camera sees, or nearly.
  void BuildWhatIsInView();

  /// The location path of each level index, from the generator's level list.
  static std::vector<std::string> LevelPaths();
  static std::vector<std::string> LevelPaths(const std::vector<std::vector<std::string>>& levels);
  /// The location path of each place of the shelf at `shelfIndex`, empty past the last level.
  std::vector<std::string> PlacePaths(const std::vector<std::string>& levelPaths,
                                      int shelfIndex) const;

  float delayForCreateEnvironment = 0.3f;  ///< Seconds into the room move's middle step.
  float moveShelfToRoomYOffset = 0;
  AnimationInfo raiseShelfAnimationInfo;
  AnimationInfo moveShelfAnimationInfo;
  AnimationInfo lowerShelfAnimationInfo;
  /// From the border of one shelf to the border of the next.
  float xDistanceBetweenShelves = 0;
  /// Units more between the current shelf and the first earlier one in the collection's row, past
  /// what stands in the room beside the current shelf.
  float collectionStartGap = 0;
  Ref<SceneObject> currentShelfTransform;
  /// The room start: where a full shelf lands.
  Ref<SceneObject> previousShelvesStartTransform;
  AnimationInfo transformLocationToShelfAnimationInfo;
  float zOffsetToPlaceLocationInShelf = 0;
  /// Also the lift of the room move.
  float yOffsetToPlaceLocationInShelf = 0;
  AnimationInfo zPlaceLocationInShelfAnimationInfo;
  AnimationInfo finalPlaceLocationInShelAnimationInfo;
  std::vector<Template<Shelf>> shelfPrefabs;
  Ref<SceneObject> shelParent;
  Ref<SceneObject> _roomParent;
  Template<> _roomTile;
  int testPregeneratedShelves = 0;

  Ref<Shelf> currentShelf;
  std::vector<Ref<Shelf>> allPreviousShelves;
  /// Newest last, so falling in x; entry i is entry `plannedFrom` + i of `allPreviousShelves`,
  /// after the shelves moved into the room since.
  std::vector<PlannedShelf> plannedShelves;
  size_t plannedFrom = 0;
  int plannedCompletedCount = 0;
  std::vector<std::string> plannedPaths;
  std::vector<Ref<SceneObject>> existedTiles;
  std::vector<float> roomTilePositions;
  /// Which of `roomTilePositions` stand.
  std::vector<bool> isRoomTileBuilt;
  float lastRoomTilePositionX = kRoomTilesStartX;
};

}  // namespace toyshelf
