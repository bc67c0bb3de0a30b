/*
 * Runs the big levels' stage: opens it over the normal level, builds locations and their packets,
 * sells packets, has parts built and pays for a finished level. Handlers subscribed in OnCreate
 * drive it, and bigLevelInfos is the state they share; in it the unbuilt chunks and the packets
 * are both used from the front. A part goes from the collect handler to
 * CurrentChunkControllerOnChunkCollected, then through the connect mechanic back to
 * ShowBigLevelScreen. currentBigLevelIndex counts places, not levels, so it may stand past the
 * last level and has to be checked or cut before it indexes bigLevelInfos.
 */
#include "meta/biglevels/big_level_controller.h"

#include <algorithm>
#include <chrono>

#include "collection/collection/collection_manager.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/store.h"
#include "engine/input/input.h"
#include "engine/render/mesh_combiner.h"
#include "level/camera/camera_controller.h"
#include "level/camera/rotate_controller.h"
#include "level/level/level.h"
#include "level/mechanics/base_controller.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/chunk.h"
#include "level/model/object_model.h"
#include "level/unboxing/packet.h"
#include "meta/biglevels/animate_big_level_window.h"
#include "meta/biglevels/big_level_window.h"
#include "meta/biglevels/place_for_big_level.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/hud/game_window.h"
#include "meta/ranks/rank_manager.h"
#include "meta/shop/limited_offer.h"
#include "meta/shop/shop_item_element.h"
#include "services/exit_view.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"
#include "shell/helpers/extensions.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {
namespace {

// Seconds after the game scene is made.
constexpr float kPrepareBigLevelsDelay = 1;

}  // namespace

void BigLevelController::Describe(Fields& fields) {
  fields("scrollSensor", scrollSensor)("valueForAutoScrollLevel", valueForAutoScrollLevel);
  fields("delayBeforeDestroyLevel", delayBeforeDestroyLevel);
  fields("delayBeforeDestroyBigLevel", delayBeforeDestroyBigLevel);
  fields("delayBeforeCreateLevel", delayBeforeCreateLevel);
  fields("baseVarnockLevelMechanics", baseVarnockLevelMechanics);
  fields("baseLevelController", baseLevelController);
  fields("collectChunkParentTransform", collectChunkParentTransform);
  fields("placesForBigLevels", placesForBigLevels);
  fields("cameraOffsetLocationForLevel", cameraOffsetLocationForLevel);
  fields("moveCameraBetweenLevelsAnimationInfo", moveCameraBetweenLevelsAnimationInfo);
  fields("moveCameraToBigLevelAnimationInfo", moveCameraToBigLevelAnimationInfo);
  fields("moveCameraFromConnectChunkToBigLevelAnimationInfo",
         moveCameraFromConnectChunkToBigLevelAnimationInfo);
  fields("rotateController", rotateController);
  fields("cameraOffsetLocationsForInspect", cameraOffsetLocationsForInspect);
  fields("moveCameraToInspectionMode", moveCameraToInspectionMode);
  fields("inspectModeEnterSequenceOffsets", inspectModeEnterSequenceOffsets);
  fields("inspectModeEnterDuration", inspectModeEnterDuration);
  fields("inspectionModeFieldOfView", inspectionModeFieldOfView);
  fields("isReturningToInitialRotation", isReturningToInitialRotation);
}

std::shared_ptr<BigLevelsList> BigLevelController::CurrentBigLevelsList() {
  return BigLevelsList::Instance();
}

// A level with no stored time reads as 0 seconds.
int BigLevelController::SecondCountForBigLevel(const std::string& key) {
  return Store::GetInt(BIG_LEVEL_COLLECTION_TIME_PREFIX + key, 0);
}

// Adds to the stored total rather than replacing it: 40 seconds stored and 25 passed give 65.
void BigLevelController::AddSecondForBigLevel(const std::string& key, int seconds) {
  Store::SetInt(BIG_LEVEL_COLLECTION_TIME_PREFIX + key, SecondCountForBigLevel(key) + seconds);
}

