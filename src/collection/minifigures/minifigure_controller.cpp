/*
 * Runs the sale, unpacking and building of minifigures, grouped in series that are numbered from 1
 * but stored from index 0. Figures are made on demand from each series' list and the saved state,
 * and a random one still free is picked for a purchase or a prize. From the window, a bought
 * packet is collected into a chunk, which is then joined to the figure's model and sent to its
 * holder. The current series, figure, chunk and controller are shared by these steps, which run as
 * delayed callbacks, so each step must set its part before the next one reads it.
 */
#include "collection/minifigures/minifigure_controller.h"

#include <algorithm>

#include "collection/minifigures/minifigure_holder.h"
#include "collection/minifigures/minifigure_window.h"
#include "collection/minifigures/minifigure_window_info.h"
#include "collection/minifigures/minifigures_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/store.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "level/camera/camera_controller.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "level/mechanics/base_controller.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/packet.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/ranks/rank_manager.h"
#include "services/ab_test_controller.h"
#include "shell/input/tap_controller.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(MinifigureController);

namespace {

/// The series that holds the rank at which new series open.
constexpr int kSecondSeries = 2;

}  // namespace

void MinifigureController::Describe(Fields& fields) {
  fields("minifiguresList", minifiguresList)("delayBeforeDestroyLevel", delayBeforeDestroyLevel);
  fields("baseController", baseController)("baseVarnockLevelMechanics", baseVarnockLevelMechanics);
  fields("delayBeforeDestroyAndCreateLevel", delayBeforeDestroyAndCreateLevel);
  fields("minifigureHolders", minifigureHolders)("shelSeriesTransforms", shelSeriesTransforms);
  fields("connectMechanicLocation", connectMechanicLocation)("wallRenderer", wallRenderer);
  fields("packetPrefab", packetPrefab)("packetDropPosition", packetDropPosition);
  fields("packetDropHeight", packetDropHeight);
}

void MinifigureController::OnCreate() {
  // One empty slot for each series, filled on first use by SeriesInfo. The sizing comes before the
  // early return, so lookups by index also work with the figures switched off.
  existedMinifigureSeriesInfos.resize(minifiguresList.size());
  // Switched off, the figures hear nothing and nothing can buy one.
  if (!AbTestController::IsMinifiguresEnabled()) return;
  // The choice of figure is a replaceable function. It is not set here when the figures are
  // switched off, which is why its callers test it before the call.
  GetNextMinifigure = [this](int seriesNumber) { return RandomNotTaken(seriesNumber); };
  MinifigureWindow::OnBuyButtonClicked.Subscribe(
      this, &MinifigureController::MinifigureWindow_OnBuyButtonClicked);
  MinifigureWindow::OnPlayButtonClicked.Subscribe(
      this, &MinifigureController::MinifigureWindow_OnPlayButtonClicked);
  MinifigureWindow::OnExitButtonClicked.Subscribe(
      this, &MinifigureController::MinifigureWindow_OnExitButtonClicked);
  Level::OnNeedCreateMinifigure.Subscribe(this,
                                          &MinifigureController::Level_OnOnNeedCreateMinifigure);
  ProgressManager::OnCoinsCountChanged.Subscribe(
      this, &MinifigureController::ProgressManager_OnCoinsCountChanged);
  BigLevelController::OnBigLevelsOpened.Subscribe(this, [this] {
    // Cancels a wall still waiting to come back from an earlier close. Otherwise the delayed
    // callback would switch it on while the big levels are open.
    tween::Kill(disableWallRenderObjectId);
    ToggleEnvironment(false);
  });
  BigLevelController::OnBigLevelsClosed.Subscribe(this, [this](bool) {
    Sequence(disableWallRenderObjectId)
        .AppendInterval(FIX_TIME_FOR_DISABLE_WALL_AFTER_BIG_LEVEL)
        .AppendCallback({this, [this] { ToggleEnvironment(true); }});
  });
}

