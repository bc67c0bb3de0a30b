/*
 * Runs a level as a loop of rounds: Initialize hides the pieces in a pool, the camera's first
 * arrival fixes the spots, and each round draws the needed piece and some others from the pool
 * onto them. A right tap takes the needed piece out of the round, sends it to the model, advances
 * the build order and deals the next round at once, while the next hologram waits for the landing.
 * Candidates are shown at a changed scale, so their normal scale is kept in candidates and must be
 * restored before a piece is placed or pooled again.
 */
#include "mechanics/kinds/at_flat_level.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "level/camera/camera_controller.h"
#include "level/instruction/piece_picker.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"

namespace toyshelf {

REGISTER_COMPONENT(AtFlatLevel);

void AtFlatLevel::Describe(Fields& fields) {
  SingleChunkLevel::Describe(fields);
  fields("delays", delays)("showPreviewAnimationInfo", showPreviewAnimationInfo);
  fields("backgroundPaneTransform", backgroundPaneTransform);
  fields("distanceForBackgroundPlace", distanceForBackgroundPlace);
  fields("defaultPreviewScaleCoefficient", defaultPreviewScaleCoefficient);
  fields("objectPartZMagnitude", objectPartZMagnitude)("effectGameObject", effectGameObject);
  fields("effectZMagnitude", effectZMagnitude)("effectOffset", effectOffset);
  fields("objectPartRelativePositions", objectPartRelativePositions);
  fields("moveChunkForObjectPartAnimationInfo", moveChunkForObjectPartAnimationInfo);
  fields("moveObjectPartAnimationInfo", moveObjectPartAnimationInfo);
  fields("finalMoveObjectPartAnimationInfo", finalMoveObjectPartAnimationInfo);
  fields("partMoveOffset", partMoveOffset);
}

void AtFlatLevel::OnCreate() {
  SingleChunkLevel::OnCreate();
  CameraController::OnCameraPlaced.Subscribe(this, &AtFlatLevel::CameraController_OnCameraPlaced);
}

void AtFlatLevel::OnDestroy() {
  SingleChunkLevel::OnDestroy();
  // The growth tweens carry this token as their id, not the level itself, so they are ended by it.
  tween::Kill(scalePreviewObjectId);
}

void AtFlatLevel::Initialize(std::shared_ptr<BaseLevelInfo> info) {
  SetUpChunk(std::move(info));
  // The pool starts with every piece of the chunk, hidden; CreateParts draws from it and puts
  // unused candidates back.
  existedObjectParts.clear();
  for (const Ref<Detail>& detail : details) {
    for (const Ref<ObjectPart>& part : detail->Parts()) {
      part->DisableRigidbody(false);
      part->object->SetActive(false);
      existedObjectParts.push_back(part);
    }
  }
  chunk->SetDetailsOnNeededLocation();
}

// An arrival before Initialize has set the chunk is ignored without setting the flag, so a later
// arrival can still start the level.
void AtFlatLevel::CameraController_OnCameraPlaced() {
  // Every later arrival of the camera would stack another row of spots and effects.
  if (isSpotsCreated || !chunk) return;
  isSpotsCreated = true;
  // The spots come first because CreateParts deals no pieces while objectPartPositions is empty.
  CreateSpots();
  currentObjectParts.clear();
  candidates.clear();
  CreateParts();
  StartLevel(true, true);
  // ShowCandidate has just set the needed piece's own scale to zero, so the pattern is given the
  // recorded normal scale.
  const Vec3 scale = NormalScaleOf(NeededPart());
  CreatePattern(NeededPart(), &scale);
  CreateNewNeededPart();
}

void AtFlatLevel::CreateSpots() {
  const Ref<Camera> camera = CameraController::Camera();
  if (!camera || objectPartRelativePositions.empty()) return;
  const Vec2 screen = Screen::Size();
  // The first spot's ray lends its y and z direction to the whole row. Normalised rays towards the
  // screen's edges differ in these components, which would put the spots at uneven heights and
  // depths; with them shared, the offsets from the ray origins differ in x alone.
  const Ray first = camera->ScreenPointToRay(objectPartRelativePositions.front() * screen);
  for (const Vec2& relative : objectPartRelativePositions) {
    // Fractions become pixels here: 0.5 on a screen 1080 wide is 540.
    const Ray ray = camera->ScreenPointToRay(relative * screen);
    const Vec3 direction(ray.direction.x, first.direction.y, first.direction.z);
    objectPartPositions.push_back(ray.origin + direction * objectPartZMagnitude);
    if (!effectGameObject) continue;
    const Ref<SceneObject> effect = Instantiate(effectGameObject, object);
    effect->SetPosition(ray.origin + direction * effectZMagnitude + effectOffset);
    existedEffects.push_back(effect);
  }
  if (backgroundPaneTransform) {
    const Ray bottom = camera->ScreenPointToRay({screen.x / 2, 0});
    backgroundPaneTransform->SetPosition(bottom.At(distanceForBackgroundPlace));
  }
}

// A candidate's current scale may be anywhere between zero and its preview size, so the recorded
// one is preferred. A piece that is not a candidate answers with its own local scale, and a null
// one with 1.
Vec3 AtFlatLevel::NormalScaleOf(const Ref<ObjectPart>& part) const {
  for (const Candidate& candidate : candidates) {
    if (candidate.part == part) return candidate.normalScale;
  }
  return part ? part->object->LocalScale() : Vec3(1);
}

void AtFlatLevel::CreateParts() {
  // Candidates left from the last round go back to the pool at normal scale. The growth is killed
  // first, or it would go on changing the restored scale. The placed piece is absent, since
  // TryChangeNextPart has already erased it.
  for (const Candidate& candidate : candidates) {
    if (!candidate.part) continue;
    tween::Kill(scalePreviewObjectId);
    candidate.part->object->SetActive(false);
    candidate.part->object->SetLocalScale(candidate.normalScale);
    existedObjectParts.push_back(candidate.part);
  }
  candidates.clear();
  currentObjectParts.clear();

  const Ref<ObjectPart> needed = NeededPart();
  if (!needed || objectPartPositions.empty()) return;
  // The needed piece leaves the pool so that it cannot be drawn a second time as one of the
  // others.
  std::erase(existedObjectParts, needed);
  currentObjectParts.push_back(needed);
  Random& random = Random::Shared();
  // One spot is reserved for the needed piece. With 3 spots and 5 pooled pieces 2 others are
  // drawn; with 1 pooled piece just that one is, and the third spot's effect is switched off
  // below.
  const size_t others = std::min(existedObjectParts.size(), objectPartPositions.size() - 1);
  for (size_t i = 0; i < others; ++i) {
    const size_t drawn = static_cast<size_t>(random.Index(existedObjectParts.size()));
    currentObjectParts.push_back(existedObjectParts[drawn]);
    // Erasing each drawn piece keeps the candidates distinct.
    existedObjectParts.erase(existedObjectParts.begin() + static_cast<long>(drawn));
  }
  for (size_t i = 0; i < existedEffects.size(); ++i) {
    existedEffects[i]->SetActive(i < currentObjectParts.size());
  }
  // The needed piece was put in front, so one swap with a random index gives it an equal chance of
  // each occupied spot; index 0 leaves it where it is.
  const size_t swapWith = static_cast<size_t>(random.Index(currentObjectParts.size()));
  std::swap(currentObjectParts.front(), currentObjectParts[swapWith]);
  for (size_t spot = 0; spot < currentObjectParts.size(); ++spot) ShowCandidate(spot);
}

void AtFlatLevel::ShowCandidate(size_t spot) {
  const Ref<ObjectPart> part = currentObjectParts[spot];
  const Ref<SceneObject> piece = part->object;
  piece->SetPosition(objectPartPositions[spot]);
  piece->SetActive(true);
  piece->SetEulerAngles(defaultEulerAnglesInPatternPart);
  // Read before the scale is set to zero below, since this is the value that NormalScaleOf and
  // CreateParts rely on later.
  const Vec3 normal = piece->LocalScale();
  candidates.push_back({part, normal});
  // A negative override means the level's default. With a normal scale of 2 and a coefficient of
  // 0.5 the piece grows to 1.
  const float coefficient = part->overridenPreviewObjectPartCoefficient >= 0
                                ? part->overridenPreviewObjectPartCoefficient
                                : defaultPreviewScaleCoefficient;
  part->DisableRigidbody(true);
  piece->SetLocalScale(Vec3(0));
  AnimationInfo grow = showPreviewAnimationInfo;
  // A spot beyond the end of delays grows without delay.
  grow.delay = spot < delays.size() ? delays[spot] : 0;
  grow.Setup(tween::Scale(piece, normal * coefficient, grow.duration), scalePreviewObjectId)
      .OnComplete({part, [part] { part->EnableCollider(); }});
  part->SetPattern(false);
  // Held up before the camera, far above the desk, its shadow would fall on nothing it stands on.
  part->DisableShadows();
  // Turned as the viewer sees the picture, whatever way the camera looks.
  if (const Ref<Camera> camera = CameraController::Camera()) {
    piece->SetRotation(camera->object->Rotation() * FromEuler(piece->EulerAngles()));
  }
}

void AtFlatLevel::CreateNewNeededPart() {
  const Ref<ObjectPart> needed = NeededPart();
  if (!needed) return;
  Vec3 endAngles;
  Vec3 endPosition;
  chunk->RotateMainObjectToObjectPart(needed, endAngles, endPosition,
                                      moveChunkForObjectPartAnimationInfo, {});
  CreateHologram();
}

void AtFlatLevel::OnUpdate() {
  if (PiecePicker::IsInputIgnored()) return;
  if (Input::IsPointerUp()) {
    isMousePressed = false;
    currentDraggedPart = {};
  }
  if (!Input::IsPointerDown() || !isLevelStarted) return;
  isMousePressed = true;
  const std::optional<Hit> hit =
      PiecePicker::SphereCast(errorObjectPartRadius, objectPartLayerMask);
  if (!hit) return;
  if (const Ref<ObjectPart> part = PiecePicker::PartOf(hit)) {
    bool isNeedChange = false;
    // IsSimilarObjects lets a piece equal to the needed one count as right, so the tap need not
    // hit the very piece in the build order.
    isCurrentPartRight = chunk->IsSimilarObjects(part, NeededPart(), isNeedChange);
    if (isCurrentPartRight) {
      currentDraggedPart = part;
      part->DisableRigidbody(true);
    }
  }
  OnTap();
  if (isCurrentPartRight) TryChangeNextPart();
}

bool AtFlatLevel::TryChangeNextPart() {
  tween::Kill(partFollowObjectId);
  const Ref<ObjectPart> part = currentDraggedPart;
  if (part) tween::Kill(part);
  // Everything below changes the round, so a piece that is refused leaves the candidates and the
  // build order as they were.
  if (!TakeIfNeeded(part)) return false;
  isCurrentPartRight = false;

  // Looked up before the candidate is erased; afterwards NormalScaleOf would return the enlarged
  // or half-grown scale.
  const Vec3 placedScale = NormalScaleOf(part);
  std::erase_if(candidates, [&](const Candidate& each) { return each.part == part; });
  std::erase(currentObjectParts, part);
  tween::Kill(scalePreviewObjectId);
  part->object->SetLocalScale(placedScale);
  part->EnableShadows();

  const Ref<ObjectPart> oldHologram = SetHologramAside();
  // The detail index is read before Advance moves it to the next piece. The old hologram stays
  // until this piece lands, and by then CreateNewNeededPart sees the advanced order.
  details[currentNeededDetailIndex]->MovePartWithFinalOnNormalPosition(
      part, moveObjectPartAnimationInfo, finalMoveObjectPartAnimationInfo, partMoveOffset,
      {this,
       [this, oldHologram] {
         if (oldHologram) Destroy(oldHologram->object);
         CreateNewNeededPart();
       }},
      {});
  // True once the last piece is taken: no new round is dealt, and whatever still stands on the
  // spots is hidden.
  if (Advance()) {
    chunk->SetOnPositionAndStartRotate(setParentToNormalPositionAnimationInfo);
    FinishLevel();
    for (const Candidate& candidate : candidates) candidate.part->object->SetActive(false);
    for (const Ref<SceneObject>& effect : existedEffects) effect->SetActive(false);
    if (backgroundPaneTransform) backgroundPaneTransform->SetActive(false);
  } else {
    CreateParts();
    const Vec3 scale = NormalScaleOf(NeededPart());
    CreatePattern(NeededPart(), &scale);
  }
  currentDraggedPart = {};
  return true;
}

// Takes the same path as a right tap, with the needed piece chosen directly instead of by a cast.
void AtFlatLevel::AutoCollectStep() {
  const Ref<ObjectPart> needed = NeededPart();
  if (!needed) return;
  currentDraggedPart = needed;
  needed->DisableRigidbody(true);
  TryChangeNextPart();
}

}  // namespace toyshelf
