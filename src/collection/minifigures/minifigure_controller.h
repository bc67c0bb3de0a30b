#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/minifigures/minifigure_records.h"
#include "engine/assets/template.h"
#include "level/model/location.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

class BaseController;
class BaseVarnockLevelMechanics;
class Chunk;
class Material;
class MeshRenderer;
class MinifigureHolder;
class MinifiguresList;
class Packet;
struct MinifigureWindowInfo;

/// The figures, small one-part locations gathered in series, each series on its own shelf in the
/// figures' room. A packet is bought with coins, at a price that rises with the figures of the
/// series already had, or won in the chest room; it is built on the room's table and the figure
/// flies home to its place. One lives in the game scene; it does all this only while the figures'
/// switch is on. Series numbers count from 1.
class MinifigureController final : public Singleton<MinifigureController> {
 public:
  static constexpr float FIX_TIME_FOR_DISABLE_WALL_AFTER_BIG_LEVEL = 0.3f;
  static constexpr const char* IS_PIAR_POPUP_SHOWN = "is_piar_popup_shown";
  static constexpr const char* IS_NEW_SERIES_UNLOCKED_POPUP_SHOWN =
      "is_new_series_unlocked_popup_shown";
  /// Coins for a packet of a series whose prices give nothing sensible.
  static constexpr int kFallbackPrice = 50;

  void Describe(Fields& fields) override;

  // The saved state of the figures.
  /// Below the rank at which figures open.
  static bool IsLocked();
  /// Some series but the last has a figure to buy.
  static bool IsAnyMinifigureCanBought();
  static bool IsNeedShowPiar();
  static void SetIsNeedShowPiar(bool value);
  static bool IsNewSeriesUnlocked();
  static void SetIsNewSeriesUnlocked(bool value);
  static bool IsNewSeriesLocked();
  static bool IsMinifigureBought(const std::string& key);
  static void BuyMinifigure(const std::string& key, bool value);
  static int MinifigurePlaceIndex(const std::string& key);
  static void SetMinifigurePlaceIndex(const std::string& key, int value);

  int MinifigureSeriesCount() const { return static_cast<int>(minifiguresList.size()); }
  /// The series' lists, series 1 first.
  const std::vector<std::shared_ptr<MinifiguresList>>& MinifiguresLists() const {
    return minifiguresList;
  }
  int CurrentSeriesNumber() const { return currentSeriesNumber; }
  Vec3 CurrentShelfPosition() const;
  Ref<MinifigureHolder> CurrentHolder() const { return currentMinifigureHolder; }

  const JsonMinifigureInfo* GetJsonInfoForMinifigureSeries(int seriesNumber);
  int GetPriceForMinifigureSeries(int seriesNumber);
  int NextPrice(int seriesNumber) { return GetPriceForMinifigureSeries(seriesNumber); }
  /// Opens the series when its rank is reached, and tells whether a figure is left to buy.
  bool CanMinifigureBought(int seriesNumber);
  /// Figures bought and not built.
  int BoughtPacketsCount(int seriesNumber);
  /// Pays for the series' next figure; false, with no settings, when the coins do not reach.
  bool TryBuyPacket(int seriesNumber, std::optional<MinifigureSettings>& settings);
  /// A chest prize: the series' next figure's packet, free; -1 wins nothing.
  void WinPacket(int seriesNumber);
  Sprite GetSprite(int seriesNumber, const std::string& key) const;
  std::shared_ptr<Material> GetPacketMaterial(int seriesNumber, const std::string& key) const;
  Sprite GetMinifigureSeriesSprite(int seriesNumber) const;
  int GetRankIndexToOpenMinifigureSeries(int seriesNumber);
  const MinifigureSettings* GetNextRandomSettings(int seriesNumber);

  /// Stands the figures of the series (0-based) on its shelf, each with its packet while one is
  /// bought and not built; figures made before are kept.
  void CreateMinifigures(int seriesIndex);
  void CreatePacketForLocation(int seriesNumber, MinifigureInfo& info);
  void InstantiatePacket(int seriesNumber, MinifigureInfo& info);