void MinifigureController::OnDestroy() {
  // The wall's delay runs under its own tag, so ending the sequences tagged with this object would
  // not reach it.
  tween::Kill(disableWallRenderObjectId);
  tween::Kill(this);
}

// --- Saved state ---

bool MinifigureController::IsLocked() {
  return RankManager::RankIndex() < AbTestController::RankForMinifigures;
}

bool MinifigureController::IsAnyMinifigureCanBought() {
  // Found, not made: without the figures' room there is nothing to buy.
  const Ref<MinifigureController> controller = Scenes::Find<MinifigureController>();
  if (!controller) return false;
  for (int series = 1; series < controller->MinifigureSeriesCount(); ++series) {
    if (controller->CanMinifigureBought(series)) return true;
  }
  return false;
}

bool MinifigureController::IsNeedShowPiar() {
  // The stored number says that the popup was already shown, the reverse of what the method
  // answers: 0 means it is still due, and SetIsNeedShowPiar(true) writes 0.
  return !IsLocked() && Store::GetInt(IS_PIAR_POPUP_SHOWN) == 0;
}

void MinifigureController::SetIsNeedShowPiar(bool value) {
  Store::SetInt(IS_PIAR_POPUP_SHOWN, value ? 0 : 1);
}

bool MinifigureController::IsNewSeriesUnlocked() {
  const Ref<MinifigureController> controller = Scenes::Find<MinifigureController>();
  return controller &&
         RankManager::RankIndex() >=
             controller->GetRankIndexToOpenMinifigureSeries(kSecondSeries) &&
         Store::GetInt(IS_NEW_SERIES_UNLOCKED_POPUP_SHOWN) == 0;
}

void MinifigureController::SetIsNewSeriesUnlocked(bool value) {
  Store::SetInt(IS_NEW_SERIES_UNLOCKED_POPUP_SHOWN, value ? 0 : 1);
}

bool MinifigureController::IsNewSeriesLocked() {
  const Ref<MinifigureController> controller = Scenes::Find<MinifigureController>();
  return controller &&
         RankManager::RankIndex() < controller->GetRankIndexToOpenMinifigureSeries(kSecondSeries);
}

bool MinifigureController::IsMinifigureBought(const std::string& key) {
  // A temporary info that holds nothing but the key is enough to reach the saved state, so this
  // works before the figure itself is made.
  return MinifigureInfo{.key = key}.IsPacketBought();
}

void MinifigureController::BuyMinifigure(const std::string& key, bool value) {
  MinifigureInfo{.key = key}.SetIsPacketBought(value);
}

int MinifigureController::MinifigurePlaceIndex(const std::string& key) {
  return MinifigureInfo{.key = key}.PlaceIndex();
}

void MinifigureController::SetMinifigurePlaceIndex(const std::string& key, int value) {
  MinifigureInfo{.key = key}.SetPlaceIndex(value);
}

// --- Series ---

Vec3 MinifigureController::CurrentShelfPosition() const {
  return currentShelfTransform ? currentShelfTransform->Position() : Vec3();
}

const JsonMinifigureInfo* MinifigureController::GetJsonInfoForMinifigureSeries(int seriesNumber) {
  // Series numbers start at 1. A number out of range or an empty list slot gives null, which the
  // callers turn into the fallback price or a rank of 0.
  if (seriesNumber < 1 || seriesNumber > MinifigureSeriesCount()) return nullptr;
  const std::shared_ptr<MinifiguresList>& list = minifiguresList[size_t(seriesNumber - 1)];
  return list ? &list->DefaultMinifigurePrices() : nullptr;
}

int MinifigureController::CompletedOrBoughtCount(int seriesNumber) {
  if (seriesNumber < 1 || seriesNumber > MinifigureSeriesCount()) return 0;
  MinifiguresList& list = *minifiguresList[size_t(seriesNumber - 1)];
  int count = 0;
  for (const MinifigureSettings& settings : list.Settings()) {
    // Reads the saved levels and not the figures in the scene, so the count does not depend on
    // CreateMinifigures. A figure both built and bought counts once.
    const std::vector<bool>& built = list.SavedLevelInfo(settings.key).isCompletedChunks;
    const bool isBuilt = std::ranges::find(built, true) != built.end();
    if (isBuilt || IsMinifigureBought(settings.key)) ++count;
  }
  return count;
}

