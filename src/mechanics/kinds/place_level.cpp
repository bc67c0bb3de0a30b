/*
 * Tells two kinds of press apart: one on the needed piece sends it to its slot by itself, while
 * one on another piece lets the finger carry it until the release. Placing a piece may turn the
 * detail or the whole chunk, and presses are held off by blockedObjectsCount until that piece
 * lands. The build order advances as soon as the flight is set up, whereas the next hologram, the
 * settling of a finished detail and the final FinishLevel wait for the landing.
 */
#include "mechanics/kinds/place_level.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "level/instruction/piece_picker.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "shell/effects/effect_handler.h"

namespace toyshelf {

REGISTER_COMPONENT(PlaceLevel);

void PlaceLevel::Describe(Fields& fields) {
  SingleChunkLevel::Describe(fields);
  fields("draggedPartAnimationInfo", draggedPartAnimationInfo);
  fields("yOffsetForDraggedPart", yOffsetForDraggedPart);
  fields("rotateAnimationInfo", rotateAnimationInfo)("effectGenerateInfo", effectGenerateInfo);
  fields("specialObjectPartAnimationInfo", specialObjectPartAnimationInfo);
  fields("moveObjectPartAnimationInfo", moveObjectPartAnimationInfo);
  fields("finalMoveObjectPartAnimationInfo", finalMoveObjectPartAnimationInfo);
  fields("partMoveOffset", partMoveOffset);
  fields("moveDetailAnimationInfo", moveDetailAnimationInfo);
  fields("finalMoveDetailAnimationInfo", finalMoveDetailAnimationInfo);
  fields("detailMoveOffset", detailMoveOffset);
}

void PlaceLevel::OnCreate() {
  SingleChunkLevel::OnCreate();
  ObjectPart::OnPartCollected.Subscribe(this, &PlaceLevel::ObjectPart_OnPartCollected);
}

void PlaceLevel::Initialize(std::shared_ptr<BaseLevelInfo> info) {
  SetUpChunk(std::move(info));
  // Placed pieces are put under this parent, so it is taken before the first press can place one.
  partsParentTransform = chunk->ParentObject();
  CreatePattern(NeededPart());
  CreateHologram();
  StartLevel(true, true);
}

void PlaceLevel::ObjectPart_OnPartCollected(Vec3 position) {
  effectGenerateInfo.CreateAndPlayEffect(position);
}

void PlaceLevel::OnUpdate() {
  if (PiecePicker::IsInputIgnored()) return;
  UpdateIdleHint(false);
  if (Input::IsPointerUp()) {
    isMousePressed = false;
    if (draggedPart) draggedPart->EnableRigidbody(true);
    draggedPart = {};
  }
  // A press during a turn is dropped, not queued. isMousePressed then stays false, so holding on
  // does not push pieces either.
  if (Input::IsPointerDown() && blockedObjectsCount == 0) {
    Press();
  } else if (isMousePressed && !draggedPart) {
    Push();
  } else if (isMousePressed && draggedPart) {
    Carry();
  }
}

void PlaceLevel::Press() {
  isMousePressed = true;
  bool isNeeded = false;
  if (const std::optional<Hit> hit =
          PiecePicker::SphereCast(errorObjectPartRadius, objectPartLayerMask)) {
    isNeeded = TryCheckAndChangeOnNeededPart(hit->collider->AttachedRigidbody());
  }
  // The sphere may touch a neighbour first, so the exact ray is tried before the press counts as
  // one on another piece. Just the ray's hit can become the carried piece.
  if (!isNeeded) {
    if (const std::optional<Hit> hit = PiecePicker::Raycast(objectPartLayerMask)) {
      const Ref<Rigidbody> body = hit->collider->AttachedRigidbody();
      if (!TryCheckAndChangeOnNeededPart(body)) {
        if (const Ref<ObjectPart> part = PiecePicker::PartOf(hit)) {
          draggedPart = part;
          draggedPart->DisableRigidbody(false);
        }
      }
    }
  }
  OnTap();
}

void PlaceLevel::Carry() {
  const std::optional<Hit> hit = PiecePicker::Raycast(mouseRaycastMask);
  if (!hit) return;
  // Each frame replaces the last move with one from the piece's present position. When the ray
  // misses, the previous move simply runs on.
  tween::Kill(this);
  const Vec3 to(hit->point.x, hit->point.y + yOffsetForDraggedPart, hit->point.z);
  draggedPartAnimationInfo.Setup(
      tween::Move(draggedPart->object, to, draggedPartAnimationInfo.duration), this);
}

bool PlaceLevel::TryCheckAndChangeOnNeededPart(Ref<Rigidbody> body) {
  if (!body) return false;
  if (!TakeIfNeeded(body->object->Get<ObjectPart>())) return false;
  ObjectPartClicked();
  return true;
}

void PlaceLevel::ObjectPartClicked() {
  if (!isLevelStarted && !isLevelEnded) StartLevel(true, true);
  // The piece comes from the build order, not from the pressed body, so AutoCollectStep can share
  // this path.
  if (!isLevelEnded) SetPartOnNormalPosition(NeededPart());
}

void PlaceLevel::SetPartOnNormalPosition(Ref<ObjectPart> part) {
  if (!part) return;
  if (draggedPart == part) draggedPart = {};
  part->DisableRigidbody(true);
  part->object->SetParent(partsParentTransform);

  // The indexes, the detail and its entry are read before Advance moves on; the landing callback
  // needs those of this piece.
  const int detailIndex = currentNeededDetailIndex;
  const Ref<Detail> detail = details[detailIndex];
  // With 4 parts the last has index 3, and 3 + 1 equals the size.
  const bool isLastPartOfDetail =
      currentNeededPartIndex + 1 == static_cast<int>(detail->Parts().size());
  const bool isLastDetail = detailIndex + 1 == static_cast<int>(details.size());
  const DetailInfo entry = chunk->Details()[detailIndex];

  // The rotate call reports through angle, and -1 left in place means no turn. An angle of 90
  // gives 91 in the test below and counts as a turn.
  float angle = -1;
  // A dependent detail turns on its own; otherwise the whole chunk turns to the side the piece
  // goes on.
  const bool isChunkRotation = !entry.isDependentPart;
  if (entry.isDependentPart) {
    detail->RotateDetail(part->CurrentSideType(), angle, rotateAnimationInfo);
  } else {
    chunk->RotateChunk(part->CurrentSideType(), angle, rotateAnimationInfo);
  }
  const bool isTurning = std::abs(angle + 1) > 1e-3f;
  // Paired with the decrement in landed, which captures isTurning so that both happen or neither
  // does. An unmatched increment would block presses for good.
  if (isTurning) ++blockedObjectsCount;

  const Ref<ObjectPart> oldHologram = SetHologramAside();
  const bool isVeryLast = isLastPartOfDetail && isLastDetail;
  const Action landed{this, [this, oldHologram, entry, detail, isTurning, isLastPartOfDetail,
                             isLastDetail, isVeryLast] {
                        if (oldHologram) Destroy(oldHologram->object);
                        // The order has advanced by the time of landing, so this shows the next
                        // piece's hologram; after the very last piece there is none to show.
                        if (!isVeryLast) CreateHologram();
                        if (entry.isNeedRotate && entry.isDependentPart) detail->ContinueRotate();
                        if (isTurning) --blockedObjectsCount;
                        if (!isLastPartOfDetail) return;
                        float ignored = -1;
                        // A finished detail turns the chunk to the detail's own side before it is
                        // settled; the resulting angle is not needed here.
                        chunk->RotateChunk(detail->GetSideType(), ignored, rotateAnimationInfo);
                        chunk->DetailChanged(moveDetailAnimationInfo, finalMoveDetailAnimationInfo,
                                             detailMoveOffset, detail, {this, [this, isLastDetail] {
                                                                          // The level finishes when the last detail has
                                                                          // settled, later than the EndLevel call made as its
                                                                          // last piece sets off.
                                                                          if (isLastDetail)
                                                                            FinishLevel();
                                                                        }});
                      }};
  detail->SetPartOnLocation(
      isTurning ? specialObjectPartAnimationInfo : moveObjectPartAnimationInfo,
      finalMoveObjectPartAnimationInfo, partMoveOffset, part, landed, angle, isChunkRotation);

  if (Advance()) {
    EndLevel(true, 0, false, true);
    return;
  }
  StopIdleHint();
  // The next pattern appears at once, while its hologram waits for the landing.
  CreatePattern(NeededPart());
}

void PlaceLevel::AutoCollectStep() {
  // Obeys the same block as a press: a step that falls during a turn does nothing.
  if (blockedObjectsCount == 0) ObjectPartClicked();
}

}  // namespace toyshelf