void BigLevelController::OnCreate() {
  Level::OnNeedCreateBigLevel.Subscribe(this, &BigLevelController::Level_OnNeedCreateBigLevel);
  GameWindow::OnHomePressed.Subscribe(this, &BigLevelController::GameWindow_OnHomePressed);
  ShopItemElement::OnTryBuyPacket.Subscribe(this,
                                            &BigLevelController::ShopItemElement_OnTryBuyPacket);
  ShopItemElement::OnAdsBuyLimitPacket.Subscribe(
      this, &BigLevelController::ShopItemElement_OnTryBuyLimitPacket);
  BigLevelWindow::OnCollectPacketButtonClicked.Subscribe(
      this, &BigLevelController::BigLevelWindow_OnCollectPacketButtonClicked);
  BigLevelWindow::OnBuyPacketButtonClicked.Subscribe(
      this, &BigLevelController::BigLevelWindow_OnBuyPacketButtonClicked);
  BigLevelWindow::OnCloseButtonClicked.Subscribe(
      this, &BigLevelController::BigLevelWindow_OnCloseButtonClicked);
  // This button and the completion window's event below share one handler, so the animation is
  // unlocked in the same way from both.
  BigLevelWindow::OnAnimateButtonClicked.Subscribe(
      this, &BigLevelController::AnimateBigLevelButton_OnClicked);
  AnimateBigLevelWindow::OnAnimateAvailable.Subscribe(
      this, &BigLevelController::AnimateBigLevelButton_OnClicked);
  BigLevelWindow::OnNavigationButtonClicked.Subscribe(
      this, &BigLevelController::BigLevelWindow_OnNavigationButtonClicked);
  BigLevelWindow::OnInspectButtonClicked.Subscribe(
      this, &BigLevelController::BigLevelWindow_OnInspectButtonClicked);
  BigLevelWindow::OnCloseInspectModeButtonClicked.Subscribe(
      this, &BigLevelController::BigLevelWindow_OnCloseInspectModeButtonClicked);
  EnableScroll();
  const std::shared_ptr<BigLevelsList> list = CurrentBigLevelsList();
  // bigLevelInfos then stays empty and loaderHelper unset; Level_OnNeedCreateBigLevel tests for
  // this and does not open the stage.
  if (!list) return;
  // Must come before the loop below, which takes pointers to the loaded records.
  BigLevelStorage::LoadAllInfo(*list);
  loaderHelper = std::make_unique<LoaderHelper<LocationChunk>>(
      static_cast<int>(list->BigLevelsSettings().size()));
  // Built a few a frame once the first level stands, so that opening one does not build all its
  // parts at once.
  Sequence(this)
      .AppendInterval(kPrepareBigLevelsDelay)
      .AppendCallback({this, [list] {
                         // The list is captured by value, so the settings live until this delayed
                         // callback has run.
                         for (const BigLevelSettings& settings : list->BigLevelsSettings()) {
                           TemplatePreparation::Prepare(
                               Assets::Load<TemplateFile>(settings.ResourcePath()));
                         }
                       }});
  for (const BigLevelSettings& settings : list->BigLevelsSettings()) {
    BigLevelInfo info;
    // Cuts the extension: "castle.yaml" gives "castle". A key without it is kept whole, because
    // rfind then returns npos. Saved records and collection times are looked up by this short key.
    info.key = settings.bigLevelKey.substr(0, settings.bigLevelKey.rfind(".yaml"));
    info.id = settings.id;
    // A pointer into the storage, not a copy: packets are bought and removed through it before
    // SaveInfoByKey is called, so the record must stay at this address.
    info.bigLevelSavedInfo = &BigLevelStorage::SavedInfoByKey(info.key);
    bigLevelInfos.push_back(std::move(info));
  }
  CheckOffer();
}

// The scheduled callbacks that capture this must not outlive the controller.
void BigLevelController::OnDestroy() { tween::Kill(this); }

void BigLevelController::OnUpdate() {
  // Holds a value only while a part is being built, from the collect button until the part is
  // finished or left by the home button.
  if (currentCollectionTime) *currentCollectionTime += Time::Delta();
  CheckDeveloperKeys();
}

void BigLevelController::CheckDeveloperKeys() {
  // Not while a part is being built: its mechanic and HUD would be left behind.
  if (IsBigLevelInitialized() && !currentChunkController &&
      Input::IsDeveloperKeyDown(KeyCode{'F'})) {
    DestroyBigLevels();
  }
}

// Unchecked: the list must exist and the index must name a level, not the place past the last one.
const BigLevelSettings& BigLevelController::SettingsAt(int index) const {
  return CurrentBigLevelsList()->BigLevelsSettings()[static_cast<size_t>(index)];
}

void BigLevelController::CheckOffer() {
  // The limited offer's button time is dropped after six minutes, not after the offer's day.
  constexpr auto kOfferLifetime = std::chrono::minutes(6);
  for (size_t i = 0; i < bigLevelInfos.size(); ++i) {
    const std::string key = "first_offer_button_show_time" + std::to_string(i);
    const std::string text = Store::GetString(key);
    if (text.empty()) continue;
    // The date is the text up to the first ';', or the whole text if there is none.
    const DateTime date = Extensions::ToDateTime(text.substr(0, text.find(';')));
    // A time 5 minutes old stays; one of exactly 6 goes. The test runs when the controller is
    // created, not while the game goes on.
    if (Time::Date() - date >= kOfferLifetime) Store::DeleteKey(key);
  }
}

