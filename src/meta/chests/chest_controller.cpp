/*
 * Runs the round from key to chest prize. `SetUp` decides for a level part whether a key is on
 * offer and remembers the choice in the store; a collected key flies to the key bar and counts on
 * arrival. At two keys `TryShowChestRoom` draws the prizes, drops the chests and, once they have
 * landed, lets taps open them. The stored key count outlives the room, while `currentKeysCount`
 * limits the taps inside it. Prizes follow the order of opening, not the chest's place. The chest
 * window's events refill the keys, book a won packet and end the visit.
 */
#include "meta/chests/chest_controller.h"

#include <algorithm>

#include "collection/minifigures/minifigure_controller.h"
#include "engine/core/random.h"
#include "engine/host/store.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "level/camera/camera_controller.h"
#include "level/location/location_chunk.h"
#include "level/location/location_pose.h"
#include "level/model/object_model.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/chests/chest.h"
#include "meta/chests/chest_window.h"
#include "meta/chests/key.h"
#include "meta/chests/key_bar.h"
#include "meta/ranks/rank_manager.h"
#include "services/ab_test_controller.h"
#include "services/exit_view.h"
#include "shell/helpers/extensions.h"
#include "shell/progress/progress_manager.h"
#include "ui/debug/debug_window.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(ChestController);

namespace {

constexpr int kChestCount =
    ChestController::CHEST_COUNT_IN_ROW * ChestController::CHEST_COUNT_IN_COLUMN;

// "5;2;0" gives "5", "2" and "0". An empty text gives one empty field, so the result has at least
// one element.
std::vector<std::string> SplitEntry(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
    fields.push_back(text.substr(start, end - start));
  }
  fields.push_back(text.substr(start));
  return fields;
}

Ref<Camera> GameCamera() {
  const Ref<Camera> camera = CameraController::Camera();
  return camera ? camera : Camera::Main();
}

}  // namespace

void ChestController::Describe(Fields& fields) {
  fields("keyPrefab", keyPrefab)("locationInKeyBar", locationInKeyBar);
  fields("moveKeyAnimationInfo", moveKeyAnimationInfo)("chestPrefab", chestPrefab);
  fields("chestCenterPosition", chestCenterPosition)("distanceBetweenChest", distanceBetweenChest);
  fields("startChestYOffset", startChestYOffset)("delayToStartFall", delayToStartFall);
  fields("delayBetweenFalling", delayBetweenFalling)("tapRadius", tapRadius);
  fields("chestLayer", chestLayer)("minCoinsAmount", minCoinsAmount);
  fields("maxCoinsAmount", maxCoinsAmount)("coinsStep", coinsStep);
  fields("bestCoinsAmount", bestCoinsAmount)("firstPacketChance", firstPacketChance);
  fields("secondPacketChance", secondPacketChance)("thirdPacketChance", thirdPacketChance);
  fields("minifigureChanceIfPricesEqual", minifigureChanceIfPricesEqual);
  fields("bigLevelsList", bigLevelsList);
}

int ChestController::KeysCount() { return Store::GetInt(KEYS_COUNT_KEY); }

void ChestController::SetKeysCount(int value) {
  Store::SetInt(KEYS_COUNT_KEY, value);
  // Sent after the write, so a listener that reads `KeysCount` gets the new value.
  OnKeysCountChanged(value);
}

std::string ChestController::ChunkOnLevelWithKey() {
  return Store::GetString(CHUNK_ON_LEVEL_WITH_KEY);
}

void ChestController::SetChunkOnLevelWithKey(const std::string& value) {
  Store::SetString(CHUNK_ON_LEVEL_WITH_KEY, value);
}

// Takes the keys out of the model's list of parts without destroying their objects; null entries
// stay in the list.
void ChestController::RemoveKeysFromModel(ObjectModel& model) {
  std::erase_if(model.AllObjectParts(),
                [](const Ref<ObjectPart>& part) { return part && part.As<Key>(); });
}

