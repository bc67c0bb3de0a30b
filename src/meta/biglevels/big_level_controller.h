#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/app_local.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
// Before the location, whose parts' models name their pieces in full.
#include "level/model/object_part.h"
// clang-format off
#include "level/location/location_chunk.h"
// clang-format on
#include "level/model/location.h"
#include "meta/biglevels/big_level_info.h"
#include "shell/helpers/animation_info.h"
#include "shell/helpers/loader_helper.h"

namespace toyshelf {

class BaseController;
class BaseVarnockLevelMechanics;
class BigLevelsList;
class Chunk;
class PlaceForBigLevel;
class RotateController;
struct BigLevelSettings;

/// The big-level mode: opened by the level, it destroys the normal level behind it, builds the
/// shown big location from its saved records, lays its held packets out, sells packets for coins
/// and builds a held packet's part with the same mechanic and connect step as a normal level.
/// Closing it rebuilds the normal level. The camera stands at one place at a time; a sideways drag
/// scrolls it to the next, and the inspect mode lifts the shown location to be turned by hand.
/// One lives in the game scene; everything reaches it through class-wide events. Times are
/// seconds, angles degrees, positions world units.
class BigLevelController final : public Component {
 public:
  static constexpr const char* BIG_LEVEL_COLLECTION_TIME_PREFIX = "big_level_collection_time_";
  /// Seconds between two preloads of the big levels' templates.
  static constexpr float TIME_FOR_LOAD_BIG_LEVEL = 20;
  /// Of a place's width: a drag this far builds the neighbour up ahead of time.
  static constexpr float SCROLL_VALUE_FOR_CREATE_BIG_LEVEL = 0.15f;

  void Describe(Fields& fields) override;

  /// True while the mode is open.
  static bool IsBigLevelInitialized() { return *isBigLevelInitialized; }
  /// The part built last was its big level's last.
  static bool IsLevelCompleted() { return *isLevelCompleted; }
  static std::shared_ptr<BigLevelsList> CurrentBigLevelsList();
  /// Whole seconds spent building the big level's parts.
  static int SecondCountForBigLevel(const std::string& key);
  static void AddSecondForBigLevel(const std::string& key, int seconds);

  static inline Event<> OnBigLevelsOpened;
  /// isFromShelf: the normal level's box was still on the shelf.
  static inline Event<bool> OnBigLevelsClosed;
  /// price (−1 for none), isPacketsAvailable, isComingSoon, rankIndexForOpen,
  /// canShowAnimateButton, hasProgress.
  static inline Event<int, bool, bool, int, bool, bool> OnBigLevelOnScreenUpdated;
  /// The shown place and its big level's progress in percent.
  static inline Event<int, int> OnBigLevelChanged;
  /// A bundle was granted: its big level, −1 for the coins offer.
  static inline Event<int> OnOfferBought;
  /// The shop sold one packet of that big level.
  static inline Event<int> OnPacketBought;
  /// Where a drag puts the camera, at once.
  static inline Event<Vec3> OnDrag;
  /// The scroll factor: the share of the way to the neighbouring place, signed.
  static inline Event<float> OnScrollValueChanged;
  static inline Event<> OnInspectionModeStarting;
  static inline Event<> OnInspectionModeStarted;
  static inline Event<> OnInspectionModeClosing;
  static inline Event<> OnIspectionModeClosed;

  /// Screen buttons.
  void BigLevelWindow_OnBuyPacketButtonClicked();
  void BigLevelWindow_OnCollectPacketButtonClicked();
  void BigLevelWindow_OnCloseButtonClicked() { DestroyBigLevels(); }
  void AnimateBigLevelButton_OnClicked();
  /// Shop: one packet of that big level for that many coins.
  void ShopItemElement_OnTryBuyPacket(int currentPacketPrice, int bigLevelIndex);
  /// Shop: the limited offer's bundle after its last rewarded video.
  void ShopItemElement_OnTryBuyLimitPacket(int bundle);
  /// Shows another place: a big level's index, or the number of big levels for the coming-soon
  /// slot.
  void SetNewBigLevel(int index);
  /// Opens the screen; after a big level's last part, first its completion window while its
  /// animation is locked, else its coins are paid here.
  void ShowBigLevelScreen(bool isBigLevelCompleted, int countOnWin);

