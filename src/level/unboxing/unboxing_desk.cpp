/*
 * Runs a chain of callbacks: the box hands over the packets, then a packet moves in, is opened by
 * the player, turns, pours and hides, and after a delay the chain starts again with the next one.
 * `current` and `poured` belong to the round in progress and stay until the next round begins.
 */
#include "level/unboxing/unboxing_desk.h"

#include "engine/animation/animation_clip.h"
#include "engine/tween/tween.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/box_open_module.h"
#include "level/unboxing/parts_pack.h"

namespace toyshelf {

REGISTER_COMPONENT(UnboxingDesk);

void UnboxingDesk::Describe(Fields& fields) {
  fields("box", box)("packets", packets)("chunk", chunk)("packetLocation", packetLocation);
  fields("pourLocation", pourLocation)("delayBeforePacket", delayBeforePacket);
}

void UnboxingDesk::OnStart() {
  box->StartOpen(
      packets, {this, [this] { tween::After(delayBeforePacket, this, [this] { NextPacket(); }); }});
}

// `next` is the index of the packet to bring up. With three packets a fourth call still runs: it
// clears away the last packet and its pile, then ends the chain.
void UnboxingDesk::NextPacket() {
  // The last pile goes with its packet, so that each pours onto a clear table.
  if (poured) Destroy(poured->object);
  if (current) Destroy(current->object);
  if (next == packets.size()) return;
  current = packets[next++];
  current->OnOpened.Subscribe(this, &UnboxingDesk::PacketOpened);
  current->Move(packetLocation, {});
}

void UnboxingDesk::PacketOpened() {
  // Dropped before the turn starts, so a repeated opening event can't start a second pour from the
  // same packet.
  current->OnOpened.Unsubscribe(this);
  current->Rotate(pourLocation, {this, &UnboxingDesk::Pour});
}

void UnboxingDesk::Pour() {
  poured = Instantiate(chunk);
  poured->Generate();
  const std::vector<Ref<ObjectPart>> parts = poured->GetObjectModel()->allObjectParts;
  // The fresh copy stands complete once generated, so its parts are switched off before the packet
  // receives them.
  for (const Ref<ObjectPart>& part : parts) part->object->SetActive(false);
  current->CreateDetails(parts, {this, [this] {
                                   current->Hide({this, [this] {
                                                    tween::After(delayBeforePacket, this,
                                                                 [this] { NextPacket(); });
                                                  }});
                                 }});
}

}  // namespace toyshelf
