/*
 * Prepares a chunk's pieces for assembly, holds dependent details aside until what they wait for
 * is collected, and turns the model root to suit each piece. `Generate` comes first: it records
 * the home of each dependent detail, which `DetailChanged` and `SetDetailsOnNeededLocation` later
 * read. `DetailChanged` then runs once per completed detail and uses up the `dependentsParts`
 * lists as it goes. The movements of the root are tweens tagged with the chunk, so starting a new
 * pose first cancels the one under way.
 */
#include "level/model/chunk.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

REGISTER_COMPONENT(Chunk);

void DetailInfo::Describe(Fields& fields) {
  fields("detail", detail)("isDependentPart", isDependentPart)("dependentsParts", dependentsParts);
  fields("detailDependentLocation", detailDependentLocation)("isNeedRotate", isNeedRotate);
  fields("rotateSpeed", rotateSpeed);
}

void ChunkStickerInfo::Describe(Fields& fields) {
  fields("firstStickerInfo", firstStickerInfo)("secondStickerInfo", secondStickerInfo);
  fields("isNeedOverrideChunkLocation", isNeedOverrideChunkLocation);
  fields("overridenChunkLocation", overridenChunkLocation);
  fields("isNeedOverrideStickerPackHeight", isNeedOverrideStickerPackHeight);
  fields("overridenStickerPackHeight", overridenStickerPackHeight);
  fields("isNeedOverrideCameraHeight", isNeedOverrideCameraHeight);
  fields("overridenCameraHeight", overridenCameraHeight);
  fields("isNeedOverrideStickerPackScale", isNeedOverrideStickerPackScale);
  fields("overridenStickerPackScale", overridenStickerPackScale);
}

void Chunk::Describe(Fields& fields) {
  BaseChunk::Describe(fields);
  fields("isInstruction", isInstruction)("placeOffset", placeOffset)("placeSize", placeSize);
  fields("isOverridingTrajectoryInfo", isOverridingTrajectoryInfo)("trajectoryInfo",
                                                                   trajectoryInfo);
  fields("boardOffset", boardOffset)("boardSize", boardSize);
  fields("isNeedOverrideObjectPartScale", isNeedOverrideObjectPartScale);
  fields("overridenObjectPartScale", overridenObjectPartScale);
  fields("isNeedOverridePartsDistance", isNeedOverridePartsDistance);
  fields("overridenPartDistance", overridenPartDistance);
  fields("isNeedOverrideCenterRelativePosition", isNeedOverrideCenterRelativePosition);
  fields("overridenRelativePosition", overridenRelativePosition);
  fields("leftRightDragPosition", leftRightDragPosition);
  fields("forwardBackwardPosition", forwardBackwardPosition);
  fields("otherDragPosition", otherDragPosition);
  fields("isNeedOverrideObjectPreview", isNeedOverrideObjectPreview);
  fields("objectPreviewInfo", objectPreviewInfo)("details", details);
  fields("isNeedRotateMainPart", isNeedRotateMainPart)("rotateSpeed", rotateSpeed);
  fields("objectModel", objectModel)("parentObject", parentObject);
  fields("isNeedOverrideChunksForRandomDetails", isNeedOverrideChunksForRandomDetails);
  fields("overridenOtherChunksForPart", overridenOtherChunksForPart);
  fields("isNeedOverrideCameraLocationAfterSorting", isNeedOverrideCameraLocationAfterSorting);
  fields("overridenCameraLocationAfterSorting", overridenCameraLocationAfterSorting);
  fields("isNeedBlueInfoBubble", isNeedBlueInfoBubble)("isStickerAvailable", isStickerAvailable);
  fields("chunkStickerInfo", chunkStickerInfo);
  fields("isOverridingConnectMechanicCameraLocation", isOverridingConnectMechanicCameraLocation);
  fields("connectMechanicCameraOffsetLocation", connectMechanicCameraOffsetLocation);
  fields("doNotRotate", doNotRotate);
}

// The start angles are taken here only if nothing has set them before; the start position follows
// in `OnStart`, so a chunk moved between the two calls still returns to where it was put.
void Chunk::OnCreate() {
  BaseChunk::OnCreate();
  if (!startEulerAngles && parentObject) startEulerAngles = parentObject->EulerAngles();
}

