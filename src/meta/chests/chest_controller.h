#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/app_local.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "level/level/packet_type.h"
#include "level/model/location.h"
#include "meta/chests/chest_prize_info.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BigLevelsList;
class Chest;
class Key;
class LocationChunk;
class ObjectModel;

/// The keys and the chest room of the level it sits on. It picks the part of each location that
/// hides a key, counts the keys the player holds (saved), and with two of them, after a part has
/// been connected, turns the camera to six chests that drop onto a table. Each key opens one
/// chest; the chests hold coins and one main prize, usually the next packet of a big level. The
/// k-th chest opened gives the k-th prize, whichever chest it is, and bursts as the best when
/// that prize is the main one.
class ChestController final : public Component {
 public:
  static constexpr const char* KEYS_COUNT_KEY = "key_count";
  static constexpr const char* CHUNK_ON_LEVEL_WITH_KEY = "chunk_on_level_with_key";
  static constexpr int CHEST_COUNT_IN_ROW = 2;
  static constexpr int CHEST_COUNT_IN_COLUMN = 3;

  void Describe(Fields& fields) override;

  /// Called as each part starts: whether this part of the location offers the key.
  void SetUp(Ref<LocationChunk> locationChunk, int completedChunksCount);
  /// Called after a part has been connected while parts remain: opens the room with two keys.
  void TryShowChestRoom();
  /// Rolls the six prizes for the room.
  void CalculateBestPrice();
  /// The chest window listens for openings; until it does the chests take no tap.
  void WindowListens();

  const Template<Key>& KeyPrefab() const { return keyPrefab; }
  const std::vector<Vec3>& ChestPositions() const { return chestPositions; }
  const std::vector<ChestPrizeInfo>& CurrentChestPrizeInfos() const {
    return currentChestPrizeInfos;
  }
  const std::vector<Ref<Chest>>& CurrentChests() const { return currentChests; }
  /// Index in the list of the big level whose packet is the main prize; -1 for none.
  int BigLevelIndex() const { return bigLevelIndex; }
  const std::string& MinifigureKey() const { return minifigureKey; }
  int MinifigureSeriesNumber() const { return minifigureSeriesNumber; }
  /// Chests can be tapped: they have landed and the window listens.
  bool IsChestShown() const { return isChestShown && isWindowListening; }
  /// Keys usable in the room now.
  int CurrentKeysCount() const { return currentKeysCount; }

  /// Keys held, 0 to 2; every write raises `OnKeysCountChanged`.
  static int KeysCount();
  static void SetKeysCount(int value);
  /// The current level's key entry: "level;part;collected".
  static std::string ChunkOnLevelWithKey();
  static void SetChunkOnLevelWithKey(const std::string& value);
  /// The part being built offers the level's key.
  static bool IsKeyAvailable() { return *isKeyAvailable; }
  static void SetIsKeyAvailable(bool value) { *isKeyAvailable = value; }
  /// Takes the keys out of a model's piece list, so that the model's own steps never act on one.
  static void RemoveKeysFromModel(ObjectModel& model);

  static inline Event<int> OnKeysCountChanged;
  /// Just before the room is shown.
  static inline Event<> OnGoToChest;
  /// With the chest's index in the pattern.
  static inline Event<int> OnChestOpen;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void CalculateNewChunkIndexForKey(int chunksCount);
  void Key_OnCollected(Ref<Key> key);
  void PlayKeyCollectedAnimation(Ref<Key> key);
  void CreateChestPattern();
  void TryOpenChest();
  void AfterClose();
  void ChestWindow_OnKeysAdded();
  void DebugWindow_OnFillKeys() { SetKeysCount(2); }
  void ChestWindow_OnClosed(bool isNeedBuild, PacketType packetType);
  void ChestWindow_OnWinPacket();

  Template<Key> keyPrefab;
  /// Where a collected key flies; its position is set to the key bar's slot as it goes.
  Location locationInKeyBar;
  AnimationInfo moveKeyAnimationInfo;
  Template<Chest> chestPrefab;
  /// World centre of the pattern, and the spacing of its rows and columns, in units.
  Vec3 chestCenterPosition;
  float distanceBetweenChest = 1;
  /// Units above its place from which a chest falls.
  float startChestYOffset = 3;
  /// Seconds before the first chest falls, and between chests.
  float delayToStartFall = 0;
  float delayBetweenFalling = 0.1f;
  float tapRadius = 0.2f;
  LayerMask chestLayer = LayerMask::All();
  int minCoinsAmount = 10;
  int maxCoinsAmount = 50;
  int coinsStep = 10;
  /// The main prize in coins when no big level has a packet to give.
  int bestCoinsAmount = 100;
  /// Weights of the main prize's entry: 1, 3 or 5 (which also takes 1 more).
  float firstPacketChance = 1;
  float secondPacketChance = 1;
  float thirdPacketChance = 1;
  /// Of a figure's packet as the prize when it costs as much as the best big level's packet.
  float minifigureChanceIfPricesEqual = 0.5f;
  std::shared_ptr<BigLevelsList> bigLevelsList;

  bool isChestShown = false;
  bool isWindowListening = false;
  int currentKeysCount = 0;
  /// Chests opened in this room; the next opening gives the prize at this index.
  int openedCount = 0;
  std::vector<Ref<Chest>> currentChests;
  std::vector<Vec3> chestPositions;
  std::vector<ChestPrizeInfo> currentChestPrizeInfos;
  std::string bigLevelKey;
  std::string minifigureKey;
  int minifigureSeriesNumber = 2;
  PacketType packetType = PacketType::None;
  int bigLevelIndex = -1;

  static inline AppLocal<bool> isKeyAvailable;
};

}  // namespace toyshelf
