#pragma once

#include "engine/scene/component.h"
#include "level/model/location.h"
#include "shell/helpers/min_max_value.h"

namespace toyshelf {

/// One scene anchor of the big-level mode: where a big location stands, where its newly bought
/// packets appear and the area over which its held packets lie. Positions in world units.
class PlaceForBigLevel final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> ParentTransform() const { return parentTransform ? parentTransform : object; }
  /// The spawn point of a newly bought packet.
  Vec3 PositionForCreatePacket() const;
  /// A random point of the packet area.
  Vec3 GetRandomPositionForPacket() const;
  bool IsNeedOverrideCameraLocation() const { return isNeedOverrideCameraLocation; }
  /// The camera's own pose here: its position relative to the place, its angles as they stand.
  const Location& CameraLocation() const { return cameraLocation; }

  /// Parent of the big location's instance; the place itself when unset.
  Ref<SceneObject> parentTransform;
  Vec3 offsetForCreatePackets{};
  MinMaxValue minMaxXBordersForPacketPlace;
  MinMaxValue minMaxYBordersForPacketPlace;
  MinMaxValue minMaxZBordersForPacketPlace;
  bool isNeedOverrideCameraLocation = false;
  Location cameraLocation;
};

}  // namespace toyshelf