void Chunk::OnStart() {
  if (parentObject) startPosition = parentObject->Position();
}

void Chunk::OnDestroy() { tween::Kill(this); }

// An empty result means there is no override, which leaves zero usable as a real value. The two
// getters below work the same way.
std::optional<float> Chunk::OverridenObjectPartScale() const {
  return isNeedOverrideObjectPartScale ? std::optional(overridenObjectPartScale) : std::nullopt;
}

std::optional<Vec2> Chunk::OverridenPartDistance() const {
  return isNeedOverridePartsDistance ? std::optional(overridenPartDistance) : std::nullopt;
}

std::optional<Vec2> Chunk::OverridenRelativePosition() const {
  return isNeedOverrideCenterRelativePosition ? std::optional(overridenRelativePosition)
                                              : std::nullopt;
}

// The pointer leads into this chunk, so it must not be kept beyond the chunk's life.
const ObjectPreviewInfo* Chunk::GetObjectPreviewInfo() const {
  return isNeedOverrideObjectPreview ? &objectPreviewInfo : nullptr;
}

// Works in two passes. The first brings the pieces of all details under the chunk's own object;
// only then does the second move the dependent details away, so their pieces are no longer
// children of the objects that move.
void Chunk::Generate() {
  collectedDetails.clear();
  detailsInObject.clear();
  normalDetailsLocations.clear();
  for (const DetailInfo& info : details) {
    for (const Ref<ObjectPart>& part : info.detail->Parts()) {
      part->EnableRigidbody(true);
      part->TryCalculateBaseColors();
      part->object->SetParent(object);
    }
    if (info.isNeedRotate) info.detail->StartRotateDetail(info.rotateSpeed);
  }
  for (const DetailInfo& info : details) {
    if (!info.isDependentPart) continue;
    const Ref<SceneObject> detail = info.detail->object;
    // The home has to be read before the next call overwrites it. It is a local pose and is later
    // applied under `parentObject`, so the detail should be a child of that object when `Generate`
    // runs.
    normalDetailsLocations.emplace_back(
        info.detail, Location{detail->LocalPosition(), detail->LocalEulerAngles(), Vec3(0)});
    info.detail->SetDetailOnLocationImmediate(info.detailDependentLocation);
    // Outside the model root the waiting detail does not turn or travel with it.
    detail->SetParent(parentObject->Parent());
  }
}

// Lets two pieces trade slots, within one detail or across two: list position, side, direction,
// drag angle and finished mesh all change hands. If either piece belongs to no detail of this
// chunk, nothing changes.
void Chunk::ChangeParts(Ref<ObjectPart> first, Ref<ObjectPart> second) {
  const auto place =
      [this](const Ref<ObjectPart>& part) -> std::pair<std::vector<Ref<ObjectPart>>*, size_t> {
    for (const DetailInfo& info : details) {
      auto& parts = info.detail->Parts();
      const auto found = std::ranges::find(parts, part);
      if (found != parts.end()) return {&parts, found - parts.begin()};
    }
    return {nullptr, 0};
  };
  // Both slots are looked up before either is written. After the first write `second` would stand
  // in two slots, and a search could find the wrong one.
  const auto [firstList, firstIndex] = place(first);
  const auto [secondList, secondIndex] = place(second);
  if (!firstList || !secondList) return;
  (*firstList)[firstIndex] = second;
  (*secondList)[secondIndex] = first;

  // The values of `first` are kept before its overrides are set; a getter that follows the
  // override would otherwise hand `second` its own values back.
  const SideType firstSide = first->CurrentSideType();
  const Vec3 firstDirection = first->ResultPartDirection();
  const float firstAngle = first->ResultYAngleForDragLevel();
  first->OverridenSideType = second->CurrentSideType();
  first->OverridenPartDirection = second->ResultPartDirection();
  first->OverridenYAngleForDragLevel = second->ResultYAngleForDragLevel();
  second->OverridenSideType = firstSide;
  second->OverridenPartDirection = firstDirection;
  second->OverridenYAngleForDragLevel = firstAngle;
  // What the finished model hides of a piece depends on its slot, which they have swapped.
  std::swap(first->finishedMesh, second->finishedMesh);
}