int MinifigureController::GetPriceForMinifigureSeries(int seriesNumber) {
  const JsonMinifigureInfo* info = GetJsonInfoForMinifigureSeries(seriesNumber);
  int price = 0;
  if (info) {
    const int had = CompletedOrBoughtCount(seriesNumber);
    for (const MinifigurePrice& step : info->prices) {
      // The last step reached in list order wins, so the steps must be listed by rising count.
      // With steps 0 for 100, 3 for 200 and 5 for 300, a player who has 4 figures pays 200.
      if (step.completedMinifigures <= had) price = step.price;
    }
  }
  // Reached without price data, when no step applies yet, or when the step found costs nothing.
  // The fallback keeps a packet from being given away by incomplete data.
  if (price <= 0) {
    LogInfo(
        "Something went wrong with minifigure json and there is no default: price is 0, "
        "overriding {}",
        kFallbackPrice);
    return kFallbackPrice;
  }
  return price;
}

int MinifigureController::GetRankIndexToOpenMinifigureSeries(int seriesNumber) {
  const JsonMinifigureInfo* info = GetJsonInfoForMinifigureSeries(seriesNumber);
  return info ? info->rankIndexToOpen : 0;
}

bool MinifigureController::CanMinifigureBought(int seriesNumber) {
  if (RankManager::RankIndex() < GetRankIndexToOpenMinifigureSeries(seriesNumber)) return false;
  // The figures must exist before the test below, because isCompleted is filled in from the model
  // when it is made. Asking whether something can be bought may therefore add models to the scene.
  CreateMinifigures(seriesNumber - 1);
  const MinifigureSeriesInfo* series = SeriesInfo(seriesNumber - 1);
  return series && std::ranges::any_of(series->minifigureInfos, [](const auto& info) {
           return !info->isCompleted && !info->IsPacketBought();
         });
}

int MinifigureController::BoughtPacketsCount(int seriesNumber) {
  // Looks only at figures already made and makes none itself, so it gives 0 for a series that
  // CreateMinifigures has not filled yet.
  const MinifigureSeriesInfo* series = SeriesInfo(seriesNumber - 1);
  if (!series) return 0;
  return static_cast<int>(std::ranges::count_if(series->minifigureInfos, [](const auto& info) {
    return !info->isCompleted && info->IsPacketBought();
  }));
}

std::shared_ptr<MinifigureInfo> MinifigureController::RandomNotTaken(int seriesNumber) {
  CreateMinifigures(seriesNumber - 1);
  const MinifigureSeriesInfo* series = SeriesInfo(seriesNumber - 1);
  if (!series) return nullptr;
  std::vector<std::shared_ptr<MinifigureInfo>> free;
  for (const auto& info : series->minifigureInfos) {
    if (!info->isCompleted && !info->IsPacketBought()) free.push_back(info);
  }
  // Nothing is left to pick once each figure of the series is built or has its packet bought.
  // Callers must expect null.
  if (free.empty()) return nullptr;
  return free[static_cast<size_t>(Random::Shared().Index(free.size()))];
}

bool MinifigureController::TryBuyPacket(int seriesNumber,
                                        std::optional<MinifigureSettings>& settings) {
  // Cleared first, so a refused purchase never leaves the settings of an earlier one. They can
  // also stay empty after a success, when the list has none for the key; the return value alone
  // tells whether coins were spent.
  settings.reset();
  currentInfo = GetNextMinifigure ? GetNextMinifigure(seriesNumber) : nullptr;
  // The price is read before the packet is marked as bought. Marking it raises the count that
  // chooses the price step, and the player could be charged for the next step.
  const int price = GetPriceForMinifigureSeries(seriesNumber);
  if (!currentInfo || ProgressManager::CoinsCount() < price) return false;
  ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() - price);
  // No packet model is made here. CreateMinifigures adds it on its next run, when it finds a
  // bought figure without one.
  currentInfo->SetIsPacketBought(true);
  if (const MinifigureSettings* found =
          minifiguresList[size_t(seriesNumber - 1)]->GetSettings(currentInfo->key)) {
    settings = *found;
  }
  return true;
}

