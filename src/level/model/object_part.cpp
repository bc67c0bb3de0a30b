/*
 * Carries a piece into its slot with tweens, and switches its physics, shadows, mesh and colours.
 * The flights share one tween id and the blink another, so either group can be killed as a whole,
 * as happens when the piece is destroyed. Two-leg flights chain their legs through completion
 * callbacks, and the caller's callback runs before OnPartCollected. The colour methods share
 * baseColors: it is read from the materials or replaced by SetColors, and the blink starts from it
 * and returns to it.
 */
#include "level/model/object_part.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

REGISTER_COMPONENT(ObjectPart);

void ObjectPart::Describe(Fields& fields) {
  fields("overridenPreviewObjectPartCoefficient", overridenPreviewObjectPartCoefficient);
  fields("sideType", sideType)("yAngleForDragLevel", yAngleForDragLevel);
  fields("scaleCoefficientForPlaceLevel", scaleCoefficientForPlaceLevel);
  fields("meshRenderer", meshRenderer)("rigidbody", rigidbody)("collider", collider);
  fields("fullMesh", fullMesh)("finishedMesh", finishedMesh);
  fields("partDirection", partDirection)("patternScaleCoefficient", patternScaleCoefficient);
  fields("isNeedOverridePatternEulerAngles", isNeedOverridePatternEulerAngles);
  fields("overridenEulerAngles", overridenEulerAngles)("overridenOffset", overridenOffset);
  fields("isNeedOverrideScaleForSorting", isNeedOverrideScaleForSorting);
  fields("overridenScaleCoefficientForSorting", overridenScaleCoefficientForSorting);
}

void ObjectPart::OnCreate() {
  if (!meshRenderer) meshRenderer = object->Get<MeshRenderer>();
}

void ObjectPart::OnDestroy() {
  tween::Kill(movePartAnimationId);
  tween::Kill(backLightAnimationId);
}

void ObjectPart::EnableRigidbody(bool isNeedEnableCollider) {
  if (rigidbody) rigidbody->isKinematic = false;
  if (collider) collider->SetEnabled(isNeedEnableCollider);
}

// The flag reads the other way round from EnableRigidbody: true switches the collider off, while
// false switches it on, even if it was off before.
void ObjectPart::DisableRigidbody(bool isWithCollider) {
  if (rigidbody) rigidbody->isKinematic = true;
  if (collider) collider->SetEnabled(!isWithCollider);
}

void ObjectPart::EnableCollider() {
  if (collider) collider->SetEnabled(true);
}

void ObjectPart::DisableCollider() {
  if (collider) collider->SetEnabled(false);
}

void ObjectPart::SetColliderToTrigger() {
  if (collider) collider->isTrigger = true;
}

void ObjectPart::SetColliderToUntrigger() {
  if (collider) collider->isTrigger = false;
}

void ObjectPart::RemoveAllPhysicsComponents() {
  if (rigidbody) Destroy(rigidbody);
  if (collider) Destroy(collider);
}

void ObjectPart::EnableShadows() {
  if (!meshRenderer) return;
  meshRenderer->castsShadows = true;
  meshRenderer->receivesShadows = true;
}

void ObjectPart::DisableShadows() {
  if (!meshRenderer) return;
  meshRenderer->castsShadows = false;
  meshRenderer->receivesShadows = false;
}

void ObjectPart::TryCalculateBaseColors() {
  // A list that already holds colours is kept, so colours painted later by SetColor or a blink are
  // not taken for base colours.
  if (!meshRenderer || !baseColors.empty()) return;
  for (const auto& material : meshRenderer->materials) {
    baseColors.push_back(material ? material->color : kWhite);
  }
}

void ObjectPart::SetColors(const std::vector<Color>& colors) {
  // The whole list is stored, even without a renderer or with more entries than slots. An empty
  // list makes the next TryCalculateBaseColors read the materials again.
  baseColors = colors;
  if (!meshRenderer) return;
  auto& materials = meshRenderer->materials;
  for (size_t i = 0; i < materials.size() && i < colors.size(); ++i) {
    if (materials[i]) materials[i]->color = colors[i];
  }
}

// The colour is written to the given material itself, and every slot then points to that one
// object. A renderer with no materials gets one slot, and baseColors stays as it was.
void ObjectPart::SetNewMaterial(const std::shared_ptr<Material>& material, Color color) {
  if (!meshRenderer || !material) return;
  material->color = color;
  const size_t slots = std::max<size_t>(1, meshRenderer->materials.size());
  meshRenderer->materials.assign(slots, material);
}

void ObjectPart::SetColor(Color color) {
  if (meshRenderer) meshRenderer->OwnMaterial().color = color;
}

namespace {

// Blends from one colour to the other as t runs from 0 to 1. The lambda holds its own reference to
// the material, which keeps it alive if the renderer's list changes.
Tween PaintTween(AnyRef target, const std::shared_ptr<Material>& material, Color from, Color to,
                 const AnimationInfo& info, AnyRef id) {
  return info.Setup(
      tween::Value(target, 0.0f, 1.0f, info.duration,
                   [material, from, to](float t) { material->color = Mix(from, to, t); }),
      id);
}

}  // namespace

