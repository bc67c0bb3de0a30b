#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/layer_mask.h"
#include "level/instruction/hologram_look.h"
#include "level/kinds/base_level.h"
#include "level/model/location.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Chunk;
class Detail;
class ObjectPart;
class Rigidbody;

/// What the three older level kinds share: a whole level built from one chunk, without packets,
/// boxes or shelves. It holds the chunk and its build order, the picture of the needed piece, the
/// hologram at its slot, the glow of an idle hint, the push of the finger over loose pieces, and
/// the developer's auto-collect; each kind adds how a piece is taken. Times are seconds, lengths
/// world units, angles degrees.
class SingleChunkLevel : public BaseLevel {
 public:
  void Describe(Fields& fields) override;

  /// Places the needed pieces by themselves, one every `delay`, until the model is built.
  void StartAutoCollect(float delay);

  /// The piece to be placed next; absent once every piece is placed.
  Ref<ObjectPart> NeededPart() const;
  Ref<Chunk> GetChunk() const { return chunk; }
  Ref<ObjectPart> PatternPart() const { return patternPart; }
  Ref<ObjectPart> Hologram() const { return hologram; }
  bool IsAutoCollect() const { return isAutoCollect; }
  bool IsAllPlaced() const { return currentNeededDetailIndex >= static_cast<int>(details.size()); }

 protected:
  /// Takes the developer window's auto-collect.
  void OnCreate() override;
  void OnDestroy() override;

  /// Stores the info and readies its first chunk, which must be a `Chunk`, for building.
  void SetUpChunk(std::shared_ptr<BaseLevelInfo> info);
  /// Whether `part` may stand in for the needed piece; swaps the two in the build order when they
  /// are two pieces of one pack.
  bool TakeIfNeeded(Ref<ObjectPart> part);
  /// The build order moves on by one piece; true when that was the last one.
  bool Advance();
  /// Ends the whole level with success and no coins, and leaves it with the end window.
  void FinishLevel();
  /// A copy of `part` as the picture under `patternParentTransform`; `scale` replaces its local
  /// scale before it takes its picture pose, when given.
  void CreatePattern(Ref<ObjectPart> part, const Vec3* scale = nullptr);
  /// The hologram of the needed piece on its detail, in the look authored.
  void CreateHologram();
  /// Takes the hologram off the field, for its caller to destroy once the piece has landed.
  Ref<ObjectPart> SetHologramAside();
  /// Pushes the loose pieces about the point under the finger.
  void Push();
  /// Counts the idle time and makes the needed piece glow once it is long enough.
  void UpdateIdleHint(bool isWaiting);
  void StopIdleHint();
  /// One step of the auto-collect: the kind places the needed piece as if it had been taken.
  virtual void AutoCollectStep() = 0;

  Vec3 defaultEulerAnglesInPatternPart;
  Ref<SceneObject> patternParentTransform;
  HologramLook hologramLook;
  AnimationInfo setParentToNormalPositionAnimationInfo;
  AnimationInfo upColorAnimationInfo;
  AnimationInfo downColorAnimationInfo;
  Color endColor;
  float timeForStartBacklight = 0;
  float overlapObjectsRadius = 0;
  float errorObjectPartRadius = 0;
  float addedForceMagnitude = 0;
  float addedYForce = 0;
  LayerMask objectPartLayerMask;
  LayerMask mouseRaycastMask;

  Ref<Chunk> chunk;
  std::vector<Ref<Detail>> details;
  int currentNeededDetailIndex = 0;
  int currentNeededPartIndex = 0;
  Ref<ObjectPart> patternPart;
  Ref<ObjectPart> hologram;
  Ref<ObjectPart> currentBacklightObjectPart;
  float notActiveTime = 0;
  bool isMousePressed = false;
  bool isAutoCollect = false;
  Token partFollowObjectId;
  Token draggedPartMoveObjectId;

 private:
};

}  // namespace toyshelf