void MinifigureController::WinPacket(int seriesNumber) {
  // A prize takes no coins, and -1 stands for no series.
  if (seriesNumber == -1 || !GetNextMinifigure) return;
  currentInfo = GetNextMinifigure(seriesNumber);
  if (currentInfo) currentInfo->SetIsPacketBought(true);
}

Sprite MinifigureController::GetSprite(int seriesNumber, const std::string& key) const {
  if (seriesNumber < 1 || seriesNumber > MinifigureSeriesCount()) return {};
  const MinifigureSettings* settings = minifiguresList[size_t(seriesNumber - 1)]->GetSettings(key);
  return settings ? settings->packetSprite : Sprite();
}

std::shared_ptr<Material> MinifigureController::GetPacketMaterial(int seriesNumber,
                                                                  const std::string& key) const {
  if (seriesNumber < 1 || seriesNumber > MinifigureSeriesCount()) return nullptr;
  const MinifigureSettings* settings = minifiguresList[size_t(seriesNumber - 1)]->GetSettings(key);
  return settings ? settings->packetMaterial : nullptr;
}

Sprite MinifigureController::GetMinifigureSeriesSprite(int seriesNumber) const {
  if (seriesNumber < 1 || seriesNumber > MinifigureSeriesCount()) return {};
  return minifiguresList[size_t(seriesNumber - 1)]->IconSprite();
}

const MinifigureSettings* MinifigureController::GetNextRandomSettings(int seriesNumber) {
  // The pick is not reserved: nothing is marked as bought, so a later pick may give another
  // figure.
  const std::shared_ptr<MinifigureInfo> next =
      GetNextMinifigure ? GetNextMinifigure(seriesNumber) : nullptr;
  return next ? minifiguresList[size_t(seriesNumber - 1)]->GetSettings(next->key) : nullptr;
}

MinifigureSeriesInfo* MinifigureController::SeriesInfo(int seriesIndex) {
  if (seriesIndex < 0 || seriesIndex >= static_cast<int>(existedMinifigureSeriesInfos.size())) {
    return nullptr;
  }
  std::optional<MinifigureSeriesInfo>& slot = existedMinifigureSeriesInfos[size_t(seriesIndex)];
  // The slot is made on the first request. The returned pointer leads into the vector that
  // OnCreate sized, so resizing it later would break pointers already kept, such as
  // currentMinifigureSeriesInfo.
  if (!slot) slot.emplace();
  return &*slot;
}

