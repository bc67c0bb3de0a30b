/*
 * Each frame handles a release first, then either a new press or a continued hold. A press lifts
 * the needed piece and remembers where it lay, a hold moves its target by the finger's travel and
 * checks its distance to the hologram, and the release reads the result of the last check to place
 * the piece or send it back. Placing advances the build order at once, but the next pattern and
 * hologram are made when the piece lands. All moves of the held piece share one tween id, so a new
 * move must kill the one before.
 */
#include "mechanics/kinds/drag_level.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "level/instruction/piece_picker.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"

namespace toyshelf {

REGISTER_COMPONENT(DragLevel);

namespace {

constexpr float kReturnDuration = 0.3f;

}  // namespace

void DragLevel::Describe(Fields& fields) {
  SingleChunkLevel::Describe(fields);
  fields("moveChunkForObjectPartAnimationInfo", moveChunkForObjectPartAnimationInfo);
  fields("rightHologramColor", rightHologramColor);
  fields("changeHologramColorAnimationInfo", changeHologramColorAnimationInfo);
  fields("moveAnimationInfo", moveAnimationInfo);
  fields("followObjectPartAnimationInfo", followObjectPartAnimationInfo);
  fields("draggedPartOffset", draggedPartOffset)("dragCoefficients", dragCoefficients);
  fields("placeObjectPartErrorMagnitude", placeObjectPartErrorMagnitude);
  fields("yNeededPartOffset", yNeededPartOffset);
}

void DragLevel::Initialize(std::shared_ptr<BaseLevelInfo> info) {
  SetUpChunk(std::move(info));
  chunk->SetDetailsOnNeededLocation();
  StartLevel(true, true);
  CreateNewNeededPart();
}

void DragLevel::CreateNewNeededPart() {
  const Ref<ObjectPart> needed = NeededPart();
  if (!needed) return;
  CreatePattern(needed);
  Vec3 endAngles;
  Vec3 endPosition;
  chunk->RotateMainObjectToObjectPart(needed, endAngles, endPosition,
                                      moveChunkForObjectPartAnimationInfo, {});
  hologram = {};
  CreateHologram();
}

bool DragLevel::TryCheckAndChangeOnNeededPart(Ref<Rigidbody> body) {
  if (!body) return false;
  const Ref<ObjectPart> part = body->object->Get<ObjectPart>();
  if (!TakeIfNeeded(part)) return false;
  // Stops a return flight still running from an earlier release, which would pull against the
  // finger.
  tween::Kill(draggedPartMoveObjectId);
  // Release flies the piece back here. Location's fields are named local, but they are given
  // Position() and EulerAngles() and are used with the same meaning in Release.
  objectPartLocation = {part->object->Position(), part->object->EulerAngles(),
                        part->object->LocalScale()};
  currentDraggedPart = part;
  part->object->SetEulerAngles(Vec3(0));
  part->DisableRigidbody(true);
  StopIdleHint();
  return true;
}

void DragLevel::OnUpdate() {
  if (PiecePicker::IsInputIgnored()) return;
  // The hologram's place moves while the model turns to it, so the target follows it.
  if (hologram) neededPosition = hologram->object->Position() + Vec3(0, yNeededPartOffset, 0);
  UpdateIdleHint(static_cast<bool>(currentDraggedPart));
  // Handled before the press, so that a release and a press in the same frame end the old drag
  // before a new one starts.
  if (Input::IsPointerUp()) Release();
  if (Input::IsPointerDown()) {
    Press();
  } else if (isMousePressed) {
    Hold();
  }
}

void DragLevel::Release() {
  isMousePressed = false;
  if (isPartOnRightPlace) {
    ChangeNextPart();
  } else if (currentDraggedPart) {
    const Ref<ObjectPart> part = currentDraggedPart;
    tween::Kill(draggedPartMoveObjectId);
    tween::Rotate(part->object, objectPartLocation.localEulerAngles, kReturnDuration)
        .SetId(draggedPartMoveObjectId);
    tween::Move(part->object, objectPartLocation.localPosition, kReturnDuration)
        .SetId(draggedPartMoveObjectId)
        .OnComplete({part, [part] { part->EnableRigidbody(true); }});
    StopIdleHint();
  }
  currentDraggedPart = {};
}

void DragLevel::Press() {
  isMousePressed = true;
  const std::optional<Hit> hit =
      PiecePicker::SphereCast(errorObjectPartRadius, objectPartLayerMask);
  if (!hit) return;
  // The wide sphere forgives a near miss but may meet a neighbour first; the thin ray then gives
  // the piece exactly under the finger a second chance.
  if (!TryCheckAndChangeOnNeededPart(hit->collider->AttachedRigidbody())) {
    if (const std::optional<Hit> ray = PiecePicker::Raycast(objectPartLayerMask)) {
      TryCheckAndChangeOnNeededPart(ray->collider->AttachedRigidbody());
    }
  }
  if (currentDraggedPart) {
    if (const std::optional<Hit> table = PiecePicker::Raycast(mouseRaycastMask)) {
      // The piece moves in a horizontal plane at the needed height, so the y of the
      // two-dimensional offset is applied to world z.
      currentPartPosition = {table->point.x + draggedPartOffset.x, neededPosition.y,
                             table->point.z + draggedPartOffset.y};
      FollowTo(currentPartPosition);
      currentMousePosition = table->point;
    }
  }
  OnTap();
}

void DragLevel::Hold() {
  const std::optional<Hit> hit = PiecePicker::Raycast(mouseRaycastMask);
  if (currentDraggedPart && hit) {
    // Travel is scaled, not copied: a finger moving 0.2 along x with a coefficient of 1.5 moves
    // the target by 0.3. The stored finger point must be renewed each time, or the same travel
    // would be added again.
    currentPartPosition.x += (hit->point.x - currentMousePosition.x) * dragCoefficients.x;
    currentPartPosition.z += (hit->point.z - currentMousePosition.z) * dragCoefficients.y;
    currentPartPosition.y = neededPosition.y;
    currentMousePosition = hit->point;
    FollowTo(currentPartPosition);
  }
  if (currentDraggedPart) {
    // Measured from where the piece is, not from its target, so a piece still trailing behind the
    // finger does not count as close yet.
    const bool isClose = glm::distance(currentDraggedPart->object->Position(), neededPosition) <=
                         placeObjectPartErrorMagnitude;
    // Painting on a change alone keeps the colour tween from starting again every frame.
    if (isClose != isPartOnRightPlace) {
      PaintHologram(isClose ? rightHologramColor : hologramLook.normalHologramColor);
    }
    isPartOnRightPlace = isClose;
  } else if (hit) {
    Push();
  }
}

void DragLevel::FollowTo(Vec3 position) {
  tween::Kill(draggedPartMoveObjectId);
  followObjectPartAnimationInfo.Setup(
      tween::Move(currentDraggedPart->object, position, followObjectPartAnimationInfo.duration),
      draggedPartMoveObjectId);
}

void DragLevel::PaintHologram(Color color) {
  if (!hologram || !hologram->meshRenderer || hologram->meshRenderer->materials.empty()) return;
  // The colour takes over from the hologram's pulse.
  tween::Kill(hologram);
  // Ends an earlier colour change. The new one starts from the material's present colour, so
  // crossing the border halfway through does not make it jump.
  tween::Kill(this);
  const std::shared_ptr<Material> material = hologram->meshRenderer->materials.front();
  const Color from = material->color;
  changeHologramColorAnimationInfo.Setup(
      tween::Value(hologram, 0.0f, 1.0f, changeHologramColorAnimationInfo.duration,
                   [material, from, color](float t) { material->color = Mix(from, color, t); }),
      this);
}

void DragLevel::ChangeNextPart() {
  // Only a held piece can be placed: without one the build order must not move on.
  if (!currentDraggedPart) return;
  tween::Kill(partFollowObjectId);
  tween::Kill(draggedPartMoveObjectId);
  // The detail index belongs to the held piece until Advance below moves it on.
  details[currentNeededDetailIndex]->MovePartOnNormalPosition(
      currentDraggedPart, moveAnimationInfo, {this, &DragLevel::CreateNewNeededPart});
  currentDraggedPart = {};
  hologram = {};
  StopIdleHint();
  // Without this, a next piece pressed and released before any Hold would be placed straight away.
  isPartOnRightPlace = false;
  if (Advance()) {
    chunk->SetOnPositionAndStartRotate(setParentToNormalPositionAnimationInfo);
    FinishLevel();
  }
}

// Places the needed piece without a drag or a distance check.
void DragLevel::AutoCollectStep() {
  const Ref<ObjectPart> needed = NeededPart();
  if (!needed) return;
  currentDraggedPart = needed;
  needed->DisableRigidbody(true);
  ChangeNextPart();
}

}  // namespace toyshelf
