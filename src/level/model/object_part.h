#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "level/model/location.h"
#include "level/model/side_type.h"

namespace toyshelf {

class Collider;
class Material;
class Mesh;
class MeshRenderer;
class Rigidbody;
struct AnimationInfo;

/// The layer of the pieces, which the mechanics' casts look at ("pieces" in layers.yaml).
inline constexpr int kPiecesLayer = 9;

/// One physical piece of a model: its mesh, body and collider, the side it is put on from, the
/// colours it started with, and the flights that carry it into its slot. Pieces live in chunk
/// templates; the chunk and the mechanics move them between parents.
class ObjectPart : public Component {
 public:
  /// A piece has landed in its slot; the argument is its world position.
  static inline Event<Vec3> OnPartCollected;

  void Describe(Fields& fields) override;

  /// A mechanic calls it when the player taps the piece.
  virtual void Select() {}

  // Physics.
  void EnableRigidbody(bool isNeedEnableCollider);
  void DisableRigidbody(bool isWithCollider);
  void EnableCollider();
  void DisableCollider();
  void SetColliderToTrigger();
  void SetColliderToUntrigger();
  void RemoveAllPhysicsComponents();
  void EnableShadows();
  void DisableShadows();

  // Colours: one for each material slot of its renderer.
  /// Remembers the colours of its materials, once.
  void TryCalculateBaseColors();
  /// Paints its shared materials, and so every piece that shares them.
  void SetColors(const std::vector<Color>& colors);
  /// One material for every slot, in that colour: the look of a hologram.
  void SetNewMaterial(const std::shared_ptr<Material>& material, Color color);
  /// Paints its own copy of the first material.
  void SetColor(Color color);

  /// An endless blink: each material in turn to `endColor` with the settings of `up`, then each
  /// back to its base colour with those of `down`.
  void StartBacklightAnimation(const AnimationInfo& up, const AnimationInfo& down, Color endColor);
  /// Ends the blink, and brings every material back to its base colour at once with `info`.
  void StopBacklightAnimation(const AnimationInfo& info);

  /// The picture of the piece: its picture pose and scale, switched on; without shadows when it is
  /// the piece to find.
  void SetPattern(bool isFindPart);

  // Flights into a slot, in the piece's parent's space. Each ends with `OnPartCollected`.
  /// In one leg.
  void MoveOnNormalPosition(const Location& location, const AnimationInfo& moveAnimationInfo,
                            Action callback);
  /// To a point `offset` out on its side, then straight in.
  void MoveWithFinalOnNormalPosition(const Location& location,
                                     const AnimationInfo& moveAnimationInfo,
                                     const AnimationInfo& finalAnimationInfo, float offset,
                                     Action finalMoveCallback, Action moveCallback);

  /// The flight of the older level kinds. With `angle` -1, as `MoveWithFinalOnNormalPosition`
  /// without its callbacks. Otherwise the model is about to turn to world y `angle`: the piece
  /// flies in world space to where its approach point will be once the turn is done (the model
  /// root turns when `isChunkRotation`, else its detail alone), and goes in from there in its
  /// detail's space. `callback` runs once the piece is on its way in, before `OnPartCollected`.
  void SetOnLocation(const AnimationInfo& info, const AnimationInfo& finalMoveAnimationInfo,
                     float offset, const Location& location, Action callback, float angle,
                     bool isChunkRotation);
  /// Parents it under `box` and marks it sorted.
  void SetSorted(Ref<SceneObject> box);
  /// Switches its renderer to `finishedMesh`, for a piece of a finished model, or back to
  /// `fullMesh`, for one that can be seen from every side. A look that is not given leaves the
  /// renderer's mesh as it is.
  void ShowFinished(bool isFinished);

  /// Authoring: the side that the last "_"-separated word of its object's name spells, when it
  /// spells one.
  void TakeSideFromName();

  /// Authoring: the picture's own world angles, or its scale factor.
  void ChangeOverridenPreviewAngle(Vec3 angle) {
    overridenEulerAngles = angle;
    isNeedOverridePatternEulerAngles = true;
  }
  void ChangePreviewScaleCoefficient(float scaleCoefficient) {
    patternScaleCoefficient = scaleCoefficient;
  }

  /// Measures how far its mesh reaches from its position along x and z, in world space.
  void SetupBoundsOffsets();

  SideType CurrentSideType() const {
    return OverridenSideType != SideType::None ? OverridenSideType : sideType;
  }
  float ResultYAngleForDragLevel() const {
    return OverridenYAngleForDragLevel.value_or(yAngleForDragLevel);
  }
  Vec3 ResultPartDirection() const { return OverridenPartDirection.value_or(partDirection); }
  const std::vector<Color>& BaseColors() {
    TryCalculateBaseColors();
    return baseColors;
  }

  SideType sideType = SideType::None;
  float overridenPreviewObjectPartCoefficient = -1;
  /// The y angle of the model root while this piece is placed; -1 for none.
  float yAngleForDragLevel = -1;
  float scaleCoefficientForPlaceLevel = 1;
  Ref<MeshRenderer> meshRenderer;
  Ref<Rigidbody> rigidbody;
  Ref<Collider> collider;
  /// The whole piece, as it looks loose on the table.
  std::shared_ptr<Mesh> fullMesh;
  /// The piece in its finished model, without the studs and the underside that its neighbours
  /// hide there.
  std::shared_ptr<Mesh> finishedMesh;
  /// Where a flight into the slot comes from, in the slot's space; zero to come from its side.
  Vec3 partDirection;
  float patternScaleCoefficient = 1;
  bool isNeedOverridePatternEulerAngles = false;
  Vec3 overridenEulerAngles;
  Vec3 overridenOffset;
  bool isNeedOverrideScaleForSorting = false;
  float overridenScaleCoefficientForSorting = 1;
  bool isSorted = false;

  // What a swap of two pieces in the build order gives them of each other's.
  std::optional<float> OverridenYAngleForDragLevel;
  SideType OverridenSideType = SideType::None;
  std::optional<Vec3> OverridenPartDirection;

  float LeftXOffset = 0;
  float RightXOffset = 0;
  float ForwardZOffset = 0;
  float BackwardZOffset = 0;

  /// Tags the flight tweens and the blink tweens.
  Token movePartAnimationId;
  Token backLightAnimationId;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<Color> baseColors;
};

}  // namespace toyshelf