  /// Takes the player to the series' shelf (-1 keeps the current one) and opens the window there.
  void ShowMinifigureWindow(bool isFromMenu, int seriesNumber);
  void OpenMinifigureWindow(int seriesNumber);
  void TryMoveToNextMinifigureSeries(bool& isNext);
  void TryMoveToPreviousMinifigureSeries(bool& isPrevious);
  void StartCollectPacket(std::shared_ptr<MinifigureInfo> info, bool isBought);
  void Collect(std::shared_ptr<MinifigureInfo> info);
  void LiftAndCollectPacket(std::shared_ptr<MinifigureInfo> info) { Collect(std::move(info)); }
  void Exit(bool isShelf);
  void ToggleEnvironment(bool isOn);

  /// The figure that a purchase or a prize of that series takes: one at random that is neither
  /// bought nor built; null when none is left.
  std::function<std::shared_ptr<MinifigureInfo>(int)> GetNextMinifigure;

  /// Whether it came from the home screen, the shelf's position and the series.
  static inline Event<bool, Vec3, int> OnEnter;
  static inline Event<const MinifigureWindowInfo&> OnMinifigureWindowNeedUpdate;
  /// Back to the level's shelf view, or to the location.
  static inline Event<bool> OnExit;
  static inline Event<bool> OnNeedShowExtraUi;
  /// Where a bought packet drops, and whether it is a fresh purchase.
  static inline Event<Vec3, bool> OnStartCollectPacket;
  static inline Event<> OnNeedUpdateBuyButton;
  static inline Event<bool> OnNeedShowHideOpenPack;
  static inline Event<> OnNeedHideHomeButton;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  // Handlers, subscribed while the figures' switch is on.
  void MinifigureWindow_OnBuyButtonClicked();
  void MinifigureWindow_OnPlayButtonClicked();
  void MinifigureWindow_OnExitButtonClicked();
  void Level_OnOnNeedCreateMinifigure(int seriesNumber, const std::string& key);
  void ProgressManager_OnCoinsCountChanged(int coins);
  void CurrentController_OnChunkCollected();
  void TapController_OnClick();

  /// The series' slot, made on first use; null for a series that does not exist.
  MinifigureSeriesInfo* SeriesInfo(int seriesIndex);
  std::shared_ptr<MinifigureInfo> RandomNotTaken(int seriesNumber);
  int CompletedOrBoughtCount(int seriesNumber);
  /// Runs `action` once the camera has arrived, at once when it already has.
  void WhenCameraPlaced(Action action);

  std::vector<std::shared_ptr<MinifiguresList>> minifiguresList;
  float delayBeforeDestroyLevel = 0;  ///< Seconds.
  Template<BaseController> baseController;
  Ref<BaseVarnockLevelMechanics> baseVarnockLevelMechanics;
  float delayBeforeDestroyAndCreateLevel = 0;  ///< Seconds.
  std::vector<Ref<MinifigureHolder>> minifigureHolders;
  std::vector<Ref<SceneObject>> shelSeriesTransforms;
  /// Where the camera watches a built figure pressed into its place, from the point above the place
  /// where the figure comes to rest.
  Location connectMechanicLocation;
  Ref<MeshRenderer> wallRenderer;
  Template<Packet> packetPrefab;
  /// Where a bought packet is shown to be opened, in world units, and how far above it.
  Vec3 packetDropPosition;
  float packetDropHeight = 0;

  int currentSeriesNumber = -1;
  std::vector<std::optional<MinifigureSeriesInfo>> existedMinifigureSeriesInfos;
  MinifigureSeriesInfo* currentMinifigureSeriesInfo = nullptr;
  std::shared_ptr<MinifiguresList> currentMinifigureList;
  Ref<MinifigureHolder> currentMinifigureHolder;
  Ref<SceneObject> currentShelfTransform;
  Ref<Chunk> currentChunk;
  Ref<BaseController> currentController;
  std::shared_ptr<MinifigureInfo> currentInfo;
  Token disableWallRenderObjectId;
};

}  // namespace toyshelf