// Picks the first level that still has a packet to buy, is open at the player's rank and has a
// next price below the coins held; if none passes, it falls back to the first level.
int BigLevelController::ChooseBigLevelIndex() const {
  const std::shared_ptr<BigLevelsList> list = CurrentBigLevelsList();
  int rankIndex = 0;
  if (const Ref<RankManager> ranks = RankManager::Instance()) {
    int progress = 0;
    ranks->GetCurrentRankInfo(progress, rankIndex);
  }
  const int coins = ProgressManager::CoinsCount();
  for (size_t i = 0; i < list->BigLevelsSettings().size(); ++i) {
    const BigLevelSettings& settings = list->BigLevelsSettings()[i];
    int next = 0;
    int count = 0;
    list->GetPacketsInfos(settings.bigLevelKey, next, count);
    // A negative rankIndexForOpen needs no rank. In the test below, next counts from 1: with 10
    // packets, next 10 leaves one and next 11 leaves none. The price must be strictly lower, so
    // 100 coins do not pick a level whose packet costs 100.
    const bool isOpen = settings.rankIndexForOpen < 0 || rankIndex >= settings.rankIndexForOpen;
    if (count - next + 1 > 0 && isOpen && settings.packetPricesSettings.PriceFor(next) < coins) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

void BigLevelController::Level_OnNeedCreateBigLevel(bool isChunkCollectedFirstTime, int index) {
  if (!CurrentBigLevelsList() || bigLevelInfos.empty()) return;
  // The last closing's locations may still be waiting to go; they must not meet the new ones.
  if (destroyBigLevelsTween.IsActive()) destroyBigLevelsTween.Complete(true);
  // A negative index means that the caller names no level.
  if (index < 0) index = ChooseBigLevelIndex();
  CreateBigLevels(index);
  isFromShelf = isChunkCollectedFirstTime;
  // The normal level stays for a while as the stage opens. The handle is kept because
  // DestroyBigLevels refuses to run while this is pending.
  destroyLevelTween =
      Sequence(this)
          .AppendInterval(delayBeforeDestroyLevel)
          .AppendCallback({this, [] {
                             if (const Ref<LevelManager> manager = LevelManager::Instance())
                               manager->DestroyLevel();
                           }});
}

// Builds the stage first and shows its screen last: the menu hides, then the camera travels, then
// the screen opens. Each step starts from the callback of the one before.
void BigLevelController::CreateBigLevels(int bigLevelIndex) {
  *isBigLevelInitialized = true;
  Assets::ReleaseUnused();
  OnBigLevelsOpened();
  SetNewBigLevel(bigLevelIndex);
  if (const Ref<WindowManager> windows = WindowManager::Instance()) {
    windows->Hide(WindowType::MenuScreen,
                  {this, [this] {
                     // Registered before the move starts, so that it is in place when the camera
                     // arrives.
                     CameraController::AddCameraPlacedCallback({this, [this] {
                                                                  ShowBigLevelScreen(false, -1);
                                                                  currentScrollFactor = 0;
                                                                }});
                     SetCameraToCurrentBigLevel(currentBigLevelIndex,
                                                moveCameraToBigLevelAnimationInfo);
                   }});
  }
}

// Makes a place current and tells the listeners. The last place can lie past the levels: with 5
// levels and 6 places, index 5 builds no location and reports progress 0.
void BigLevelController::SetNewBigLevel(int index) {
  const int count = static_cast<int>(bigLevelInfos.size());
  // Has to run before chunkProgress is read below, since building the location sets that value.
  if (index < count) CreateAndAddBigLevelInfo(index);
  currentBigLevelIndex = std::clamp(index, 0, std::max(PlacesCount(), 1) - 1);
  const int shown = std::min(currentBigLevelIndex, count - 1);
  // The percentage is cut, not rounded: 0.999 gives 99.
  const int progress =
      index < count
          ? static_cast<int>(bigLevelInfos[static_cast<size_t>(shown)].chunkProgress * 100)
          : 0;
  OnBigLevelChanged(currentBigLevelIndex, progress);
  BigLevelOnScreenUpdated();
}

// Gives an empty template for an index outside the levels. loadedBigLevelsCount grows only when
// the next index in order is loaded: at 2, loading 2 makes it 3, while loading 4 leaves it at 2.
Template<LocationChunk> BigLevelController::LoadBigLevel(int index) {
  if (index < 0 || index >= static_cast<int>(bigLevelInfos.size())) return {};
  if (index == loadedBigLevelsCount) loadedBigLevelsCount = index + 1;
  // loaderHelper needs no test here: OnCreate makes it before it puts the first entry into
  // bigLevelInfos.
  return loaderHelper->GetPrefab(SettingsAt(index).ResourcePath());
}

// Builds a level's location once; further calls return early until DestroyBigLevelObjects clears
// locationChunk. A level without a place of its own hangs on this object and gets no packets.
void BigLevelController::CreateAndAddBigLevelInfo(int index) {
  if (index < 0 || index >= static_cast<int>(bigLevelInfos.size())) return;
  BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(index)];
  if (info.locationChunk) return;
  const Template<LocationChunk> prefab = LoadBigLevel(index);
  if (!prefab) return;
  const Ref<SceneObject> parent =
      index < PlacesCount() ? placesForBigLevels[static_cast<size_t>(index)]->ParentTransform()
                            : object;
  info.locationChunk = Instantiate(prefab, parent);
  const Ref<SceneObject> location = info.locationChunk->object;
  location->SetPosition(location->Position() + info.locationChunk->OffsetOnLevel());
  // The location made its parts' models when it was made; the unbuilt ones go.
  const LocationChunk::Setup setup = info.locationChunk->SetupLocation(false);
  info.notCompletedChunks = setup.notCompleted;
  info.chunkProgress = setup.progress;
  // An unlocked animation waits for the last part: here it starts only if nothing is left to
  // build.
  if (info.locationChunk->IsAnimationUnlocked() && info.notCompletedChunks.empty()) {
    info.locationChunk->ToggleAnimation(true);
  }
  // Both steps depend on the setup above: merging takes the models that are still active, and the
  // packets follow notCompletedChunks.
  MergeBuiltParts(info);
  CreatePacketsForLocation(index);
}

void BigLevelController::MergeBuiltParts(const BigLevelInfo& info) {
  if (!info.locationChunk) return;
  // A built part stands still on the stage (its idle animation moves only the scenery), so its
  // pieces draw as one mesh.
  constexpr const char* kMergedName = "MergedPart";
  for (const ChunkByObject& part : info.locationChunk->ChunksByObjects()) {
    const Ref<ObjectModel> model = part.objectModel;
    // The merged child marks a part already done, so the call after a newly connected part leaves
    // the earlier ones alone.
    if (!model || !model->object->IsActive() || model->object->Find(kMergedName)) continue;
    CombineMeshes(model->object, kMergedName);
  }
}

// Sets out the bought packets in the order of the unbuilt chunks, because the collect handler
// pairs the front of both lists. With 5 bought and 3 unbuilt, 3 are made.
void BigLevelController::CreatePacketsForLocation(int levelInfoIndex) {
  if (levelInfoIndex < 0 || levelInfoIndex >= static_cast<int>(bigLevelInfos.size()) ||
      levelInfoIndex >= PlacesCount() || !baseVarnockLevelMechanics) {
    return;
  }
  BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(levelInfoIndex)];
  if (info.notCompletedChunks.empty()) return;
  // Forgets the references without destroying the objects; a caller with packets still standing
  // has to call DestroyPackets first, as GameWindow_OnHomePressed does.
  info.existedPackets.clear();
  const Ref<PlaceForBigLevel> place = placesForBigLevels[static_cast<size_t>(levelInfoIndex)];
  const int count = std::min(info.bigLevelSavedInfo->BoughtPacketsCount(),
                             static_cast<int>(info.notCompletedChunks.size()));
  for (int i = 0; i < count; ++i) {
    const Ref<Packet> packet = baseVarnockLevelMechanics->CreatePacketByChunk(
        info.notCompletedChunks[static_cast<size_t>(i)].chunkPrefab, place->object,
        SettingsAt(levelInfoIndex).packetMaterial);
    if (!packet) continue;
    packet->object->SetPosition(place->GetRandomPositionForPacket());
    packet->object->SetRotation(AngleAxis(Random::Shared().Float(0, 360), kUp));
    info.existedPackets.push_back(packet);
  }
}

