/*
 * Tracks the place in a build order that runs detail by detail and piece by piece, and offers the
 * derived level kinds the steps that act on it. SetUpChunk has to run first, since it fills the
 * chunk and the detail list that the other steps read. TakeIfNeeded then tests a piece against
 * NeededPart, Advance moves the order on and reports the last piece, and FinishLevel closes the
 * level. The hologram, the idle glow and the auto-collect timer all ask the same NeededPart, so
 * they stop having a target once the order runs out.
 */
#include "mechanics/kinds/single_chunk_level.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "level/instruction/piece_picker.h"
#include "level/instruction/piece_picture.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "shell/helpers/repeat_every.h"
#include "ui/debug/debug_window.h"

namespace toyshelf {

void SingleChunkLevel::OnCreate() {
  DebugWindow::OnAutoCollect.Subscribe(this, &SingleChunkLevel::StartAutoCollect);
}

void SingleChunkLevel::Describe(Fields& fields) {
  fields("defaultEulerAnglesInPatternPart", defaultEulerAnglesInPatternPart);
  fields("patternParentTransform", patternParentTransform)("hologramLook", hologramLook);
  fields("setParentToNormalPositionAnimationInfo", setParentToNormalPositionAnimationInfo);
  fields("upColorAnimationInfo", upColorAnimationInfo);
  fields("downColorAnimationInfo", downColorAnimationInfo)("endColor", endColor);
  fields("timeForStartBacklight", timeForStartBacklight);
  fields("overlapObjectsRadius", overlapObjectsRadius);
  fields("errorObjectPartRadius", errorObjectPartRadius);
  fields("addedForceMagnitude", addedForceMagnitude)("addedYForce", addedYForce);
  fields("objectPartLayerMask", objectPartLayerMask)("mouseRaycastMask", mouseRaycastMask);
}

void SingleChunkLevel::OnDestroy() {
  tween::Kill(partFollowObjectId);
  tween::Kill(draggedPartMoveObjectId);
  tween::Kill(this);
  // The time scale is global, so one changed during auto-collect would outlast this level if it
  // were not set back here.
  if (isAutoCollect) Time::SetScale(1);
}

void SingleChunkLevel::SetUpChunk(std::shared_ptr<BaseLevelInfo> info) {
  // The base has to take the info before ExistedChunks is asked for the chunk.
  BaseLevel::Initialize(std::move(info));
  chunk = ExistedChunks().empty() ? Ref<Chunk>() : ExistedChunks().front().As<Chunk>();
  if (!chunk) throw std::logic_error("a single-chunk level needs a chunk of pieces");
  details.clear();
  for (const DetailInfo& entry : chunk->Details()) details.push_back(entry.detail);
  chunk->Generate();
}

Ref<ObjectPart> SingleChunkLevel::NeededPart() const {
  if (IsAllPlaced()) return {};
  const auto& parts = details[currentNeededDetailIndex]->Parts();
  // Covers a detail without pieces, for which index 0 is already past the end.
  if (currentNeededPartIndex >= static_cast<int>(parts.size())) return {};
  return parts[currentNeededPartIndex];
}

bool SingleChunkLevel::TakeIfNeeded(Ref<ObjectPart> part) {
  const Ref<ObjectPart> needed = NeededPart();
  bool isNeedChange = false;
  if (!part || !needed || !chunk->IsSimilarObjects(part, needed, isNeedChange)) return false;
  // After the swap NeededPart returns the piece that was taken, so the caller can go on as if it
  // had been the planned one.
  if (isNeedChange) chunk->ChangeParts(part, needed);
  return true;
}

// Must not be called once every piece is placed, because it indexes the current detail. With
// details of 2 and 1 pieces, the pair of detail and piece index goes from (0,0) to (0,1), (1,0)
// and (2,0), and the third call returns true.
bool SingleChunkLevel::Advance() {
  if (++currentNeededPartIndex ==
      static_cast<int>(details[currentNeededDetailIndex]->Parts().size())) {
    currentNeededPartIndex = 0;
    ++currentNeededDetailIndex;
  }
  return IsAllPlaced();
}

void SingleChunkLevel::FinishLevel() {
  EndLevel(true, 0, false, true);
  ExitLevel(true, true);
  if (isAutoCollect) {
    tween::Kill(partFollowObjectId);
    isAutoCollect = false;
    Time::SetScale(1);
  }
}

void SingleChunkLevel::CreatePattern(Ref<ObjectPart> part, const Vec3* scale) {
  PiecePicture::Replace(patternPart, part, patternParentTransform, defaultEulerAnglesInPatternPart,
                        scale ? std::optional<Vec3>(*scale) : std::nullopt);
}

void SingleChunkLevel::CreateHologram() {
  const Ref<ObjectPart> needed = NeededPart();
  if (hologram || !needed) return;
  hologram = hologramLook.Show(*details[currentNeededDetailIndex], needed);
}

Ref<ObjectPart> SingleChunkLevel::SetHologramAside() {
  const Ref<ObjectPart> old = hologram;
  // An empty member lets CreateHologram show the next piece while the old hologram is still in the
  // scene.
  hologram = {};
  return old;
}

void SingleChunkLevel::Push() {
  const std::optional<Hit> hit = PiecePicker::Raycast(mouseRaycastMask);
  if (!hit) return;
  PiecePicker::PushAway(hit->point, overlapObjectsRadius, objectPartLayerMask, addedForceMagnitude,
                        addedYForce);
}

void SingleChunkLevel::UpdateIdleHint(bool isWaiting) {
  if (!isLevelStarted || isLevelEnded || isWaiting) return;
  notActiveTime += Time::Delta();
  const Ref<ObjectPart> needed = NeededPart();
  // The glow starts once per idle spell: currentBacklightObjectPart stays set until StopIdleHint
  // clears it together with the time.
  if (notActiveTime < timeForStartBacklight || currentBacklightObjectPart || !needed) return;
  currentBacklightObjectPart = needed;
  needed->StartBacklightAnimation(upColorAnimationInfo, downColorAnimationInfo, endColor);
}

void SingleChunkLevel::StopIdleHint() {
  if (currentBacklightObjectPart) {
    currentBacklightObjectPart->StopBacklightAnimation(upColorAnimationInfo);
  }
  currentBacklightObjectPart = {};
  notActiveTime = 0;
}

void SingleChunkLevel::StartAutoCollect(float delay) {
  if (IsAllPlaced()) return;
  // A repeated request replaces the running timer; two timers side by side would both place
  // pieces.
  tween::Kill(partFollowObjectId);
  isAutoCollect = true;
  RepeatEvery(this, partFollowObjectId, delay, [this] {
    if (!NeededPart()) return false;
    AutoCollectStep();
    return static_cast<bool>(NeededPart());
  });
}

}  // namespace toyshelf