void ObjectPart::StartBacklightAnimation(const AnimationInfo& up, const AnimationInfo& down,
                                         Color endColor) {
  if (!meshRenderer) return;
  TryCalculateBaseColors();
  const auto& materials = meshRenderer->materials;
  Sequence blink(backLightAnimationId);
  // The tweens get an empty id because the sequence carries the blink's. They run one after
  // another: three materials with 0.2 s up and 0.3 s down make a round of 0.6 + 0.9 = 1.5 s. Both
  // lengths bound the loop, since SetColors may have stored a list of another length.
  for (size_t i = 0; i < materials.size() && i < baseColors.size(); ++i) {
    blink.Append(PaintTween(this, materials[i], baseColors[i], endColor, up, {}));
  }
  for (size_t i = 0; i < materials.size() && i < baseColors.size(); ++i) {
    blink.Append(PaintTween(this, materials[i], endColor, baseColors[i], down, {}));
  }
  blink.SetLoops(Tween::kForever);
}

void ObjectPart::StopBacklightAnimation(const AnimationInfo& info) {
  // The endless loop has to end first, or it would go on writing the same colours as the return.
  tween::Kill(backLightAnimationId);
  if (!meshRenderer) return;
  const auto& materials = meshRenderer->materials;
  for (size_t i = 0; i < materials.size() && i < baseColors.size(); ++i) {
    if (materials[i]) {
      // Starts from the colour the blink left, so there is no jump. Reusing the blink's id lets
      // another stop or the piece's destruction end these tweens too.
      PaintTween(this, materials[i], materials[i]->color, baseColors[i], info,
                 backLightAnimationId);
    }
  }
}

// Offset and scale build on the current values, so calls add up: with a coefficient of 0.5, a
// scale of 1 becomes 0.5 and then 0.25.
void ObjectPart::SetPattern(bool isFindPart) {
  if (isNeedOverridePatternEulerAngles) {
    object->SetEulerAngles(overridenEulerAngles);
    object->SetLocalPosition(object->LocalPosition() + overridenOffset);
  }
  object->SetLocalScale(object->LocalScale() * patternScaleCoefficient);
  object->SetActive(true);
  if (isFindPart) DisableShadows();
}

void ObjectPart::MoveOnNormalPosition(const Location& location,
                                      const AnimationInfo& moveAnimationInfo, Action callback) {
  const float duration = moveAnimationInfo.duration;
  moveAnimationInfo.Setup(tween::LocalRotate(object, location.localEulerAngles, duration),
                          movePartAnimationId);
  moveAnimationInfo.Setup(tween::Scale(object, location.scale, duration), movePartAnimationId);
  // All three tweens last equally long, and only the move carries the completion, so the callback
  // and the event come once.
  moveAnimationInfo
      .Setup(tween::LocalMove(object, location.localPosition, duration), movePartAnimationId)
      .OnComplete({this, [this, callback] {
                     callback();
                     OnPartCollected(object->Position());
                   }});
}

void ObjectPart::MoveWithFinalOnNormalPosition(const Location& location,
                                               const AnimationInfo& moveAnimationInfo,
                                               const AnimationInfo& finalAnimationInfo,
                                               float offset, Action finalMoveCallback,
                                               Action moveCallback) {
  // Turning the direction by the slot's angles brings it from the slot's space into the parent's.
  // A zero direction stays zero, which makes PositionBySideOffset use the side: a slot at (0, 2,
  // 0) with offset 0.5 and side Up gives (0, 2.5, 0).
  const Vec3 direction = FromEuler(location.localEulerAngles) * ResultPartDirection();
  const Vec3 approach =
      PositionBySideOffset(location.localPosition, offset, CurrentSideType(), direction);
  const float duration = moveAnimationInfo.duration;
  moveAnimationInfo.Setup(tween::LocalRotate(object, location.localEulerAngles, duration),
                          movePartAnimationId);
  moveAnimationInfo.Setup(tween::Scale(object, location.scale, duration), movePartAnimationId);
  moveAnimationInfo.Setup(tween::LocalMove(object, approach, duration), movePartAnimationId)
      .OnComplete({this, [this, location, finalAnimationInfo, finalMoveCallback, moveCallback] {
                     // Runs at the approach point, before the last leg is set up. The location and
                     // settings are captured by value because the caller's references may be gone
                     // by now.
                     moveCallback();
                     finalAnimationInfo
                         .Setup(tween::LocalMove(object, location.localPosition,
                                                 finalAnimationInfo.duration),
                                movePartAnimationId)
                         .OnComplete({this, [this, finalMoveCallback] {
                                        finalMoveCallback();
                                        OnPartCollected(object->Position());
                                      }});
                   }});
}