// Leaves the saved count of bought packets alone, so CreatePacketsForLocation can set them out
// again.
void BigLevelController::DestroyPackets(BigLevelInfo& info) {
  for (const Ref<Packet>& packet : info.existedPackets) {
    if (packet) Destroy(packet->object);
  }
  info.existedPackets.clear();
}

// Works out the price and the button states for the current place and sends them to the listeners.
// It has to follow a change to the packets, the chunks or the place, because the buy handler
// charges the currentPacketPrice set here.
void BigLevelController::BigLevelOnScreenUpdated() {
  const int count = static_cast<int>(bigLevelInfos.size());
  if (count == 0) return;
  const bool isComingSoon = currentBigLevelIndex + 1 == PlacesCount();
  // On a place past the levels the last level lends its data, so the indexing stays in range.
  const int shown = std::min(currentBigLevelIndex, count - 1);
  const BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(shown)];
  const BigLevelSettings& settings = SettingsAt(shown);
  const int unbuilt = static_cast<int>(info.notCompletedChunks.size());
  const int held = info.bigLevelSavedInfo->BoughtPacketsCount();
  if (!isComingSoon) {
    const int parts =
        info.locationChunk ? static_cast<int>(info.locationChunk->ChunksByObjects().size()) : 0;
    // PriceFor takes the number of the next packet, counted from 1: 10 parts with 6 unbuilt and 2
    // packets held give 10 - 6 + 2 + 1 = 7. The price is -1 when the held packets already cover
    // the unbuilt parts.
    currentPacketPrice = unbuilt > 0 && held < unbuilt
                             ? settings.packetPricesSettings.PriceFor(parts - unbuilt + held + 1)
                             : -1;
  }
  const bool isAnimationUnlocked = info.locationChunk && info.locationChunk->IsAnimationUnlocked();
  const bool canShowAnimateButton =
      unbuilt == 0 && settings.isBigLevelAnimationAvailable && !isAnimationUnlocked;
  // The last value tells whether there is progress yet, with a small tolerance for float error.
  OnBigLevelOnScreenUpdated(currentPacketPrice, !info.existedPackets.empty(), isComingSoon,
                            isComingSoon ? -1 : settings.rankIndexForOpen, canShowAnimateButton,
                            std::abs(info.chunkProgress) > 1e-5f);
}

