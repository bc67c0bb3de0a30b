#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/app_local.h"
#include "level/kinds/base_level.h"
#include "level/kinds/mixed_mechanics_in_level_info.h"
#include "level/level/level_state.h"
#include "level/level/packet_type.h"
#include "level/location/chunk_by_object.h"
#include "level/model/location.h"
#include "level/model/object_part.h"
#include "shell/effects/effect_generate_info.h"
#include "shell/effects/effect_handler.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BaseController;
class BaseVarnockLevelMechanics;
class ChestController;
class Chunk;
class LevelByChunkGenerator;
class LevelInfoByType;
class LocationChunk;
class Packet;
class PartsPack;
class RandomPartsBox;
class RotateController;
class BoxOpenModule;
class StickerMechanicController;

/// The level that the game plays: one location built part by part. It takes the previous
/// location to its shelf, waits for the rank bar and the box, has the box cut open, then builds
/// one part a packet with the part's own mechanic and hands each finished model to the connect
/// step, keeping the location's saved record as it goes, until the location spins as won.
///
/// Its class-wide properties and events are how the camera, the home screen and the rest follow
/// the level without holding it. The handlers are named after the event that each one hears.
class Level final : public BaseLevel {
 public:
  static constexpr const char* COMPLETED_SORTING_LEVEL_COUNT = "completed_sorting_level_count";
  /// How many rank steps were won and not yet added; a quit between a win and the next level's
  /// rank bar leaves one owed.
  static constexpr const char* OWED_RANK_STEPS_KEY = "owed_rank_steps";
  /// World units that a declined golden packet rises.
  static constexpr float Y_OFFSET_FOR_HIDE_GOLDEN_PACKET = 50;
  /// Seconds before the deferred steps of setting a level up.
  static constexpr float FIX_DELAY_FOR_UI_EVENT = 0.1f;

  void Describe(Fields& fields) override;

  // The overrides of the level kinds' steps.
  void Initialize(std::shared_ptr<BaseLevelInfo> info) override;
  void EndLevel(bool isSuccess, int coinsCount, bool isPartOfLevel,
                bool isNeedInvokeVelnorEvent) override;
  void ExitLevel(bool isNeedShowEndWindow, bool isWithDelay) override;

  /// Every state change goes through here; the event is raised only for a new value.
  void SetCurrentLevelState(LevelState state);

  /// Starts building `part`: its chunk, its mechanic, the reports.
  void CreateNewChunk(const ChunkByObject& part);
  /// The part's end: the SDK's clear, the saved record, the part's report, the connect step.
  void CompleteChuck();
  /// Hands the finished model to the connect step; `callback` runs once it is pressed in.
  void MoveModelToNormalPosition(Action callback);
  /// Flies the golden packet to where it is offered.
  void PrepareGoldenPacket();
  /// The player's answer to the golden part's offer.
  void BonusChunkShowed(bool isAccept);
  /// The win spin; the first drag hands the location to the turn control.
  void StartRotation();
  void CreateBigLevels(int bigLevelIndex);
  /// The box flies from its shelf place to the table and the player cuts it open.
  void MoveBoxToTable(Ref<SceneObject> shelfBox);
  /// The collection's replayed box has appeared at its shelf place: it flies to the table.
  void MoveCollectionItemToTable();
  /// Destroys the location's object, which otherwise outlives the level.
  void DestroyLocationChunk();

  void MenuWindow_OnBuildButtonClicked();
  void MenuWindow_OnGoldenPacketButtonClicked(bool isAccept);
  /// Asks for the box: only for a new location whose box waits on the shelf.
  void MenuWindow_OnStartOpenBoxButtonClicked();
  void MenuWindow_OnEpicLevelButtonClicked();
  void ChestWindow_OnClosed(bool isNeedBigLevels, PacketType type);
  void BigLevelPiarWindow_OnNeedGoToBigLevel(int bigLevelIndex);
  void CameraController_OnCameraPlaced();
  void RankUi_OnRankFilled();
  void BoxOpenModule_OnBoxOpened();
  /// Stops the mechanic at once and rebuilds the level, which resumes from the saved record.
  void GameWindow_OnHomePressed();

  Ref<LocationChunk> GetLocationChunk() const { return locationChunk; }
  Ref<ChestController> GetChestController() const { return chestController; }
  Ref<Chunk> CurrentChunk() const { return currentChunk; }
  const Template<Chunk>& CurrentChunkPrefab() const { return currentChunkPrefab; }
  Ref<BaseController> CurrentController() const { return currentController; }
  Ref<StickerMechanicController> CurrentStickerMechanicController() const {
    return currentStickerMechanicController;
  }
  LevelState CurrentLevelState() const { return currentLevelState; }
  bool IsChunkCollectedFirstTime() const { return isChunkCollectedFirstTime; }
  int CompletedChunksCount() const { return completedChunksCount; }
  const std::vector<ChunkByObject>& NotCompletedChunksByObjects() const {
    return notCompletedChunksByObjects;
  }
  const std::vector<Ref<PartsPack>>& PartsPacks() const { return partsPacks; }
  /// Every part of the location is built.
  bool IsLastPack() const;
  /// World position of the part's chunk layout.
  Vec3 ChunkGenerationPosition() const;
  Ref<BaseVarnockLevelMechanics> GetBaseVarnockLevelMechanics() const {
    return baseVarnockLevelMechanics;
  }
  /// The level numbers of finished sorting locations, each followed by ";".
  static std::string CompletedSortingLevelCount();