void MinifigureController::CreateMinifigures(int seriesIndex) {
  // Can be called again and again: figures already made are kept, and only what is absent is
  // added. A figure with no template or no free place is left out of the series and tried again on
  // the next call.
  MinifigureSeriesInfo* series = SeriesInfo(seriesIndex);
  if (!series || seriesIndex >= static_cast<int>(minifigureHolders.size())) return;
  const Ref<MinifigureHolder> holder = minifigureHolders[size_t(seriesIndex)];
  const std::shared_ptr<MinifiguresList>& list = minifiguresList[size_t(seriesIndex)];
  if (!holder || !list) return;
  const int seriesNumber = seriesIndex + 1;
  for (const MinifigureSettings& settings : list->Settings()) {
    const auto existing = std::ranges::find(series->minifigureInfos, settings.key,
                                            [](const auto& info) { return info->key; });
    if (existing != series->minifigureInfos.end()) {
      MinifigureInfo& info = **existing;
      // Catches a figure bought after its model was made, as TryBuyPacket and WinPacket do without
      // making a packet.
      if (info.IsPacketBought() && !info.isCompleted && !info.packet) {
        InstantiatePacket(seriesNumber, info);
      }
      continue;
    }
    auto info = std::make_shared<MinifigureInfo>();
    info->key = settings.key;
    info->locationChunkPrefab = Template<LocationChunk>::Load(settings.ResourcePath());
    if (!info->locationChunkPrefab) continue;
    std::vector<MinifigurePlace>& places = holder->MinifigurePlaces();
    // A place is drawn only once and then saved, so the figure returns to the same spot in later
    // sessions.
    if (info->PlaceIndex() < 0) {
      // A place that nothing stands on, nor is kept for a figure made later.
      std::vector<int> free;
      for (int index = 0; index < static_cast<int>(places.size()); ++index) {
        // Saved places of figures not yet made count as taken too. With four places, a figure
        // standing on 0 and another one's saved index 2, the draw is between 1 and 3.
        const bool isKept = std::ranges::any_of(list->Settings(), [&](const auto& other) {
          return other.key != settings.key && MinifigurePlaceIndex(other.key) == index;
        });
        if (!places[size_t(index)].minifigure && !isKept) free.push_back(index);
      }
      if (free.empty()) continue;
      info->SetPlaceIndex(free[static_cast<size_t>(Random::Shared().Index(free.size()))]);
    }
    info->locationChunk =
        holder->CreateFigure(info->locationChunkPrefab, info->key, info->PlaceIndex());
    if (!info->locationChunk) continue;
    // One completed part is enough for the whole figure. This is read only when the model is made;
    // afterwards CurrentController_OnChunkCollected has to keep the flag up to date.
    info->isCompleted = info->locationChunk->SetupLocation(false).completedCount >= 1;
    if (info->IsPacketBought() && !info->isCompleted) InstantiatePacket(seriesNumber, *info);
    // Added last, after the checks above, so code that walks the series can rely on a model being
    // there.
    series->minifigureInfos.push_back(std::move(info));
  }
}

void MinifigureController::CreatePacketForLocation(int seriesNumber, MinifigureInfo& info) {
  if (!packetPrefab || seriesNumber < 1 || seriesNumber > MinifigureSeriesCount()) return;
  const Ref<MinifigureHolder> holder = minifigureHolders[size_t(seriesNumber - 1)];
  info.packet = Instantiate(packetPrefab, holder ? holder->object : object);
  // Without a colour of its own the packet keeps its template's.
  if (const std::shared_ptr<Material> material = GetPacketMaterial(seriesNumber, info.key)) {
    info.packet->SetMaterial(material);
  }
  // A random turn about the vertical axis keeps the packets from all facing the same way.
  info.packet->object->SetEulerAngles({0, Random::Shared().Float(0, 360), 0});
}

void MinifigureController::InstantiatePacket(int seriesNumber, MinifigureInfo& info) {
  // Creation and placing are separate because a packet just bought in the window is not put on the
  // holder: it drops in front of the camera instead.
  CreatePacketForLocation(seriesNumber, info);
  const Ref<MinifigureHolder> holder = minifigureHolders[size_t(seriesNumber - 1)];
  if (holder && info.packet) holder->PlacePacket(info.packet, info.key);
}

// --- Screens ---

void MinifigureController::WhenCameraPlaced(Action action) {
  // Runs the action at once or queues it, so it may run before this call returns. Callers raise
  // their enter, collect or exit event first, so that a camera move started by a listener is
  // waited for.
  if (CameraController::IsCameraPlaced()) {
    action();
  } else {
    CameraController::AddCameraPlacedCallback(std::move(action));
  }
}