// Opens the big levels' screen, after settling the win if the level has just been completed.
// countOnWin is read only on the completed path, so the other callers pass -1.
void BigLevelController::ShowBigLevelScreen(bool isBigLevelCompleted, int countOnWin) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  // May run much later, when the completion window has closed, so it asks again whether the stage
  // is still open.
  const auto showScreen = [this, windows] {
    if (!windows || !IsBigLevelInitialized()) return;
    auto info = std::make_shared<BigLevelWindowInfo>();
    info->bigLevelsSettings = CurrentBigLevelsList()->BigLevelsSettings();
    info->isWithComingSoon = true;
    info->startIndex = currentBigLevelIndex;
    const int shown = std::min(currentBigLevelIndex, static_cast<int>(bigLevelInfos.size()) - 1);
    info->startLevelProgress =
        static_cast<int>(bigLevelInfos[static_cast<size_t>(shown)].chunkProgress * 100);
    info->onShowed = {this, [this] { BigLevelOnScreenUpdated(); }};
    windows->ShowWindow(WindowType::BigLevelScreen, info);
    // The screen's buttons take their state at once, not only once its show has ended.
    BigLevelOnScreenUpdated();
  };
  if (!isBigLevelCompleted || currentBigLevelIndex >= static_cast<int>(bigLevelInfos.size())) {
    showScreen();
    return;
  }
  const BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(currentBigLevelIndex)];
  const bool isAnimationUnlocked = info.locationChunk && info.locationChunk->IsAnimationUnlocked();
  if (!isAnimationUnlocked && SettingsAt(currentBigLevelIndex).isBigLevelAnimationAvailable &&
      windows) {
    // The completion window pays the win itself, with or without its video.
    auto windowInfo = std::make_shared<AnimateBigLevelWindowInfo>();
    windowInfo->countOnWin = countOnWin;
    windowInfo->onHided = {this, [showScreen](bool) { showScreen(); }};
    windows->ShowWindow(WindowType::AnimateBigLevelScreen, windowInfo);
    return;
  }
  // From here the win is paid directly: the animation is already unlocked, the level offers none,
  // or there is no window manager.
  if (isAnimationUnlocked) info.locationChunk->ToggleAnimation(true);
  // Without the completion window the win would go unpaid. Paid and no longer owed in one frame.
  ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + countOnWin);
  // With 150 owed and a win of 100, 50 stay owed and the flag tested below stays set.
  ExitView::SetCoinNumIfExitWithoutClickClaim(
      std::max(0, ExitView::CoinNumIfExitWithoutClickClaim() - countOnWin));
  if (ExitView::CoinNumIfExitWithoutClickClaim() == 0) {
    ExitView::SetNeedToAddCoinIfExitWithoutClickClaim(false);
  }
  showScreen();
}

void BigLevelController::BigLevelWindow_OnBuyPacketButtonClicked() {
  // Coins equal to the price are enough. A negative price means that nothing is for sale.
  if (ProgressManager::CoinsCount() < currentPacketPrice || currentPacketPrice < 0) return;
  if (currentBigLevelIndex >= static_cast<int>(bigLevelInfos.size())) return;
  const BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(currentBigLevelIndex)];
  // Tested before charging, because TryAddPacketForLocation adds nothing once the held packets
  // match the unbuilt parts, and the coins would be spent for nothing.
  if (static_cast<int>(info.notCompletedChunks.size()) >
      info.bigLevelSavedInfo->BoughtPacketsCount()) {
    ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() - currentPacketPrice);
    TryAddPacketForLocation(currentBigLevelIndex, 1);
  }
  BigLevelOnScreenUpdated();
}