  // Class-wide: one value for the whole game, kept between levels.
  /// Of the level, or of the part being built.
  static MechanicType CurrentMechanic() { return *currentMechanic; }
  static void SetCurrentMechanic(MechanicType type) { *currentMechanic = type; }
  /// Only the golden part is left, and its packet is on offer or being built.
  static bool IsGoldenPack() { return *isGoldenPack; }
  static bool IsSortingLocation() { return *isSortingLocation; }
  /// Built parts over all parts, from 0 to 1.
  static float LevelProgress() { return *levelProgress; }
  /// Exactly while a packet can be chosen.
  static bool IsLevelActive() { return *isLevelActive; }
  /// The location of the last level that exited, until the next level sends it to its shelf.
  static Ref<LocationChunk> PreviousLocation() { return *previousLocation; }
  /// Rank steps won and not yet added.
  static int OwedRankSteps();

  /// With the new state.
  static inline Event<LevelState> OnLevelStateChanged;
  /// The previous location goes to its shelf; always true.
  static inline Event<bool> OnLocationTransformToShelf;
  /// The level is set up; true for a new location.
  static inline Event<bool> OnInitialized;
  /// A packet can be chosen.
  static inline Event<> OnNeedShowBuildButton;
  /// The new location's box waits on the shelf.
  static inline Event<> OnNeedShowStartOpenBoxButton;
  /// The location is won and spins.
  static inline Event<> OnLevelCompleted;
  /// Asks the camera back to the shelf at once; nothing in the game's flow asks it now.
  static inline Event<> OnNeedChangeCameraPlace;
  /// isChunkCollectedFirstTime, bigLevelIndex (-1 for the screen's own choice).
  static inline Event<bool, int> OnNeedCreateBigLevel;
  /// Series number and key of the minifigure that the chest window asks for.
  static inline Event<int, std::string> OnNeedCreateMinifigure;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void CalculateCurrentMechanicForLevel();
  void CalculateMechanicForChunk(Ref<LocationChunk> location);
  void BaseController_OnChunkCollected();
  /// Makes the location's sticker cards, unless none of its parts has stickers.
  void SetupStickers();
  void StickerMechanicController_OnComplete();
  /// The card that has just been used goes back among the packets, or the step is over for good.
  void StickerMechanicController_OnHidden();
  /// While another part follows: the golden offer when only it is left, then the home screen.
  void AfterConnect();
  void BuildReady();
  void ScatterOnTable(SceneObject& object) const;
  /// Adds the rank step of a won location, or one that an earlier run left owed.
  void AddRankStep();
  void DragController_OnDragBegin(Vec2 position);

  Ref<BaseVarnockLevelMechanics> baseVarnockLevelMechanics;
  float delayForTransformBoxOnTable = 0;  ///< Seconds.
  EffectGenerateInfo winEffectGenerationInfo;
  /// The scene's parts box of sorting locations, and the golden one.
  Ref<RandomPartsBox> randomPartsBox;
  Template<RandomPartsBox> goldPartsBoxPrefab;
  Ref<SceneObject> boxMeshObject;
  float zOffsetForBox = 0;
  Vec3 boxPosition;
  Vec3 boxEulerAngles;
  AnimationInfo zTransformBoxAnimationInfo;
  AnimationInfo yTransformBoxAfterZAnimationInfo;
  AnimationInfo transformBoxToTableAnimationInfo;
  AnimationInfo yTransformBoxAnimationInfo;
  float tableHeight = 0;
  float xOffsetToMoveUp = 0;
  float yOffsetForBox = 0;
  Location prepareGoldPacketLocation;
  Location prepareGoldBoxLocation;
  AnimationInfo showGoldPacketLocation;
  AnimationInfo hideGoldPacketLocation;
  Ref<SceneObject> placeForPackets;
  /// Half-extents of the area around `placeForPackets` where packets land.
  Vec3 packetsCube;
  Template<Packet> vipPacketPrefab;
  /// A part uses the first whose type is the current mechanic.
  std::vector<Template<BaseController>> mechanicsPrefabs;
  std::string debugMixedMechanicSequence;
  Ref<LevelByChunkGenerator> miniLevelByChunkGenerator;
  std::shared_ptr<LevelInfoByType> levelInfoByType;
  Ref<BoxOpenModule> boxOpenModule;
  float distanceZToMoveLocationInSortLevel = 0;
  Ref<RotateController> rotateController;
  Ref<ChestController> chestController;
  Template<StickerMechanicController> stickerMechanicControllerPrefab;

  Ref<LocationChunk> locationChunk;
  std::vector<ChunkByObject> notCompletedChunksByObjects;
  ChunkByObject vipChunkByObject;
  bool isFirstStart = true;
  bool isChunkCollectedFirstTime = false;
  int completedChunksCount = 0;
  std::vector<std::string> completedSortingLevelIndexes;
  MixedMechanicsInLevelInfo mixedMechanicsInLevelInfo;
  Action rankFilledAction;
  Ref<LocationChunk> lastLocationChunkWithAnimation;
  std::vector<Ref<PartsPack>> partsPacks;
  Ref<Chunk> currentChunk;
  Template<Chunk> currentChunkPrefab;
  Ref<BaseController> currentController;
  Ref<StickerMechanicController> currentStickerMechanicController;
  /// The location's sticker cards are made and lie among the packets.
  bool isStickerSetUp = false;
  LevelState currentLevelState = LevelState::None;
  Token moveGoldPacketId;
  Token transformBoxId;

  static inline AppLocal<MechanicType> currentMechanic;
  static inline AppLocal<bool> isGoldenPack;
  static inline AppLocal<bool> isSortingLocation;
  static inline AppLocal<float> levelProgress;
  static inline AppLocal<bool> isLevelActive;
  static inline AppLocal<Ref<LocationChunk>> previousLocation;
};

}  // namespace toyshelf