void MinifigureController::ShowMinifigureWindow(bool isFromMenu, int seriesNumber) {
  // -1 keeps the series chosen before, which is how the window is reopened after a step to a
  // neighbour or a finished figure.
  if (seriesNumber != -1) currentSeriesNumber = seriesNumber;
  const int index = currentSeriesNumber - 1;
  if (index < 0 || index >= MinifigureSeriesCount()) return;
  currentMinifigureList = minifiguresList[size_t(index)];
  currentMinifigureHolder = index < static_cast<int>(minifigureHolders.size())
                                ? minifigureHolders[size_t(index)]
                                : nullptr;
  currentShelfTransform = index < static_cast<int>(shelSeriesTransforms.size())
                              ? shelSeriesTransforms[size_t(index)]
                              : Ref<SceneObject>();
  // Has to come before the window opens, since its flags are worked out from the figures made
  // here.
  CreateMinifigures(index);
  currentMinifigureSeriesInfo = SeriesInfo(index);
  // Copied by value: the callbacks below run later, when the current series may already be another
  // one.
  const int series = currentSeriesNumber;
  WindowManager::Instance()->Hide(
      WindowType::MenuScreen,
      {this, [this, isFromMenu, series] {
         OnEnter(isFromMenu, CurrentShelfPosition(), series);
         WhenCameraPlaced({this, [this, series] { OpenMinifigureWindow(series); }});
       }});
}

void MinifigureController::OpenMinifigureWindow(int seriesNumber) {
  const MinifigureSeriesInfo* series = SeriesInfo(seriesNumber - 1);
  if (!series) return;
  auto info = std::make_shared<MinifigureWindowInfo>();
  info->price = GetPriceForMinifigureSeries(seriesNumber);
  for (const auto& figure : series->minifigureInfos) {
    // Each flag asks whether at least one figure fits. One built figure and one with an unopened
    // packet set all three; a series with everything built sets only the collection flag.
    info->isMinifiguresAvailable |= !figure->isCompleted;
    info->isPacketBought |= figure->IsPacketBought() && !figure->isCompleted;
    info->isCollectionAvailable |= figure->isCompleted;
  }
  info->seriesNumber = seriesNumber;
  info->hasEnoughCoins = ProgressManager::CoinsCount() >= info->price;
  const Ref<WindowManager> windows = WindowManager::Instance();
  // A window already on screen gets the new data through the event, as happens when the player
  // steps between series, and is not shown a second time.
  if (windows->IsWindowActive(WindowType::MinifigureScreen)) {
    OnMinifigureWindowNeedUpdate(*info);
  } else {
    windows->ShowWindow(WindowType::MinifigureScreen, info);
  }
}

void MinifigureController::TryMoveToNextMinifigureSeries(bool& isNext) {
  const int old = currentSeriesNumber;
  if (old + 1 <= MinifigureSeriesCount()) {
    currentSeriesNumber = old + 1;
    isNext = old + 2 < MinifigureSeriesCount();
  } else {
    isNext = old + 1 < MinifigureSeriesCount();
  }
  ShowMinifigureWindow(false, -1);
}

void MinifigureController::TryMoveToPreviousMinifigureSeries(bool& isPrevious) {
  const int old = currentSeriesNumber;
  // The flag tells whether one more step back is possible after this one: from series 3 the player
  // lands on 2 and it is true, from 2 on 1 and it is false. At series 1 nothing moves, but the
  // window is still refreshed.
  if (old - 1 >= 1) {
    currentSeriesNumber = old - 1;
    isPrevious = old - 2 > 0;
  } else {
    isPrevious = old - 1 > 0;
  }
  ShowMinifigureWindow(false, -1);
}

void MinifigureController::MinifigureWindow_OnBuyButtonClicked() {
  currentInfo = GetNextMinifigure ? GetNextMinifigure(currentSeriesNumber) : nullptr;
  if (!currentInfo) {
    LogInfo("Trying to buy packet, but there are non available");
    return;
  }
  // Read before the packet is marked as bought, for the same reason as in TryBuyPacket.
  const int price = GetPriceForMinifigureSeries(currentSeriesNumber);
  if (ProgressManager::CoinsCount() < price) return;
  ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() - price);
  currentInfo->SetIsPacketBought(true);
  CreatePacketForLocation(currentSeriesNumber, *currentInfo);
  StartCollectPacket(currentInfo, true);
}