void ChestController::OnCreate() {
  // A level that never sets a part up must not inherit the last level's offer.
  *isKeyAvailable = false;
  // A list set on the component takes precedence over the shared one.
  if (!bigLevelsList) bigLevelsList = BigLevelsList::Instance();
  Key::OnCollected.Subscribe(this, &ChestController::Key_OnCollected);
  ChestWindow::OnKeysAdded.Subscribe(this, &ChestController::ChestWindow_OnKeysAdded);
  ChestWindow::OnClosed.Subscribe(this, &ChestController::ChestWindow_OnClosed);
  ChestWindow::OnWinPacket.Subscribe(this, &ChestController::ChestWindow_OnWinPacket);
  DebugWindow::OnFillKeys.Subscribe(this, &ChestController::DebugWindow_OnFillKeys);
}

void ChestController::OnDestroy() {
  tween::Kill(this);
  *isKeyAvailable = false;
}

// The entry reads "level;part;collected". It counts only for the level it was written for, so the
// first call on another level replaces it with a new draw.
void ChestController::SetUp(Ref<LocationChunk> locationChunk, int completedChunksCount) {
  *isKeyAvailable = false;
  // With two keys held the chest room is due, so no further key is offered and the entry stays
  // untouched.
  if (!locationChunk || KeysCount() >= 2) return;
  const int chunksCount = static_cast<int>(locationChunk->ChunksByObjects().size());
  const int level = ProgressManager::LastCompletedLevel();
  const std::string entry = ChunkOnLevelWithKey();
  const std::vector<std::string> fields = SplitEntry(entry);
  if (!entry.empty() && fields.size() == 3 && fields[0] == std::to_string(level)) {
    // An uncollected key stays on offer from its own part up to the last but one: with 8 parts and
    // key part 3, that is while 3 to 6 parts are completed.
    const int keyPart = Extensions::ToInt(fields[1]);
    *isKeyAvailable = Extensions::ToInt(fields[2]) == 0 && keyPart <= completedChunksCount &&
                      completedChunksCount < chunksCount - 1;
    return;
  }
  // A location of a single part gets no key and no entry.
  if (chunksCount <= 1) return;
  // This writes all three fields, which is why field 1 can be read below without a check. The key
  // is offered at once only if its part is the one about to be built.
  CalculateNewChunkIndexForKey(chunksCount);
  *isKeyAvailable = completedChunksCount == Extensions::ToInt(SplitEntry(ChunkOnLevelWithKey())[1]);
}

void ChestController::CalculateNewChunkIndexForKey(int chunksCount) {
  const int level = ProgressManager::LastCompletedLevel();
  // The very first part of the game is for learning to build.
  const int lower = level == 0 ? 1 : 0;
  const int upper = chunksCount - 1;
  // At level 0 with two parts both bounds are 1, which leaves nothing to draw, so the lower bound
  // is taken.
  const int keyPart = lower >= upper ? lower : Random::Shared().Int(lower, upper);
  SetChunkOnLevelWithKey(std::to_string(level) + ";" + std::to_string(keyPart) + ";0");
}

void ChestController::Key_OnCollected(Ref<Key> key) { PlayKeyCollectedAnimation(key); }