// Adds up to count packets, but no more than there are unbuilt parts without one: with 5 unbuilt,
// 3 held and count 4, it adds 2, for chunks 3 and 4. The index must name a level; it is not
// checked here.
void BigLevelController::TryAddPacketForLocation(int index, int count) {
  BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(index)];
  const int held = info.bigLevelSavedInfo->BoughtPacketsCount();
  const int unbuilt = static_cast<int>(info.notCompletedChunks.size());
  if (held >= unbuilt) return;
  count = std::min(count, unbuilt - held);
  // Bought and saved before the objects are made, so the purchase holds even where there is no
  // place to show it.
  info.bigLevelSavedInfo->BuyPackets(count);
  BigLevelStorage::SaveInfoByKey(info.key);
  if (index >= PlacesCount() || !baseVarnockLevelMechanics) return;
  const Ref<PlaceForBigLevel> place = placesForBigLevels[static_cast<size_t>(index)];
  for (int i = 0; i < count; ++i) {
    // held was read before BuyPackets, so held + i starts at the first chunk that had no packet.
    const Ref<Packet> packet = baseVarnockLevelMechanics->CreatePacketByChunk(
        info.notCompletedChunks[static_cast<size_t>(held + i)].chunkPrefab, place->object,
        SettingsAt(index).packetMaterial);
    if (!packet) continue;
    packet->object->SetPosition(place->PositionForCreatePacket());
    info.existedPackets.push_back(packet);
  }
}

void BigLevelController::BigLevelWindow_OnCollectPacketButtonClicked() {
  // A running currentChunkController blocks a second start, which would replace the chunk and the
  // controller in use.
  if (currentBigLevelIndex >= static_cast<int>(bigLevelInfos.size()) || currentChunkController) {
    return;
  }
  BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(currentBigLevelIndex)];
  if (info.existedPackets.empty() || info.notCompletedChunks.empty() || !baseLevelController) {
    return;
  }
  if (const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance()) {
    if (const Ref<ZavuPushItem> item = ads->PushItem()) item->Close();
  }
  if (const Ref<WindowManager> windows = WindowManager::Instance()) {
    windows->Hide(WindowType::BigLevelScreen);
    windows->ShowWindow(WindowType::GameScreen);
  }
  if (info.locationChunk->IsFirstTime()) info.locationChunk->SaveLocationInfo(false);
  // The first unbuilt chunk goes with the first packet; both leave their lists together in
  // CurrentChunkControllerOnChunkCollected.
  chunk = Instantiate(info.notCompletedChunks.front().chunkPrefab, collectChunkParentTransform);
  currentCollectionTime = 0.0f;
  chunk->Generate();
  currentChunkController = Instantiate(baseLevelController, collectChunkParentTransform);
  currentChunkController->Initialize(chunk, info.existedPackets.front());
  currentChunkController->OnChunkCollected.Subscribe(
      this, &BigLevelController::CurrentChunkControllerOnChunkCollected);
  // The part reported as started is counted from 1: 10 parts with 6 unbuilt give 10 - 6 + 1 = 5.
  const int parts = static_cast<int>(info.locationChunk->ChunksByObjects().size());
  ZavuAdsManager::OnLevelStart("epic", SettingsAt(currentBigLevelIndex).id,
                               parts - static_cast<int>(info.notCompletedChunks.size()) + 1);
}