  /// Screen drags and buttons that move the camera.
  void BigLevelWindow_OnProcessDrag(float addedFactor);
  void BigLevelWindow_OnDragEnded();
  void BigLevelWindow_OnNavigationButtonClicked(int side);
  void BigLevelWindow_OnInspectButtonClicked() { OpenInspectMode(); }
  void BigLevelWindow_OnCloseInspectModeButtonClicked() { CloseInspectMode(); }
  /// The camera's pose at place `index`, relative to the place.
  Location GetCameraOffsetLocationForBigLevel(int index) const;
  void SetCameraToCurrentBigLevel(int index, const AnimationInfo& info);
  void EnableScroll();
  void DisableScroll();

  const std::vector<BigLevelInfo>& BigLevelInfos() const { return bigLevelInfos; }
  int CurrentBigLevelIndex() const { return currentBigLevelIndex; }
  int CurrentPacketPrice() const { return currentPacketPrice; }
  float CurrentScrollFactor() const { return currentScrollFactor; }
  bool IsBuildingPart() const { return static_cast<bool>(currentChunkController); }

  float scrollSensor = 0;
  float valueForAutoScrollLevel = 0;
  float delayBeforeDestroyLevel = 0;     ///< Seconds.
  float delayBeforeDestroyBigLevel = 0;  ///< Seconds.
  float delayBeforeCreateLevel = 0;      ///< Seconds.
  Ref<BaseVarnockLevelMechanics> baseVarnockLevelMechanics;
  Template<BaseController> baseLevelController;
  Ref<SceneObject> collectChunkParentTransform;
  /// One per big level in list order, then the coming-soon slot.
  std::vector<Ref<PlaceForBigLevel>> placesForBigLevels;
  Location cameraOffsetLocationForLevel;
  AnimationInfo moveCameraBetweenLevelsAnimationInfo;
  AnimationInfo moveCameraToBigLevelAnimationInfo;
  AnimationInfo moveCameraFromConnectChunkToBigLevelAnimationInfo;
  Ref<RotateController> rotateController;
  /// One per place, relative to it.
  std::vector<Location> cameraOffsetLocationsForInspect;
  AnimationInfo moveCameraToInspectionMode;
  /// The steps of the shown location's lift towards the camera, each added to the last.
  std::vector<Vec3> inspectModeEnterSequenceOffsets;
  float inspectModeEnterDuration = 0;
  float inspectionModeFieldOfView = 0;
  bool isReturningToInitialRotation = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void Level_OnNeedCreateBigLevel(bool isChunkCollectedFirstTime, int index);
  void GameWindow_OnHomePressed();
  int ChooseBigLevelIndex() const;
  void CheckOffer();
  void CreateBigLevels(int bigLevelIndex);
  void CreateAndAddBigLevelInfo(int index);
  Template<LocationChunk> LoadBigLevel(int index);
  void CreatePacketsForLocation(int levelInfoIndex);
  static void MergeBuiltParts(const BigLevelInfo& info);
  void DestroyPackets(BigLevelInfo& info);
  void BigLevelOnScreenUpdated();
  void TryAddPacketForLocation(int index, int count);
  void CurrentChunkControllerOnChunkCollected();
  void BuyAllPacketByIndex(int index);
  void DestroyBigLevels();
  void DestroyBigLevelObjects();
  void OpenInspectMode();
  void CloseInspectMode();
  /// Loads the next template not loaded yet, then again after a while, until all are loaded.
  Routine PreloadBigLevelsRecursive();
  /// The close key works only under --dev.
  void CheckDeveloperKeys();
  Vec3 PlacePosition(int index) const;
  const BigLevelSettings& SettingsAt(int index) const;
  int PlacesCount() const { return static_cast<int>(placesForBigLevels.size()); }

  std::unique_ptr<LoaderHelper<LocationChunk>> loaderHelper;
  std::vector<BigLevelInfo> bigLevelInfos;
  int currentBigLevelIndex = 0;
  int currentPacketPrice = -1;
  bool isFromShelf = false;
  int loadedBigLevelsCount = 0;
  Ref<BaseController> currentChunkController;
  std::optional<float> currentCollectionTime;
  Ref<Chunk> chunk;
  /// The closing's destruction of the big locations, while it waits.
  Tween destroyBigLevelsTween;
  /// The opening's destruction of the normal level, while it waits.
  Tween destroyLevelTween;
  float currentScrollFactor = 0;
  float menuFieldOfView = 0;

  static inline AppLocal<bool> isBigLevelInitialized;
  static inline AppLocal<bool> isLevelCompleted;
};

}  // namespace toyshelf