void ChestController::PlayKeyCollectedAnimation(Ref<Key> key) {
  const std::vector<Vec3> slots = KeyBar::KeyPosition();
  const Ref<Camera> camera = GameCamera();
  key->DisableRigidbody(true);
  // The key flies on even if its part is taken away meanwhile.
  key->object->SetParent(object);
  if (!slots.empty() && camera) {
    // The count has not grown yet, so it is the index of the first free slot: 0 for the first key,
    // 1 for the second. The clamp keeps it inside a shorter bar.
    const Vec3 slot =
        slots[static_cast<size_t>(std::clamp(KeysCount(), 0, static_cast<int>(slots.size()) - 1))];
    // The target keeps the key's present z distance from the camera. Without slots or a camera,
    // the position that `locationInKeyBar` already holds is used.
    const float depth = key->object->Position().z - camera->object->Position().z;
    locationInKeyBar.localPosition = camera->ScreenToWorldPoint({slot.x, slot.y, depth});
  }
  ApplyLocation(locationInKeyBar, key->object, moveKeyAnimationInfo, this,
                {this, [this, key] {
                   // The cap at 2 matters because `TryShowChestRoom` acts on exactly two keys.
                   SetKeysCount(std::min(2, KeysCount() + 1));
                   *isKeyAvailable = false;
                   std::string entry = ChunkOnLevelWithKey();
                   if (!entry.empty()) {
                     // The collected flag is the entry's last character, so "5;2;0" becomes
                     // "5;2;1" and `SetUp` no longer offers this key on the level.
                     entry.back() = '1';
                     SetChunkOnLevelWithKey(entry);
                   }
                   if (key) key->Disable();
                 }});
}

void ChestController::TryShowChestRoom() {
  if (KeysCount() != 2) return;
  // The prizes must be drawn before any chest can be opened, since `TryOpenChest` looks them up to
  // choose the burst.
  CalculateBestPrice();
  OnGoToChest();
  // The window and the coin bar wait for the camera, while the chests below are created straight
  // away.
  CameraController::AddCameraPlacedCallback({this, [] {
                                               WindowManager::Instance()->ShowWindow(
                                                   WindowType::ChestScreen);
                                               WindowManager::Instance()->ShowCoinBar();
                                             }});
  CreateChestPattern();
}

// Finds the cheapest next packet among the open big levels, lets a figure's packet replace it,
// then fills the prize list with coin amounts and overwrites one entry with the main prize.
// Clearing the index and the key first keeps the last room's choice from being granted again.
void ChestController::CalculateBestPrice() {
  packetType = PacketType::BigLevel;
  bigLevelIndex = -1;
  bigLevelKey.clear();
  int progress = 0;
  int rankIndex = 0;
  RankManager::Instance()->GetCurrentRankInfo(progress, rankIndex);

  int bestPrice = 0;
  if (bigLevelsList) {
    const std::vector<BigLevelSettings>& levels = bigLevelsList->BigLevelsSettings();
    for (size_t i = 0; i < levels.size(); ++i) {
      int next = 0;
      int count = 0;
      bigLevelsList->GetPacketsInfos(levels[i].bigLevelKey, next, count);
      const bool isOpen = levels[i].rankIndexForOpen < 0 || levels[i].rankIndexForOpen <= rankIndex;
      // The difference plus one is the number of packets left: with 10 packets, next number 10
      // leaves one and 11 leaves none.
      if (count - next + 1 <= 0 || !isOpen) continue;
      const int price = bigLevelsList->GetPriceByPacketNumberAndKey(levels[i].bigLevelKey, next);
      // The comparison is strict, so of two equal prices the big level earlier in the list stays
      // chosen.
      if (bigLevelIndex < 0 || price < bestPrice) {
        bigLevelIndex = static_cast<int>(i);
        bestPrice = price;
      }
    }
  }

  Random& random = Random::Shared();
  // With the figures on and open, a figure's packet is the prize when it costs less.
  const Ref<MinifigureController> figures = Scenes::Find<MinifigureController>();
  const MinifigureSettings* figure = nullptr;
  if (AbTestController::IsMinifiguresEnabled() && figures && !MinifigureController::IsLocked()) {
    const int price = figures->NextPrice(minifigureSeriesNumber);
    // Without a big level to offer, the figure wins at any price. The random draw is made only on
    // a tie.
    const bool isCheaper = bigLevelIndex < 0 || price < bestPrice ||
                           (price == bestPrice && random.Float() < minifigureChanceIfPricesEqual);
    // When this yields no settings, the big level found above remains the prize.
    if (isCheaper) figure = figures->GetNextRandomSettings(minifigureSeriesNumber);
  }
  if (figure) {
    packetType = PacketType::Minifigure;
    minifigureKey = figure->key;
  }

  // Whole steps that fit between the bounds: from 10 to 50 by 10 there are 4. A step of zero makes
  // each amount the minimum.
  const int steps = coinsStep > 0 ? (maxCoinsAmount - minCoinsAmount) / coinsStep : 0;
  // Starting from fresh entries also drops the main-prize and packet marks of an earlier visit.
  currentChestPrizeInfos.assign(kChestCount, {});
  for (ChestPrizeInfo& prize : currentChestPrizeInfos) {
    prize.prizeAmount = minCoinsAmount + coinsStep * random.Int(0, std::max(0, steps) + 1);
  }

  // With chances 20, 30 and 50 the roll runs from 0 to 101: up to 20 picks entry 1, up to 50 entry
  // 3, anything above entry 5. The entries count opened chests from 0, so the main prize comes
  // with the second, fourth or sixth chest, the last one of a pair of keys. The grid must hold at
  // least six chests for these indices to exist.
  const float roll =
      random.Float(0, firstPacketChance + secondPacketChance + thirdPacketChance + 1);
  const size_t main = roll <= firstPacketChance                        ? 1
                      : roll <= firstPacketChance + secondPacketChance ? 3
                                                                       : 5;
  ChestPrizeInfo& prize = currentChestPrizeInfos[main];
  prize.isMainPrize = true;
  if (figure) {
    prize.isPacket = true;
    prize.packetType = PacketType::Minifigure;
    prize.packetMaterial = figure->packetMaterial;
    prize.packetSprite = figure->packetSprite;
    prize.prizeAmount = 1;
  } else if (bigLevelIndex >= 0) {
    const BigLevelSettings& level =
        bigLevelsList->BigLevelsSettings()[static_cast<size_t>(bigLevelIndex)];
    prize.isPacket = true;
    prize.packetType = PacketType::BigLevel;
    prize.packetMaterial = level.packetMaterial;
    prize.packetSprite = level.packetSprite;
    prize.prizeAmount = 1;
    // Stored only when a big level's packet is the main prize; `ChestWindow_OnWinPacket` credits
    // this key.
    bigLevelKey = level.bigLevelKey;
  } else {
    prize.prizeAmount = bestCoinsAmount;
  }
}