// Books a finished part. Progress, owed win, time and packet are updated at once, while the screen
// and the camera move wait for the connect mechanic's callback. The steps before the erase rely on
// the part still being the first of notCompletedChunks.
void BigLevelController::CurrentChunkControllerOnChunkCollected() {
  BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(currentBigLevelIndex)];
  Destroy(currentChunkController->object);
  currentChunkController = {};
  // Copied by value, since the list entry it comes from is erased below.
  const Template<Chunk> prefab = info.notCompletedChunks.front().chunkPrefab;
  info.chunkProgress += info.locationChunk->MiniChunkCompleted(prefab);
  CurrentBigLevelsList()->UpdateSavedLevelInfo(info.key);
  Assets::ReleaseUnused();
  if (const Ref<WindowManager> windows = WindowManager::Instance()) {
    windows->Hide(WindowType::GameScreen);
  }
  // The finished part is still in the list here, so a size of one means that none remains after
  // it.
  const bool isLevelCompletedNow = info.notCompletedChunks.size() == 1;
  const int countOnWin = SettingsAt(currentBigLevelIndex).coinsCountOnWin;
  if (isLevelCompletedNow) {
    // The last part is saved as built: its win is owed from now, and the next start pays what a
    // quit left unpaid.
    ExitView::SetNeedToAddCoinIfExitWithoutClickClaim(true);
    ExitView::SetCoinNumIfExitWithoutClickClaim(ExitView::CoinNumIfExitWithoutClickClaim() +
                                                countOnWin);
  }
  if (baseVarnockLevelMechanics) {
    // Fixed now, because the callback may run after currentBigLevelIndex has changed, and the
    // merge belongs to the level the part was built for.
    const int index = currentBigLevelIndex;
    const Action connected = {this, [this, isLevelCompletedNow, countOnWin, index] {
                                MergeBuiltParts(bigLevelInfos[static_cast<size_t>(index)]);
                                ShowBigLevelScreen(isLevelCompletedNow, countOnWin);
                                SetCameraToCurrentBigLevel(
                                    currentBigLevelIndex,
                                    moveCameraFromConnectChunkToBigLevelAnimationInfo);
                              }};
    if (prefab->isOverridingConnectMechanicCameraLocation) {
      baseVarnockLevelMechanics->StartConnectMechanic(connected, info.locationChunk, prefab, chunk,
                                                      prefab->connectMechanicCameraOffsetLocation,
                                                      {this, [] {}});
    } else {
      baseVarnockLevelMechanics->StartConnectMechanic(connected, info.locationChunk, prefab, chunk,
                                                      {this, [] {}});
    }
  }
  // Only the reference is dropped: the object has been handed to the connect mechanic, and a press
  // of the home button must not destroy it.
  chunk = {};
  // Whole seconds are kept: 59.9 counts as 59.
  const int seconds = currentCollectionTime ? static_cast<int>(*currentCollectionTime) : 0;
  currentCollectionTime.reset();
  AddSecondForBigLevel(info.key, seconds);
  // Replaces the sum of float shares, which might end just below 1 and then, cut to a percentage,
  // show 99.
  if (isLevelCompletedNow) info.chunkProgress = 1;
  // The chunk, its packet object and the saved packet count go down together; out of step, the
  // next packet would stand for the wrong part.
  info.notCompletedChunks.erase(info.notCompletedChunks.begin());
  if (!info.existedPackets.empty()) {
    if (info.existedPackets.front()) Destroy(info.existedPackets.front()->object);
    info.existedPackets.erase(info.existedPackets.begin());
  }
  info.bigLevelSavedInfo->RemovePacket();
  BigLevelStorage::SaveInfoByKey(info.key);
  BigLevelOnScreenUpdated();
  *isLevelCompleted = isLevelCompletedNow;
}

// Leaves a part unfinished: it stays in notCompletedChunks, its packet stays bought, and the time
// spent on it is not added to the level's total.
void BigLevelController::GameWindow_OnHomePressed() {
  if (!IsBigLevelInitialized()) return;
  if (currentChunkController) {
    // Unsubscribed before stopping, so that nothing raised on the way out can count the part as
    // built.
    currentChunkController->OnChunkCollected.Unsubscribe(this);
    currentChunkController->Stop();
    Destroy(currentChunkController->object);
    currentChunkController = {};
  }
  if (chunk) Destroy(chunk->object);
  chunk = {};
  currentCollectionTime.reset();
  ShowBigLevelScreen(false, -1);
  SetCameraToCurrentBigLevel(currentBigLevelIndex,
                             moveCameraFromConnectChunkToBigLevelAnimationInfo);
  if (currentBigLevelIndex < static_cast<int>(bigLevelInfos.size())) {
    // The front packet was handed to the controller just destroyed, so the whole set is made anew
    // from the saved count.
    DestroyPackets(bigLevelInfos[static_cast<size_t>(currentBigLevelIndex)]);
    CreatePacketsForLocation(currentBigLevelIndex);
  }
  BigLevelOnScreenUpdated();
}

void BigLevelController::AnimateBigLevelButton_OnClicked() {
  if (currentBigLevelIndex >= static_cast<int>(bigLevelInfos.size())) return;
  const BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(currentBigLevelIndex)];
  if (!SettingsAt(currentBigLevelIndex).isBigLevelAnimationAvailable || !info.locationChunk) return;
  info.locationChunk->UnlockAnimation(true);
  info.locationChunk->ToggleAnimation(true);
}