// Undoes the set-aside of `Generate` without animation. The parent is restored before the pose,
// because the saved home is local to `parentObject`.
void Chunk::SetDetailsOnNeededLocation() {
  for (const DetailInfo& info : details) {
    if (info.isDependentPart) {
      info.detail->object->SetParent(parentObject);
      for (const auto& [detail, home] : normalDetailsLocations) {
        if (detail == info.detail) info.detail->SetDetailOnLocationImmediate(home);
      }
    }
    if (info.isNeedRotate) {
      info.detail->StopRotate();
      info.detail->ForceStopRotate();
    }
  }
}

// Say A is free, B waits for C, and the list runs A, B, C. Completing A calls back. Completing B
// does not, as B still waits. Completing C empties B's list, sends B home and calls back once.
// Details are expected to complete in list order, because an earlier entry with nothing left to
// wait for counts as freed even if it was not collected.
void Chunk::DetailChanged(const AnimationInfo& moveDetailAnimationInfo,
                          const AnimationInfo& finalDetailMoveAnimationInfo, float offset,
                          Ref<Detail> newDetail, Action callback) {
  collectedDetails.push_back(newDetail);
  const auto entry = std::ranges::find(details, newDetail, &DetailInfo::detail);
  const bool isNewDependent = entry != details.end() && entry->isDependentPart;
  if (!isNewDependent) detailsInObject.push_back(newDetail);
  // Entries after the new one are not examined. If B waits for A and follows it, completing A
  // leaves B aside, and B goes home when it is completed itself. A detail that is not in the list
  // has the whole list examined.
  const auto last = entry == details.end() ? details.end() : entry + 1;
  bool isAnyFreed = false;
  for (auto info = details.begin(); info != last; ++info) {
    if (std::ranges::find(detailsInObject, info->detail) != detailsInObject.end()) continue;
    // Erases from the chunk's own `details`, so a wait once met stays met for later calls.
    for (const Ref<Detail>& collected : collectedDetails) {
      const auto found = std::ranges::find(info->dependentsParts, collected);
      if (found != info->dependentsParts.end()) info->dependentsParts.erase(found);
    }
    if (!info->dependentsParts.empty()) continue;
    info->detail->object->SetParent(parentObject);
    for (const auto& [detail, home] : normalDetailsLocations) {
      if (detail == info->detail) {
        info->detail->SetDetailOnLocation(moveDetailAnimationInfo, finalDetailMoveAnimationInfo,
                                          offset, home);
      }
    }
    // Marks the detail as placed, so later calls skip it and do not send it home again.
    detailsInObject.push_back(info->detail);
    isAnyFreed = true;
  }
  // Runs as soon as the moves are started, not when they end. It is left out only when the new
  // detail is dependent and nothing was freed.
  if (isAnyFreed || !isNewDependent) callback();
}

// `endAngles` and `endPosition` are filled in before the tweens begin, so the caller can use the
// target pose at once; `callback` waits for the turn to finish.
void Chunk::RotateMainObjectToObjectPart(Ref<ObjectPart> objectPart, Vec3& endAngles,
                                         Vec3& endPosition,
                                         const AnimationInfo& movePartAnimationInfo,
                                         Action callback) {
  if (!startEulerAngles) currentParentAngles = *(startEulerAngles = parentObject->EulerAngles());
  const float dragAngle = objectPart->ResultYAngleForDragLevel();
  // A drag angle of -1 means that none is set, and the root keeps its starting y. The small
  // tolerance covers float rounding: 45 is used as it is, -1 falls back.
  const float y = std::abs(dragAngle + 1) < 1e-4f ? startEulerAngles->y : dragAngle;
  Vec3 point = otherDragPosition;
  // Each side gets the tilt that presents it and the point to hold the model at. The points are in
  // the chunk's own space and turn into world positions below.
  switch (objectPart->CurrentSideType()) {
    case SideType::Up: endAngles = {0, y, 0}; break;
    case SideType::Left: endAngles = {0, y, -90}, point = leftRightDragPosition; break;
    case SideType::Right: endAngles = {0, y, 90}, point = leftRightDragPosition; break;
    case SideType::Down: endAngles = {-180, y, 0}; break;
    case SideType::Backward: endAngles = {90, y, 0}, point = forwardBackwardPosition; break;
    case SideType::Forward: endAngles = {-90, y, 0}, point = forwardBackwardPosition; break;
    case SideType::None: endAngles = {0, y, 0}; break;
  }
  // A piece of no side leaves the model root where it stands.
  endPosition = objectPart->CurrentSideType() == SideType::None ? parentObject->Position()
                                                                : object->ToWorld(point);
  // Stops the previous move and turn, which would otherwise go on driving the same root towards
  // the old target.
  tween::Kill(this);
  const float duration = movePartAnimationInfo.duration;
  movePartAnimationInfo.Setup(tween::Move(parentObject, endPosition, duration), this);
  // The turn starts from the tracked angles, not from ones read back from the object, since one
  // orientation can be read as several sets of Euler angles. With `doNotRotate` the tween still
  // runs and only the object stays still, so the angles are tracked and the callback arrives as
  // usual.
  movePartAnimationInfo
      .Setup(tween::Value(this, currentParentAngles, endAngles, duration,
                          [this](Vec3 angles) {
                            currentParentAngles = angles;
                            if (!doNotRotate) parentObject->SetEulerAngles(angles);
                          }),
             this)
      .OnComplete(callback);
}