void ChestController::CreateChestPattern() {
  const Vec3 c = chestCenterPosition;
  const float d = distanceBetweenChest;
  chestPositions.clear();
  for (int row = 0; row < CHEST_COUNT_IN_COLUMN; ++row) {
    for (int column = 0; column < CHEST_COUNT_IN_ROW; ++column) {
      // These offsets centre two columns and three rows on `chestCenterPosition`. With a spacing
      // of 2 the columns lie at −1 and +1, the rows at +2, 0 and −2.
      chestPositions.push_back({c.x - d / 2 + d * static_cast<float>(column), c.y,
                                c.z + d - d * static_cast<float>(row)});
    }
  }
  // Chests of an earlier visit can still stand here, because a close that leads to building does
  // not queue `AfterClose`.
  for (const Ref<Chest>& chest : currentChests) {
    if (chest) Destroy(chest->object);
  }
  currentChests.clear();
  isChestShown = false;
  openedCount = 0;
  if (!chestPrefab) return;
  for (int j = 0; j < kChestCount; ++j) {
    const Ref<Chest> chest = Instantiate(chestPrefab, object);
    // Has to come before the fall, which lands the chest at the height it has when the fall is
    // started.
    chest->object->SetPosition(chestPositions[static_cast<size_t>(j)]);
    chest->FallAnimation(startChestYOffset,
                         delayToStartFall + static_cast<float>(j) * delayBetweenFalling);
    currentChests.push_back(chest);
  }
  // The last chest starts one gap earlier than this sum assumes, so with no authored fall delay
  // taps open one gap after it lands: start 0.5, six chests 0.1 apart and a fall of 0.4 give 1.5
  // seconds, against a landing at 1.4.
  const float landed =
      delayToStartFall + kChestCount * delayBetweenFalling + chestPrefab->FallTime();
  Sequence(this).AppendInterval(landed).AppendCallback({this, [this] {
                                                          currentKeysCount = 2;
                                                          isChestShown = true;
                                                        }});
}