// Sells one packet for a level named by the shop, at the price the shop passes. Only the saved
// count grows; the packet's object appears when CreatePacketsForLocation next runs for that level.
void BigLevelController::ShopItemElement_OnTryBuyPacket(int price, int bigLevelIndex) {
  if (bigLevelIndex < 0 || bigLevelIndex >= static_cast<int>(bigLevelInfos.size())) return;
  if (ProgressManager::CoinsCount() < price) return;
  const BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(bigLevelIndex)];
  int next = 0;
  int count = 0;
  CurrentBigLevelsList()->GetPacketsInfos(info.key, next, count);
  // With 10 packets in the level, next at 11 means that none is left, and no coins are taken.
  if (next - 1 >= count) return;
  ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() - price);
  info.bigLevelSavedInfo->BuyPackets(1);
  BigLevelStorage::SaveInfoByKey(info.key);
  OnPacketBought(bigLevelIndex);
}

// Turns a shop bundle into its grants. Bundles 1, 2, 3, 10 and 11 stand for levels 0 to 4 and give
// that level's missing packets and its animation. Bundle 4 keeps index -1 and gives coins alone;
// an unknown number grants nothing.
void BigLevelController::ShopItemElement_OnTryBuyLimitPacket(int bundle) {
  constexpr int kCoinsOffer = 4;
  constexpr int kBundleCoins = 100;
  int index = -1;
  switch (bundle) {
    case 1: index = 0; break;
    case 2: index = 1; break;
    case 3: index = 2; break;
    case 10: index = 3; break;
    case 11: index = 4; break;
    case kCoinsOffer: break;
    default: return;
  }
  // The size is cast to int so that -1 passes; compared as unsigned, it would exceed the size and
  // the coin bundle would be dropped.
  if (index >= static_cast<int>(bigLevelInfos.size())) return;
  if (index >= 0) {
    BuyAllPacketByIndex(index);
    CurrentBigLevelsList()->UnlockAnimation(bigLevelInfos[static_cast<size_t>(index)].key);
  }
  // The shop grants with the big levels' screen, and its badge, gone: the offer is marked granted
  // here so that the mark does not wait for a screen that hears it.
  LimitedOffer::Grant(index);
  // Listeners get -1 for the coin bundle. The coins below are added for the level bundles too.
  OnOfferBought(index);
  ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + kBundleCoins);
}

void BigLevelController::BuyAllPacketByIndex(int index) {
  const BigLevelInfo& info = bigLevelInfos[static_cast<size_t>(index)];
  int next = 0;
  int count = 0;
  CurrentBigLevelsList()->GetPacketsInfos(info.key, next, count);
  // 10 packets with next at 4 leave 10 - 4 + 1 = 7 to add.
  const int missing = count - next + 1;
  if (missing > 0) info.bigLevelSavedInfo->BuyPackets(missing);
  BigLevelStorage::SaveInfoByKey(info.key);
}

// Removes the scene objects but keeps the entries and their saved records. Clearing locationChunk
// is what lets CreateAndAddBigLevelInfo build the level again.
void BigLevelController::DestroyBigLevelObjects() {
  for (BigLevelInfo& info : bigLevelInfos) {
    if (info.locationChunk) Destroy(info.locationChunk->object);
    info.locationChunk = {};
    info.notCompletedChunks.clear();
    DestroyPackets(info);
  }
}

// Closes the stage. The locations' removal and the normal level's return each wait for their own
// delay, while the closing event, the hiding of the screen and the cleared flag come at once.
void BigLevelController::DestroyBigLevels() {
  // Until the normal level has gone, a rebuilt one would go with it.
  if (!IsBigLevelInitialized() || destroyLevelTween.IsActive()) return;
  // Kept so that Level_OnNeedCreateBigLevel can finish the removal early when the stage is opened
  // again within the delay.
  destroyBigLevelsTween = Sequence(this)
                              .AppendInterval(delayBeforeDestroyBigLevel)
                              .AppendCallback({this, [this] { DestroyBigLevelObjects(); }});
  Sequence(this)
      .AppendInterval(delayBeforeCreateLevel)
      .AppendCallback({this, [] {
                         if (const Ref<LevelManager> manager = LevelManager::Instance()) {
                           manager->DestroyAndCreateLevel(false, true);
                         }
                       }});
  if (loaderHelper) loaderHelper->ClearLoadedPrefabs();
  // A replay left for big levels goes on with its box already open.
  *CollectionManager::IsReturningFromBigLevelsToCollectionItemBuilding =
      *CollectionManager::IsPlayingCollectionBox;
  OnBigLevelsClosed(isFromShelf);
  Assets::ReleaseUnused();
  if (const Ref<WindowManager> windows = WindowManager::Instance()) {
    windows->Hide(WindowType::BigLevelScreen);
  }
  *isBigLevelInitialized = false;
}

REGISTER_COMPONENT(BigLevelController);

}  // namespace toyshelf
