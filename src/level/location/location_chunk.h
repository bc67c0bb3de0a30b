#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/location/chunk_by_object.h"
#include "level/location/saved_location_info.h"
#include "level/model/base_chunk.h"

namespace toyshelf {

class Animator;
class AnimationClip;
class BigLevelEffectsAnimation;
class Texture;
struct AnimationInfo;

/// A location: a small diorama of a ground, decorations and parts, which the player builds one
/// part a packet. It keeps the location's saved progress, sets the location up from it, takes the
/// built models in, spins when it is done, and plays its idle animation once that is unlocked.
class LocationChunk final : public BaseChunk {
 public:
  static constexpr const char* LEVELS_WITH_GOLD_PACKETS_KEY = "levels_with_gold_packets";
  static constexpr const char* LAST_SAVED_LOCATION_NAME_KEY = "last_saved_location_name";
  static constexpr const char* LAST_SAVED_LOCATION_LEVEL_NUMBER =
      "last_saved_location_level_number";
  static constexpr const char* LOCATION_ANIMATION_TRIGGER_NAME_KEY = "Idle";

  /// What `SetupLocation` found.
  struct Setup {
    /// The parts not yet built, in build order.
    std::vector<ChunkByObject> notCompleted;
    float progress = 0;  ///< Built parts over all parts, from 0 to 1.
    int completedCount = 0;
    ChunkByObject vipChunkByObject;
  };

  void Describe(Fields& fields) override;

  void LoadLevelInfo();
  /// With false, the location's record lives in memory only: it starts fresh, and saving or
  /// clearing it leaves the store alone. A replayed location so leaves the record of a level in
  /// progress on the same location untouched.
  void KeepRecord(bool isKept);
  /// Sets the location up with every part built but the golden one.
  void SetReplayingGoldenPart(bool isReplaying) { isReplayingGoldenPart = isReplaying; }
  /// Saves the record, and with `isWithLevelNumber` the last completed level beside it.
  void SaveLocationInfo(bool isWithLevelNumber);
  /// The first save of a location, once its box is open.
  void BoxOpened() { SaveLocationInfo(true); }
  void ClearSavedInfo();
  /// Shows the built parts and takes away the models of the others, unless `isNeedCreate` (big
  /// levels), which makes the built parts' models from the template's.
  Setup SetupLocation(bool isNeedCreate);
  /// Marks the part of that chunk built and saves; gives the progress it adds.
  float MiniChunkCompleted(const Template<Chunk>& chunkPrefab);
  /// Flies a built model to its place in the location along a curve; `endPosition` is where it
  /// lands, in world space, `upOffset` units above its place.
  void ChangeObjectModel(const Template<Chunk>& chunkPrefab, Ref<ObjectModel> objectModel,
                         float upOffset,
                         const AnimationInfo& moveObjectModelToPositionAnimationInfo,
                         Vec3& endPosition, Action callback);
  /// Everything built and the animation unlocked (developer window).
  void CompleteLocation();
  /// In the list of unlocked animations, or with `isNeedSaveInChunk` in the location's record.
  void UnlockAnimation(bool isNeedSaveInChunk);
  void ToggleAnimation(bool enable);
  void AnimationEnabled(bool isEnabled);
  void RemoveAllPhysicsElementsForAnimation();
  /// The win spin about the vertical through `offsetForRotation`.
  void StartRotate();
  void StopRotate() { isNeedRotate = false; }
  void DisableVipChunk();
  void TryEnableVipChunkAgain();
  /// Takes the golden model away unless that level's golden packet was built (shelves).
  void CheckOnVipModel(int levelNumber);
  void SetPlaceOnShelf(Vec3 offset, float yEulerAngle);
  void DisableAllShadows();
  void EnableAllShadows();
  /// Every model's pieces back to their places in the model.
  void SetDetailsOnStartPosition(const AnimationInfo& info);
  // Authoring: every part's model at its place; the location to the origin, its old place kept
  // in `offsetOnLevel`.
  void CreateLocationInInGame();
  void SetOnOffset();

  bool IsNeedRemoveAllPhysicsComponentInAnimation() const {
    return isNeedRemoveAllPhysicsComponentInAnimation;
  }
  bool IsVipChunkAvailable() const { return static_cast<bool>(vipChunkByObject.chunkPrefab); }
  bool IsAnimationAvailable() const { return static_cast<bool>(animator); }
  bool IsAnimationUnlocked();
  SavedLocationInfo& GetSavedLocationInfo();
  bool IsFirstTime() const;
  static int LastPlayedLevelNumber();
  Vec3 OffsetForRotation() const { return offsetForRotation; }
  float ShelfScaleCoefficient() const { return shelfScaleCoefficient; }
  Vec3 OffsetOnLevel() const { return offsetOnLevel; }
  Vec3 AddedOffsetInShelf() const { return addedOffsetInShelf; }
  float AddedYEulerAngleInShelf() const { return addedYEulerAngleInShelf; }
  const std::string& LocationKey() const { return locationKey; }
  std::vector<ChunkByObject>& ChunksByObjects() { return chunksByObjects; }
  const std::vector<ChunkByObject>& ChunksByObjects() const { return chunksByObjects; }
  ChunkByObject& VipChunkByObject() { return vipChunkByObject; }
  const std::shared_ptr<Texture>& BoxTexture() const { return boxTexture; }
  bool CanBeSorted() const { return canBeSorted; }
  Vec3 StartEulerAngles() const { return startEulerAngles; }
  const std::string& LocationName() const { return locationName; }

  Ref<Animator> animator;
  std::shared_ptr<AnimationClip> idleClip;
  std::vector<Ref<SceneObject>> goldPacketAnimationElements;
  std::vector<Ref<SceneObject>> allAnimationEffects;
  bool isNeedRemoveAllPhysicsComponentInAnimation = false;
  Vec3 offsetOnLevel;
  Vec3 offsetForRotation;
  float shelfScaleCoefficient = 1;
  Vec3 addedOffsetInShelf;
  float addedYEulerAngleInShelf = 0;
  std::shared_ptr<Texture> boxTexture;
  std::string locationKey;
  std::vector<ChunkByObject> chunksByObjects;
  ChunkByObject vipChunkByObject;
  float rotationSpeed = 25;  ///< Degrees a second.
  bool canBeSorted = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  /// The model of a part, made from its chunk's and stood at its place.
  static void MakeModel(ChunkByObject& entry, SceneObject& parent);
  std::vector<Ref<ObjectModel>> AllModels() const;

  std::optional<SavedLocationInfo> currentSavedLocationInfo;
  bool isRecordKept = true;
  /// Of a record not kept: it has been saved since it started.
  bool isHeldRecordSaved = false;
  bool isReplayingGoldenPart = false;
  Template<Chunk> disabledVipChunk;
  Ref<BigLevelEffectsAnimation> bigLevelEffectsAnimation;
  Vec3 pivotPoint;
  bool isNeedRotate = false;
  Vec3 startEulerAngles;
  std::string locationName;
};

}  // namespace toyshelf