void MinifigureController::MinifigureWindow_OnPlayButtonClicked() {
  // Cleared first, so that a figure left from an earlier purchase is not collected when the search
  // finds none. The first match in the order of the series is taken, not a random one.
  currentInfo = nullptr;
  if (currentMinifigureSeriesInfo) {
    for (const auto& info : currentMinifigureSeriesInfo->minifigureInfos) {
      if (info->IsPacketBought() && !info->isCompleted) {
        currentInfo = info;
        break;
      }
    }
  }
  if (!currentInfo) {
    LogInfo("There is no figures with packet bought");
    return;
  }
  StartCollectPacket(currentInfo, false);
}

void MinifigureController::StartCollectPacket(std::shared_ptr<MinifigureInfo> info, bool isBought) {
  if (!info || !info->packet) return;
  // The home screen stays away while the figure is built: its tap would start the level behind.
  WindowManager::Instance()->Hide(WindowType::MinifigureScreen);
  const Ref<Packet> packet = info->packet;
  // A new packet stays hidden until the camera has arrived, then appears above the drop point and
  // waits for a tap. One bought earlier is already visible and moves straight to this object to be
  // collected.
  if (isBought) packet->object->SetActive(false);
  OnStartCollectPacket(packetDropPosition, isBought);
  WhenCameraPlaced({this, [this, info, isBought, packet] {
                      // The camera may take a while, and the packet can be gone by the time it is
                      // placed.
                      if (!packet) return;
                      if (isBought) {
                        packet->object->SetActive(true);
                        packet->object->SetPosition(packetDropPosition + kUp * packetDropHeight);
                        OnNeedShowHideOpenPack(true);
                        TapController::OnClick.Subscribe(
                            this, &MinifigureController::TapController_OnClick);
                        return;
                      }
                      Sequence(this)
                          .Append(tween::Move(packet->object, object->Position(), 0.1f))
                          .AppendCallback({this, [this, info] { Collect(info); }});
                    }});
}

void MinifigureController::TapController_OnClick() {
  // Unsubscribed before anything else, so one tap opens one packet and further taps do not start a
  // second build.
  TapController::OnClick.Unsubscribe(this);
  OnNeedShowHideOpenPack(false);
  Collect(currentInfo);
}

void MinifigureController::Collect(std::shared_ptr<MinifigureInfo> info) {
  if (!info || !info->locationChunkPrefab || !baseController) return;
  // Only the first part of the template is built, and CurrentController_OnChunkCollected completes
  // that same part. A template without parts stops here, before any screen changes.
  std::vector<ChunkByObject>& parts = info->locationChunkPrefab->ChunksByObjects();
  if (parts.empty() || !parts.front().chunkPrefab) return;
  currentInfo = info;
  currentChunk = Instantiate(parts.front().chunkPrefab, object);
  // The chunk is generated before the controller receives it together with the packet.
  currentChunk->Generate();
  WindowManager::Instance()->ShowWindow(WindowType::GameScreen);
  OnNeedHideHomeButton();
  currentController = Instantiate(baseController, object);
  currentController->Initialize(currentChunk, info->packet);
  currentController->OnChunkCollected.Subscribe(
      this, &MinifigureController::CurrentController_OnChunkCollected);
}