void ChestController::WindowListens() { isWindowListening = true; }

void ChestController::OnUpdate() {
  // `currentKeysCount` is set to 2 when the chests have landed or keys are added, and drops by one
  // with each chest opened.
  if (*ExitView::IsShowing || !IsChestShown() || currentKeysCount <= 0 || !Input::IsPointerDown()) {
    return;
  }
  TryOpenChest();
}

void ChestController::TryOpenChest() {
  const Ref<Camera> camera = GameCamera();
  if (!camera) return;
  // Casting a sphere instead of a thin ray lets a tap slightly beside a chest still hit it. Only
  // `chestLayer` is tested, up to 100 units away.
  const std::optional<Hit> hit = Physics::SphereCast(
      camera->ScreenPointToRay(Input::PointerPosition()), tapRadius, 100, chestLayer);
  if (!hit || !hit->collider) return;
  // The collider may sit on a child of the chest, so the component is looked up through the
  // parents.
  const Ref<Chest> chest = hit->collider->object->GetInParents<Chest>();
  // These checks come before the key is spent, so a tap on an opened chest costs nothing.
  if (!chest || chest->IsOpen()) return;
  const auto at = std::ranges::find(currentChests, chest);
  if (at == currentChests.end()) return;
  SetKeysCount(std::max(0, KeysCount() - 1));
  --currentKeysCount;
  // Counts the chests opened so far and not their places: the first one opened takes entry 0
  // wherever it stands.
  const size_t prize = static_cast<size_t>(openedCount++);
  chest->Open(prize < currentChestPrizeInfos.size() && currentChestPrizeInfos[prize].isMainPrize);
  // Listeners get the chest's place in the grid, counted row by row from 0, which can differ from
  // the prize index above.
  OnChestOpen(static_cast<int>(at - currentChests.begin()));
}

// Books the main prize only when it is a packet; coin prizes are not paid here.
void ChestController::ChestWindow_OnWinPacket() {
  const auto main = std::ranges::find_if(currentChestPrizeInfos, &ChestPrizeInfo::isMainPrize);
  if (main == currentChestPrizeInfos.end() || !main->isPacket) return;
  if (main->packetType == PacketType::Minifigure) {
    if (const Ref<MinifigureController> figures = Scenes::Find<MinifigureController>()) {
      figures->WinPacket(minifigureSeriesNumber);
    }
  } else if (main->packetType == PacketType::BigLevel && !bigLevelKey.empty()) {
    // Changes the storage's shared record and then saves it, so the big level's next packet number
    // moves on by one at once.
    BigLevelStorage::SavedInfoByKey(bigLevelKey).BuyPackets(main->prizeAmount);
    BigLevelStorage::SaveInfoByKey(bigLevelKey);
  }
}

void ChestController::ChestWindow_OnKeysAdded() {
  // The stored count and the room's own are raised together, so two more chests can be opened in
  // the same visit.
  SetKeysCount(2);
  currentKeysCount = 2;
}

void ChestController::ChestWindow_OnClosed(bool isNeedBuild, PacketType closedType) {
  (void)closedType;
  isWindowListening = false;
  isChestShown = false;
  // The menu returns and the chests are removed only after the camera is placed. When the player
  // goes on to build, neither step is queued.
  if (!isNeedBuild) CameraController::AddCameraPlacedCallback({this, &ChestController::AfterClose});
}

void ChestController::AfterClose() {
  WindowManager::Instance()->ShowHiddenWindow(WindowType::MenuScreen);
  for (const Ref<Chest>& chest : currentChests) {
    if (chest) Destroy(chest->object);
  }
  currentChests.clear();
}

}  // namespace toyshelf
