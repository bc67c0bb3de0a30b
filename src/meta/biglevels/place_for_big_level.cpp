/*
 * Turns the anchor's position into the points where packets appear: a fixed offset for a newly
 * bought one, a separate random draw on each axis for those already held. Both are added without
 * the anchor's rotation or scale, so offsets and ranges run along the world axes.
 */
#include "meta/biglevels/place_for_big_level.h"

namespace toyshelf {

void PlaceForBigLevel::Describe(Fields& fields) {
  fields("parentTransform", parentTransform)("offsetForCreatePackets", offsetForCreatePackets);
  fields("minMaxXBordersForPacketPlace", minMaxXBordersForPacketPlace);
  fields("minMaxYBordersForPacketPlace", minMaxYBordersForPacketPlace);
  fields("minMaxZBordersForPacketPlace", minMaxZBordersForPacketPlace);
  fields("isNeedOverrideCameraLocation", isNeedOverrideCameraLocation);
  fields("cameraLocation", cameraLocation);
}

Vec3 PlaceForBigLevel::PositionForCreatePacket() const {
  return object->Position() + offsetForCreatePackets;
}

Vec3 PlaceForBigLevel::GetRandomPositionForPacket() const {
  return object->Position() + Vec3(minMaxXBordersForPacketPlace.RandomValue(),
                                   minMaxYBordersForPacketPlace.RandomValue(),
                                   minMaxZBordersForPacketPlace.RandomValue());
}

REGISTER_COMPONENT(PlaceForBigLevel);

}  // namespace toyshelf
