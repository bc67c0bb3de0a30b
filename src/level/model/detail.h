#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "level/model/location.h"
#include "level/model/side_type.h"

namespace toyshelf {

class ObjectPart;
struct AnimationInfo;

/// A group of a model's pieces in build order, each with the pose of its slot relative to this
/// object. Its pieces are its children once they are placed.
class Detail final : public Component {
 public:
  /// A piece has finished its last move into this detail.
  Event<> OnSetted;

  void Describe(Fields& fields) override;

  const std::vector<Ref<ObjectPart>>& Parts() const { return parts; }
  std::vector<Ref<ObjectPart>>& Parts() { return parts; }
  SideType GetSideType() const { return sideType; }

  /// Takes the piece under this detail and flies it to its slot in two legs (see `ObjectPart`);
  /// `OnSetted` follows `finalMoveCallback`.
  void MovePartWithFinalOnNormalPosition(Ref<ObjectPart> objectPart, const AnimationInfo& info,
                                         const AnimationInfo& finalAnimationInfo, float offset,
                                         Action finalMoveCallback, Action moveCallback);
  /// Drops the hologram, takes the piece under this detail and flies it to its slot in one leg.
  void MovePartOnNormalPosition(Ref<ObjectPart> objectPart, const AnimationInfo& info,
                                Action callback);
  /// Takes the piece under this detail and flies it into its slot the way the older level kinds
  /// do (see `ObjectPart::SetOnLocation`).
  void SetPartOnLocation(const AnimationInfo& info, const AnimationInfo& finalAnimationInfo,
                         float offset, Ref<ObjectPart> part, Action callback, float angle,
                         bool isChunkRotation);
  /// A still copy of `part` standing in its slot; the detail's hologram from then on. Nothing new
  /// when `part` is not one of this detail's.
  Ref<ObjectPart> CreateHologram(Ref<ObjectPart> part);
  /// Once every piece stands in its slot, shows each in its finished look, without what its
  /// neighbours hide.
  void ShowFinishedWhenComplete();
  /// Moves every piece that has strayed from its slot back into it.
  void MovePartsOnPositions(const AnimationInfo& info);

  /// Flies the whole detail to a pose, from a point `offset` out on its side.
  void SetDetailOnLocation(const AnimationInfo& info, const AnimationInfo& finalAnimationInfo,
                           float offset, const Location& location);
  void SetDetailOnLocationImmediate(const Location& location);
  void AddOffsetToPartsLocation(Vec3 offset);

  // Spinning about the vertical, in degrees a second.
  void StartRotateDetail(float speed);
  /// Turns to the fixed angle of a side. `diffAngle` is that angle, or -1 when nothing turns.
  void RotateDetail(SideType side, float& diffAngle, const AnimationInfo& rotateAnimationInfo);
  void StopRotate() { rotateSpeed.reset(); }
  /// Stops for good: `ContinueRotate` no longer starts it.
  void ForceStopRotate() { isRotateAvailable = false; }
  void ContinueRotate();
  bool IsRotating() const { return rotateSpeed.has_value(); }

  // Authoring.
  /// The pieces beneath, ordered by the whole number that leads their names.
  void FindParts();
  /// Each piece's present local pose becomes its slot.
  void SavePartsLocation();

  std::vector<Ref<ObjectPart>> parts;
  SideType sideType = SideType::None;
  /// One for each of `parts`, relative to this object.
  std::vector<Location> partsLocation;
  Ref<ObjectPart> hologram;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  /// The slot of a piece of `parts`; null for another piece.
  const Location* SlotOf(const Ref<ObjectPart>& part) const;

  std::optional<float> rotateSpeed;
  float lastRotateSpeed = 0;
  bool isRotateAvailable = false;
};

/// The world y angle that a side turns a model or a detail to; none for up, down and none.
std::optional<float> FixedSideAngle(SideType side);

}  // namespace toyshelf