void ObjectPart::SetOnLocation(const AnimationInfo& info,
                               const AnimationInfo& finalMoveAnimationInfo, float offset,
                               const Location& location, Action callback, float angle,
                               bool isChunkRotation) {
  DisableRigidbody(true);
  const Action completion{this, [this, callback] {
                            callback();
                            OnPartCollected(object->Position());
                          }};
  const Vec3 direction = FromEuler(location.localEulerAngles) * ResultPartDirection();
  const Vec3 approach =
      PositionBySideOffset(location.localPosition, offset, CurrentSideType(), direction);
  const Ref<SceneObject> detail = object->Parent();
  const Ref<SceneObject> root = detail ? detail->Parent() : Ref<SceneObject>();
  const Vec3 end = location.localPosition;
  // A piece without a grandparent also goes this way, as the turn below needs a root. In this
  // branch completion waits for the end of the second leg.
  if (std::abs(angle + 1) < 1e-3f || !root) {
    info.Setup(tween::LocalRotate(object, location.localEulerAngles, info.duration),
               movePartAnimationId);
    info.Setup(tween::Scale(object, location.scale, info.duration), movePartAnimationId);
    info.Setup(tween::LocalMove(object, approach, info.duration), movePartAnimationId)
        .OnComplete({this, [this, end, finalMoveAnimationInfo, completion] {
                       finalMoveAnimationInfo
                           .Setup(tween::LocalMove(object, end, finalMoveAnimationInfo.duration),
                                  movePartAnimationId)
                           .OnComplete(completion);
                     }});
    return;
  }
  // Outside the model, the piece is not carried along when the model turns during the flight.
  object->SetParent(root->Parent());
  // Where the approach point and the slot's turn will be once the turn is done.
  const Ref<SceneObject> turning = isChunkRotation ? root : detail;
  const Vec3 before = turning->EulerAngles();
  // The turn is made only to measure, and is undone before this call returns. Just y changes: (10,
  // 0, 5) with an angle of 90 becomes (10, 90, 5).
  turning->SetEulerAngles({before.x, angle, before.z});
  const Vec3 worldApproach = detail->ToWorld(approach);
  // The piece itself serves as the probe: under the turned detail, with the slot's local angles,
  // its world angles are the flight's target. Its parent and angles are then put back for the
  // flight to start from.
  SceneObject& probe = *object;
  const Vec3 ownAngles = probe.EulerAngles();
  probe.SetParent(detail);
  probe.SetLocalEulerAngles(location.localEulerAngles);
  const Vec3 worldAngles = probe.EulerAngles();
  probe.SetParent(root->Parent());
  probe.SetEulerAngles(ownAngles);
  turning->SetEulerAngles(before);
  info.Setup(tween::Rotate(object, worldAngles, info.duration), movePartAnimationId);
  info.Setup(tween::Scale(object, location.scale, info.duration), movePartAnimationId);
  const Location slot = location;
  info.Setup(tween::Move(object, worldApproach, info.duration), movePartAnimationId)
      .OnComplete({this, [this, detail, slot, finalMoveAnimationInfo, completion] {
                     // A leftover world-space tween would overwrite the local pose set next.
                     tween::Kill(movePartAnimationId);
                     if (detail) object->SetParent(detail);
                     object->SetLocalEulerAngles(slot.localEulerAngles);
                     object->SetLocalScale(slot.scale);
                     finalMoveAnimationInfo.Setup(tween::LocalMove(object, slot.localPosition,
                                                                   finalMoveAnimationInfo.duration),
                                                  movePartAnimationId);
                     // Called as the last leg starts, not when it ends as in the branch above.
                     completion();
                   }});
}

void ObjectPart::SetSorted(Ref<SceneObject> box) {
  object->SetParent(box);
  isSorted = true;
}

void ObjectPart::ShowFinished(bool isFinished) {
  const std::shared_ptr<Mesh>& look = isFinished ? finishedMesh : fullMesh;
  if (meshRenderer && look) meshRenderer->mesh = look;
}

void ObjectPart::TakeSideFromName() {
  const std::string& name = object->name;
  // Without an underscore, rfind gives npos and npos + 1 wraps to 0, so the whole name is tried. A
  // name like brick_2_left yields Left; a word that spells no side keeps the present sideType.
  const SideType side = SideFromWord(std::string_view(name).substr(name.rfind('_') + 1));
  if (side != SideType::None) sideType = side;
}

void ObjectPart::SetupBoundsOffsets() {
  if (!meshRenderer || !meshRenderer->mesh) return;
  const Bounds bounds = meshRenderer->mesh->LocalBounds();
  const Vec3 corners[] = {bounds.min,
                          {bounds.max.x, bounds.max.y, bounds.min.z},
                          {bounds.min.x, bounds.min.y, bounds.max.z},
                          bounds.max};
  Bounds world;
  for (const Vec3& corner : corners) world.Add(object->ToWorld(corner));
  const Vec3 position = object->Position();
  // The offsets are signed: at x 2, with a world reach from 1.5 to 2.75, left is -0.5 and right is
  // 0.75. A new rotation or scale needs another measurement; a plain move does not.
  LeftXOffset = world.min.x - position.x;
  RightXOffset = world.max.x - position.x;
  BackwardZOffset = world.min.z - position.z;
  ForwardZOffset = world.max.z - position.z;
}

}  // namespace toyshelf
