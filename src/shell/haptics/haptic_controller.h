#pragma once

#include "engine/host/device.h"
#include "engine/scene/component.h"

namespace toyshelf {

/// Which pulse answers which moment of play. Continuous drags pulse in steps: a packet at every
/// `percentForPacketHaptic` of its opening, a sticker at every `percentForUnstickHaptic` that its
/// peel changes. The handlers are named after the event that each one hears.
class HapticController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void ObjectPart_OnPartCollected(Vec3 position);
  void BaseVarnockLevelMechanics_OnChunkConnected();
  void BaseController_OnTap();
  void BaseController_OnPartRelease();
  void BoxForParts_OnWrong();
  void RandomPartsBox_OnStartOpen();
  void RankUi_OnRankUp();
  void ChestController_OnChestOpen(int index);
  void WindowManager_OnCoinCollected();
  /// Pulses every `timeBetweenCutHaptic` seconds while the box is cut.
  void BoxOpenModule_OnCutStarted();
  void BoxOpenModule_OnCutEnded();
  /// `percentValue` is how far the packet is open, in [0, 1].
  void Packet_OnDragOpen(float percentValue);
  void Packet_OnOpenEnded();
  /// `percentValue` is how far the sticker is peeled, in [0, 1].
  void Sticker_OnDragUnstick(float percentValue);
  void Sticker_OnUnstickEnded(int index);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  HapticTypes connectDetailsHapticType = HapticTypes::Selection;
  HapticTypes connectChunkHapticType = HapticTypes::Selection;
  HapticTypes cutHapticType = HapticTypes::Selection;
  HapticTypes tapHapticType = HapticTypes::Selection;
  HapticTypes wrongHapticType = HapticTypes::Selection;
  HapticTypes openBoxHapticType = HapticTypes::Selection;
  HapticTypes rankUpHapticType = HapticTypes::Selection;
  HapticTypes chestOpenHapticType = HapticTypes::Selection;
  HapticTypes openPacketHapticType = HapticTypes::Selection;
  HapticTypes unstickHapticType = HapticTypes::Selection;
  HapticTypes coinCollectedHapticType = HapticTypes::Selection;
  float timeBetweenCutHaptic = 0.2f;  ///< Seconds.
  float percentForPacketHaptic = 0.3f;
  float percentForUnstickHaptic = 0.05f;

  /// The id of the cut's pulses.
  Token cutBoxHapticId;
  float lastPacketPercent = 0;
  float lastStickerPercent = 0;
};

}  // namespace toyshelf