// Needs `OnStart` to have run, because `startPosition` is recorded there. If no start angles were
// ever stored, the root keeps its present ones.
void Chunk::SetOnPositionAndStartRotate(const AnimationInfo& animationInfo) {
  tween::Kill(this);
  const Vec3 angles = startEulerAngles.value_or(parentObject->EulerAngles());
  animationInfo.Setup(tween::Rotate(parentObject, angles, animationInfo.duration), this);
  animationInfo.Setup(tween::Move(parentObject, startPosition, animationInfo.duration), this);
}

// Continues from the angles that `RotateMainObjectToObjectPart` tracks and goes on updating them.
// `doNotRotate` is not consulted here.
void Chunk::RotateMainObjectForSticker(const Location& location,
                                       const AnimationInfo& movePartAnimationInfo) {
  tween::Kill(this);
  const float duration = movePartAnimationInfo.duration;
  movePartAnimationInfo.Setup(tween::Move(parentObject, location.localPosition, duration), this);
  movePartAnimationInfo.Setup(
      tween::Value(this, currentParentAngles, location.localEulerAngles, duration,
                   [this](Vec3 angles) {
                     currentParentAngles = angles;
                     parentObject->SetLocalEulerAngles(angles);
                   }),
      this);
}

// `angle` is -1 when the main part does not rotate or the side has no fixed angle, the same mark
// for no angle that `RotateMainObjectToObjectPart` tests for. In that case no tween starts.
void Chunk::RotateChunk(SideType sideType, float& angle, const AnimationInfo& rotateAnimationInfo) {
  angle = -1;
  const std::optional<float> fixed = FixedSideAngle(sideType);
  if (!isNeedRotateMainPart || !fixed) return;
  angle = *fixed;
  rotateAnimationInfo.Setup(
      tween::Rotate(parentObject, Vec3(0, angle, 0), rotateAnimationInfo.duration), this);
}

// The scale is stored relative to the model root and taken from x alone, so both are treated as
// uniform: a preview at 0.5 over a root at 2 is saved as 0.25. The root's x scale must not be
// zero.
void Chunk::SavePreviewOverridePosition(const SceneObject& transform) {
  isNeedOverrideObjectPreview = true;
  objectPreviewInfo = {transform.EulerAngles(),
                       transform.LocalScale().x / parentObject->LocalScale().x,
                       transform.LocalPosition()};
}

// Stores the detail's present local pose as its waiting place, the one `Generate` moves it to. The
// location's other values stay as they were, and a detail that is not in the list changes nothing.
void Chunk::SaveDetailDependentPosition(Ref<Detail> detail) {
  for (DetailInfo& info : details) {
    if (info.detail != detail) continue;
    info.detailDependentLocation.localPosition = detail->object->LocalPosition();
    info.detailDependentLocation.localEulerAngles = detail->object->LocalEulerAngles();
  }
}

// Only poses the dependent details: unlike `Generate` it records no homes and changes no parents,
// so the waiting poses apply under whatever parent each detail has now.
void Chunk::SetDetailsOnDependencePositions() {
  for (const DetailInfo& info : details) {
    if (info.isDependentPart)
      info.detail->SetDetailOnLocationImmediate(info.detailDependentLocation);
  }
}

}  // namespace toyshelf
