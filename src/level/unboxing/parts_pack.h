#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "level/model/location.h"

namespace toyshelf {

class Animator;
class ObjectPart;

/// A container that delivers one chunk's pieces to the table. The mechanic that builds the chunk
/// drives it: `Move` it in front of the player, wait for `OnOpened`, `Rotate` it to its pouring
/// pose, `CreateDetails` to spill the pieces, then `Hide` it. The pieces stay the chunk's; the
/// container only places and wakes them.
class PartsPack : public Component {
 public:
  static constexpr const char* ANIMATOR_START_PREVIEW_TRIGGER_NAME = "StartPreviewMoving";
  static constexpr const char* ANIMATOR_STOP_PREVIEW_TRIGGER_NAME = "StopPreviewMoving";

  /// A container has become openable, and again when the player starts to open it.
  static inline Event<> OnStartOpen;
  /// The player has opened this one.
  Event<> OnOpened;

  void Describe(Fields& fields) override;

  /// Spills a shuffled copy of `parts` at random points of the spill volume, a batch of
  /// `countObjectPartsInFallen` every `delayBetweenFallenObjectParts` seconds. Each piece is
  /// handed to `objectPartStartFallen` as it wakes; `endCallback` follows the last one.
  virtual void CreateDetails(const std::vector<Ref<ObjectPart>>& parts, Action endCallback,
                             Callback<Ref<ObjectPart>> objectPartStartFallen = {});
  /// Brings the container in front of the player, at the world pose of `location`.
  virtual void Move(const Location& location, Action callback) = 0;
  /// Turns it to its pouring pose, the world pose of `location`.
  virtual void Rotate(const Location& location, Action callback) = 0;
  /// Takes it away.
  virtual void Hide(Action callback) = 0;

  void StartOpen();
  void EndOpen();

  /// A point of the spill volume, in world space.
  Vec3 GetRandomPositionInBox() const;
  /// Three angles, each in [0, 360].
  static Vec3 GetRandomEulerAngle();

  /// The shine of a golden packet on offer.
  void EnableShineEffect();
  void DisableShineEffect();
  void StartPreviewAnimation();
  void StopPreviewAnimation();

 protected:
  void OnCreate() override;

  Ref<SceneObject> effect;
  float delayBetweenFallenObjectParts = 0;  ///< Seconds.
  int countObjectPartsInFallen = 0;
  /// Half sizes of the spill volume along its own axes.
  Vec3 boxGenerateDetailsSize;
  /// The spill volume: its pose gives the volume's centre and axes, and its colliders wall the
  /// spilled pieces in.
  Ref<SceneObject> packsCollidersGameObject;
  Ref<Animator> animator;

  Token fallenObjectPartId;
};

}  // namespace toyshelf