void MinifigureController::CurrentController_OnChunkCollected() {
  if (currentController) toyshelf::Destroy(currentController->object);
  currentController = {};
  // A copy is kept because the closing callback below runs later, when currentInfo may already
  // point to another figure.
  const std::shared_ptr<MinifigureInfo> info = currentInfo;
  if (!info) return;
  if (info->packet) toyshelf::Destroy(info->packet->object);
  info->packet = {};
  const Template<Chunk> prefab = info->locationChunkPrefab->ChunksByObjects().front().chunkPrefab;
  info->locationChunk->MiniChunkCompleted(prefab);
  // Writes the completed part to the saved data, which CompletedOrBoughtCount reads for the next
  // price.
  if (currentMinifigureList) currentMinifigureList->UpdateSavedLevelInfo(info->key);
  // The packet stays marked as bought, so this flag alone ends the wait for building. Without it
  // the figure would be offered for play again, and CreateMinifigures would make it a new packet.
  info->isCompleted = true;
  WindowManager::Instance()->Hide(WindowType::GameScreen);
  WindowManager::Instance()->Hide(WindowType::MenuScreen);
  if (!baseVarnockLevelMechanics) return;
  const Ref<LocationChunk> figure = info->locationChunk;
  // The window call in the callback comes first because it also sets the current holder, to which
  // the figure is then sent.
  baseVarnockLevelMechanics->StartConnectMechanic(
      {this,
       [this, figure, info] {
         ShowMinifigureWindow(false, -1);
         if (currentMinifigureHolder) currentMinifigureHolder->SendToHolder(figure, info->key);
       }},
      figure, prefab, currentChunk, connectMechanicLocation, {this, [] {}});
  currentChunk = {};
}

void MinifigureController::MinifigureWindow_OnExitButtonClicked() {
  const Ref<LevelManager> levels = Scenes::Find<LevelManager>();
  const Ref<BaseLevel> running = levels ? levels->CurrentLevel() : Ref<BaseLevel>();
  const Ref<Level> level = running ? running.As<Level>() : Ref<Level>();
  // A level whose chunk was just collected for the first time leads back to the menu, with no
  // level rebuilt here. In other cases, including no running level, the level is created anew
  // after a delay.
  const bool isToShelf = level && level->IsChunkCollectedFirstTime();
  WindowManager::Instance()->Hide(WindowType::MinifigureScreen);
  OnExit(isToShelf);
  if (!isToShelf) {
    if (const Ref<CameraController> camera = Scenes::Find<CameraController>()) {
      camera->SetIsCameraFromLevelInializeDisabled(true);
    }
    Sequence(this)
        .AppendInterval(delayBeforeDestroyAndCreateLevel)
        .AppendCallback({this, [] {
                           if (const Ref<LevelManager> manager = Scenes::Find<LevelManager>()) {
                             manager->DestroyAndCreateLevel(false, true);
                           }
                         }});
  }
  // Waits for the camera on both ways out, but Exit shows the menu only on the way to the shelf.
  WhenCameraPlaced({this, [this, isToShelf] { Exit(isToShelf); }});
}

void MinifigureController::Exit(bool isShelf) {
  if (!isShelf) return;
  WindowManager::Instance()->ShowWindow(WindowType::MenuScreen);
  OnNeedShowExtraUi(true);
}

void MinifigureController::Level_OnOnNeedCreateMinifigure(int seriesNumber, const std::string&) {
  // The window is requested at once and the level goes only after the delay. The manager is looked
  // up when the delay ends, because it may be gone by then.
  ShowMinifigureWindow(true, seriesNumber);
  Sequence(this)
      .AppendInterval(delayBeforeDestroyLevel)
      .AppendCallback({this, [] {
                         if (const Ref<LevelManager> manager = Scenes::Find<LevelManager>())
                           manager->DestroyLevel();
                       }});
}

void MinifigureController::ProgressManager_OnCoinsCountChanged(int coins) {
  if (currentSeriesNumber < 1) return;
  // Raised on each change that leaves enough coins, not only when the price is first reached: at a
  // price of 100, going from 120 to 150 raises it again. A drop below the price raises nothing.
  if (coins >= GetPriceForMinifigureSeries(currentSeriesNumber)) OnNeedUpdateBuyButton();
}

void MinifigureController::ToggleEnvironment(bool isOn) {
  // Only the drawing of the wall is switched; its object stays active.
  if (wallRenderer) wallRenderer->SetEnabled(isOn);
}

}  // namespace toyshelf
