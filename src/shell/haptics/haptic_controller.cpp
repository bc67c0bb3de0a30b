/*
 * Turns game events into phone pulses, so that the mechanics need not know about haptics. OnCreate
 * subscribes to events that belong to whole classes, so one component hears every packet, box and
 * sticker. Most handlers send one pulse of an authored type. Cutting a box runs a repeating pulse
 * between its start and end events, and the two drags pulse in steps, each measured from a mark
 * that is remembered between events and reset when the opening or unsticking ends.
 */
#include "shell/haptics/haptic_controller.h"

#include "level/mechanics/base_controller.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/object_part.h"
#include "level/unboxing/box_open_module.h"
#include "level/unboxing/packet.h"
#include "level/unboxing/random_parts_box.h"
#include "mechanics/sorting/box_for_parts.h"
#include "mechanics/stickers/sticker.h"
#include "meta/chests/chest_controller.h"
#include "meta/ranks/rank_ui.h"
#include "shell/haptics/haptics_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(HapticController);

// The two drag marks are not among the fields: OnCreate works them out from the authored steps.
void HapticController::Describe(Fields& fields) {
  fields("connectDetailsHapticType", connectDetailsHapticType);
  fields("connectChunkHapticType", connectChunkHapticType)("cutHapticType", cutHapticType);
  fields("tapHapticType", tapHapticType)("wrongHapticType", wrongHapticType);
  fields("openBoxHapticType", openBoxHapticType)("rankUpHapticType", rankUpHapticType);
  fields("chestOpenHapticType", chestOpenHapticType);
  fields("openPacketHapticType", openPacketHapticType)("unstickHapticType", unstickHapticType);
  fields("coinCollectedHapticType", coinCollectedHapticType);
  fields("timeBetweenCutHaptic", timeBetweenCutHaptic);
  fields("percentForPacketHaptic", percentForPacketHaptic);
  fields("percentForUnstickHaptic", percentForUnstickHaptic);
}

void HapticController::OnCreate() {
  ObjectPart::OnPartCollected.Subscribe(this, &HapticController::ObjectPart_OnPartCollected);
  BaseController::OnTap.Subscribe(this, &HapticController::BaseController_OnTap);
  BaseController::OnPartRelease.Subscribe(this, &HapticController::BaseController_OnPartRelease);
  WindowManager::OnCoinCollected.Subscribe(this, &HapticController::WindowManager_OnCoinCollected);
  BaseVarnockLevelMechanics::OnChunkConnected.Subscribe(
      this, &HapticController::BaseVarnockLevelMechanics_OnChunkConnected);
  RandomPartsBox::OnStartOpen.Subscribe(this, &HapticController::RandomPartsBox_OnStartOpen);
  BoxOpenModule::OnCutStarted.Subscribe(this, &HapticController::BoxOpenModule_OnCutStarted);
  BoxOpenModule::OnCutEnded.Subscribe(this, &HapticController::BoxOpenModule_OnCutEnded);
  Packet::OnDragOpen.Subscribe(this, &HapticController::Packet_OnDragOpen);
  Packet::OnOpenEnded.Subscribe(this, &HapticController::Packet_OnOpenEnded);
  RankUi::OnRankUp.Subscribe(this, &HapticController::RankUi_OnRankUp);
  ChestController::OnChestOpen.Subscribe(this, &HapticController::ChestController_OnChestOpen);
  Sticker::OnDragUnstick.Subscribe(this, &HapticController::Sticker_OnDragUnstick);
  Sticker::OnUnstickEnded.Subscribe(this, &HapticController::Sticker_OnUnstickEnded);
  BoxForParts::OnWrong.Subscribe(this, &HapticController::BoxForParts_OnWrong);
  // The first step of a drag pulses at once.
  lastPacketPercent = -percentForPacketHaptic;
  // One full step below zero, so that even a first report of 0 is far enough away to pulse: with a
  // step of 10 the mark is -10, and the distance is 10.
  lastStickerPercent = -percentForUnstickHaptic;
}

// A component destroyed in the middle of a cut would not handle the end of that cut, so the loop
// has to be stopped here too.
void HapticController::OnDestroy() { HapticsManager::StopHapticLoop(cutBoxHapticId); }

void HapticController::ObjectPart_OnPartCollected(Vec3) {
  HapticsManager::Haptic(connectDetailsHapticType);
}

void HapticController::BaseVarnockLevelMechanics_OnChunkConnected() {
  HapticsManager::Haptic(connectChunkHapticType);
}

void HapticController::BaseController_OnTap() { HapticsManager::Haptic(tapHapticType); }

// Letting go of a part shares the tap's type; it has no field of its own.
void HapticController::BaseController_OnPartRelease() { HapticsManager::Haptic(tapHapticType); }

void HapticController::BoxForParts_OnWrong() { HapticsManager::Haptic(wrongHapticType); }

void HapticController::RandomPartsBox_OnStartOpen() { HapticsManager::Haptic(openBoxHapticType); }

void HapticController::RankUi_OnRankUp() { HapticsManager::Haptic(rankUpHapticType); }

void HapticController::ChestController_OnChestOpen(int) {
  HapticsManager::Haptic(chestOpenHapticType);
}

void HapticController::WindowManager_OnCoinCollected() {
  HapticsManager::Haptic(coinCollectedHapticType);
}

void HapticController::BoxOpenModule_OnCutStarted() {
  // The loop runs under `cutBoxHapticId`, and both places that stop it pass the same id. Using
  // another id here would leave them unable to end it.
  HapticsManager::HapticLoop(cutHapticType, timeBetweenCutHaptic, cutBoxHapticId);
}

void HapticController::BoxOpenModule_OnCutEnded() {
  HapticsManager::StopHapticLoop(cutBoxHapticId);
}

void HapticController::Packet_OnDragOpen(float percentValue) {
  // One step per event, however far the packet moved since the last.
  if (percentValue < lastPacketPercent + percentForPacketHaptic) return;
  HapticsManager::Haptic(openPacketHapticType);
  // The mark moves by one step, not to the reported value, so a big jump is caught up over later
  // events. With a step of 10 and the mark at 0, a report of 35 pulses and moves the mark to 10;
  // two more reports of 35 pulse and bring it to 30, and then nothing pulses before 40. The mark
  // never goes down during a drag, so pulling back is silent.
  lastPacketPercent += percentForPacketHaptic;
}

// The mark is shared by all packets, so without this reset the next one would stay silent until it
// passed the point where the last one ended.
void HapticController::Packet_OnOpenEnded() { lastPacketPercent = -percentForPacketHaptic; }

void HapticController::Sticker_OnDragUnstick(float percentValue) {
  // Unlike the packet, a sticker pulses in both directions, and the mark jumps to the reported
  // value. With a step of 10, a pulse at 35 is followed by the next at 45 or above, or at 25 or
  // below.
  if (std::abs(percentValue - lastStickerPercent) < percentForUnstickHaptic) return;
  HapticsManager::Haptic(unstickHapticType);
  lastStickerPercent = percentValue;
}

void HapticController::Sticker_OnUnstickEnded(int) {
  // Back to the starting mark, so that the next sticker pulses on its first report, as after
  // OnCreate.
  lastStickerPercent = -percentForUnstickHaptic;
}

}  // namespace toyshelf
