#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/app_local.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "level/location/location_chunk.h"
#include "meta/biglevels/big_level_info.h"
#include "shell/helpers/loader_helper.h"

namespace toyshelf {

class BaseController;
class BaseVarnockLevelMechanics;
class BigLevelsList;
class Chunk;
class PlaceForBigLevel;
struct BigLevelSettings;

/// The big-level mode: opened by the level, it destroys the normal level behind it, builds the
/// shown big location from its saved records, lays its held packets out, sells packets for coins
/// and builds a held packet's part with the same mechanic and connect step as a normal level.
/// Closing it rebuilds the normal level. One lives in the game scene; everything reaches it
/// through class-wide events.
class BigLevelController final : public Component {
 public:
  static constexpr const char* BIG_LEVEL_COLLECTION_TIME_PREFIX = "big_level_collection_time_";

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

  const std::vector<BigLevelInfo>& BigLevelInfos() const { return bigLevelInfos; }
  int CurrentBigLevelIndex() const { return currentBigLevelIndex; }
  int CurrentPacketPrice() const { return currentPacketPrice; }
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
  void DestroyPackets(BigLevelInfo& info);
  void BigLevelOnScreenUpdated();
  void ShowBigLevelScreen(bool isBigLevelCompleted, int countOnWin);
  void TryAddPacketForLocation(int index, int count);
  void CurrentChunkControllerOnChunkCollected();
  void BuyAllPacketByIndex(int index);
  void DestroyBigLevels();
  void DestroyBigLevelObjects();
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

  static inline AppLocal<bool> isBigLevelInitialized;
  static inline AppLocal<bool> isLevelCompleted;
};

}  // namespace toyshelf
