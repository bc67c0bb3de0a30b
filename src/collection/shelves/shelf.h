#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "level/model/location.h"
#include "shell/helpers/animation_info.h"
#include "shell/helpers/min_max_value.h"

namespace toyshelf {

class BoxPlacement;
class LocationChunk;
class Material;
class ShelfBox;

/// One shelf of the game: an ordered row of places, one a level from `StartIndex` on. The places
/// of completed levels hold small copies of their finished locations; the others hold the closed
/// boxes of their levels, the first of them the box of the level being played. It builds them on
/// demand, flies a newly finished location onto its place, and flies its boxes in when it has
/// just become the current shelf. Positions are world ones, in units, unless called local.
class Shelf final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The location template path of each place, the first place's level index, and how many of
  /// its places are completed.
  void SetLevels(std::vector<std::string> placedLocationChunksPaths, int startLevelIndex,
                 int completedOnShelfLevelsCount);
  /// Loads the location of each place and builds the models and boxes, unless the shelf holds
  /// some already.
  void CreateLevels();
  /// Models on the first `completedOnShelfLevelsCount` places, boxes on the rest; a missing
  /// template leaves its place empty. A model whose templates are not built yet has them built
  /// over the next frames and stands on its place then, in place order.
  void PlaceLevels(const std::vector<Template<LocationChunk>>& placedLocationChunks,
                   int completedOnShelfLevelsCount);
  /// The model of place `index` made again, in its slot of the models.
  void RecreateLevelChunk(int index);
  /// The box of place `index` made again, as the first box.
  void RecreateLevelBox(int index);
  Ref<ShelfBox> CreateBox(Ref<SceneObject> parent, const LocationChunk& locationChunk);
  Ref<ShelfBox> CreateRandomPartsBox(Ref<SceneObject> parent, const LocationChunk& locationChunk);
  /// Destroys every model and box.
  void ClearShelf();

  /// Flies a finished location onto the next place: to a point `yOffset` above and `zOffset` in
  /// front of it while turning and shrinking, then back onto the place's line, then down onto
  /// it. The place's box goes, and the place counts as completed at once.
  void SetChunkInLocation(Ref<LocationChunk> chunk, const AnimationInfo& animationInfo,
                          float zOffset, float yOffset, const AnimationInfo& zMoveAnimationInfo,
                          const AnimationInfo& finalAnimationInfo);
  /// Every box flies in from `animateBoxOffset` away, one after another, under the input lock
  /// until the last one lands.
  void ShowAnimatedBoxes();
  void DisableAllBoxes();

  // The environment travels apart from the shelf while the shelf moves into the room.
  void SetEnvironmentEmptyParent();
  void SetEnvironmentOnPlace(Vec3 environmentPosition);
  void ReturnEnvironmentOnPlace();

  /// Of the first box: that of the level being played.
  Ref<SceneObject> GetCurrentBoxTransform() const;
  /// -1 for a placement of another shelf.
  int GetBoxPlacementIndex(const Ref<BoxPlacement>& boxPlacement) const;
  Vec3 GetLocationPosition(int index) const;
  /// An index past the last placement gives the last.
  Ref<BoxPlacement> GetBoxPlacement(int index) const;
  Ref<SceneObject> GetPlaceOfRandomPartsBox() const { return placeForRandomBox; }

  /// A model standing on a place is drawn as one mesh a material, of the faces that its
  /// viewpoints can see; split, its pieces draw each on their own again, as when it is picked.
  void MergeStandingModel(LocationChunk& location) const;
  static void SplitStandingModel(LocationChunk& location);

  /// Takes the places and their placements from the children of "Places", in order.
  void SetAllPlaces();

  int StartIndex() const { return startIndex; }
  int ChunksCount() const { return static_cast<int>(placesForChunks.size()); }
  int CompletedOnShelfLocationsCount() const { return completedOnShelfLocationsCount; }
  /// No box is left.
  bool IsShelfFilled() const { return existedBoxes.empty(); }
  const MinMaxValue& MinMaxXBorders() const { return minMaxXBorders; }
  const Location& CameraOffsetLocation() const { return cameraOffsetLocation; }
  const Location& CameraCollectionOffsetLocation() const { return cameraCollectionOffsetLocation; }
  const std::vector<Ref<LocationChunk>>& ExistedChunks() const { return existedChunks; }
  const std::vector<Ref<ShelfBox>>& ExistedBoxes() const { return existedBoxes; }
  const std::vector<std::string>& PlacedLocationsPaths() const { return placedLocationsPaths; }
  Ref<SceneObject> EnvironmentTransform() const { return shelfEnvironmentTransform; }

 private:
  struct WaitingModel {
    int index = 0;
    Template<LocationChunk> location;
  };

  void OnUpdate() override;
  void OnDestroy() override;
  /// Stands the waiting models whose templates are built, a few a frame; with `isNow`, all of
  /// them at once.
  void StandWaitingModels(bool isNow);
  /// Whether this frame may stand one more model without being told to.
  bool MayStandAnother() const;
  Ref<LocationChunk> StandModel(int index, const Template<LocationChunk>& location);

  /// A copy of `location` stood on place `index` as a finished model.
  Ref<LocationChunk> CreateLevelChunk(int index, const Template<LocationChunk>& location);
  /// The shared random-parts box or a printed box for place `index`.
  Ref<ShelfBox> CreateBoxForPlace(int index, const LocationChunk& location);
  Template<LocationChunk> LoadPlaceTemplate(int index) const;

  Vec3 animateBoxOffset;
  /// Only its delay and duration count.
  AnimationInfo flyBoxAnimationInfo;
  float delayAnimateBetweenBoxes = 0;  ///< Seconds a box index.
  /// Viewpoints relative to the shelf's position.
  Location cameraOffsetLocation;
  Location cameraCollectionOffsetLocation;
  /// Both positive: how far the shelf reaches left and right of its position.
  MinMaxValue minMaxXBorders;
  std::vector<Ref<SceneObject>> placesForChunks;
  float locationScaleCoefficient = 1;
  Template<ShelfBox> shelfBoxPrefab;
  Location boxLocalLocationInShelf;
  Location _randomBoxLocalLocationInShelf;
  Ref<SceneObject> placeForRandomBox;
  Template<ShelfBox> randomPartsBoxPrefab;
  std::vector<Ref<BoxPlacement>> _placements;
  std::shared_ptr<Material> questionMaterialForBox;
  Ref<SceneObject> shelfEnvironmentTransform;

  std::vector<Ref<LocationChunk>> existedChunks;
  /// The models of completed places that follow `existedChunks`, still being built.
  std::vector<WaitingModel> waitingModels;
  int standingFrame = -1;  ///< The frame in which `stoodInFrame` models were stood.
  int stoodInFrame = 0;
  /// In place order; the shared random-parts box may stand in it several times.
  std::vector<Ref<ShelfBox>> existedBoxes;
  Ref<ShelfBox> randomPartsBox;
  std::vector<std::string> placedLocationsPaths;
  int completedOnShelfLocationsCount = 0;
  int startIndex = 0;
};

}  // namespace toyshelf
