/*
 * Runs a build in which the player taps pieces on a table in the order of the detail's parts.
 * `Initialize` sorts the pieces into groups of similar ones; once the packet opens, each group
 * gets a table cell, the pieces fall out and glide to their cells, and the last to settle opens
 * the table for taps. Each right tap, or each step of the automatic build, goes through
 * `TryChangeNextPart`, which sends the piece to its slot and moves `currentNeededPartIndex` on
 * until the detail is complete. The groups point to lists held elsewhere, so a piece erased from a
 * group leaves that list too.
 */
#include "level/instruction/instruction_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "level/camera/camera_controller.h"
#include "level/instruction/instruction_grid.h"
#include "level/instruction/piece_picker.h"
#include "level/instruction/piece_picture.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "level/unboxing/parts_pack.h"
#include "meta/chests/key.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/helpers/extensions.h"
#include "shell/helpers/repeat_every.h"
#include "shell/input/touch_manager.h"
#include "ui/debug/debug_window.h"

namespace toyshelf {

REGISTER_COMPONENT(InstructionController);

namespace {

void PlaySound(const char* path) {
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->PlaySound(path);
}

/// Where the pose of `location` lands when its position counts from `origin`.
Location Shifted(Location location, Vec3 origin) {
  // `location` is a copy, so the authored pose stays as it was and can be shifted again.
  location.localPosition += origin;
  return location;
}

}  // namespace

void InstructionController::Describe(Fields& fields) {
  BaseController::Describe(fields);
  fields("moveFallenObjectPartToNormalPositionAnimationInfo",
         moveFallenObjectPartToNormalPositionAnimationInfo);
  fields("delayForStartMoveRandomPart", delayForStartMoveRandomPart);
  fields("packetLocation", packetLocation)("openedPacketLocation", openedPacketLocation);
  fields("shakeTime", shakeTime)("shakeSpeed", shakeSpeed)("shakeAmount", shakeAmount);
  fields("instructionObjectScaleCoefficient", instructionObjectScaleCoefficient);
  fields("showHologramAnimationInfo", showHologramAnimationInfo);
  fields("tableDistance", tableDistance)("relativeCenterPosition", relativeCenterPosition);
  fields("yOffsetForTable", yOffsetForTable);
  fields("moveChunkForObjectPartAnimationInfo", moveChunkForObjectPartAnimationInfo);
  fields("defaultEulerAnglesInPatternPart", defaultEulerAnglesInPatternPart);
  fields("durationBetweenAutoCollect", durationBetweenAutoCollect);
  fields("hologramLook", hologramLook);
  fields("setParentToNormalPositionAnimationInfo", setParentToNormalPositionAnimationInfo);
  fields("moveObjectPartAnimationInfo", moveObjectPartAnimationInfo);
  fields("finalMoveObjectPartAnimationInfo", finalMoveObjectPartAnimationInfo);
  fields("partMoveOffset", partMoveOffset)("patternParentTransform", patternParentTransform);
  fields("errorObjectPartRadius", errorObjectPartRadius);
  fields("objectPartLayerMask", objectPartLayerMask)("mouseRaycastMask", mouseRaycastMask);
}

void InstructionController::OnDestroy() {
  // An automatic build holds the input disabled in this controller's name, so a controller that
  // goes away in the middle of one has to release it.
  if (isAutoCollect) TouchManager::EnableInput(this);
  tween::Kill(fallenPartMoveObjectId);
  tween::Kill(autoCollectId);
  tween::Kill(this);
}

Ref<ObjectPart> InstructionController::NeededPart() const {
  // The index returns to 0 after the last piece and would name the first one again, so a collected
  // chunk has to answer with none.
  if (!detail || isChunkCollected) return {};
  const auto& parts = detail->Parts();
  if (currentNeededPartIndex < 0 || currentNeededPartIndex >= static_cast<int>(parts.size())) {
    return {};
  }
  return parts[currentNeededPartIndex];
}

// The result points into `groups` and holds only until that vector changes. A piece that was
// already erased from its list has no group, so callers look the group up before they erase.
ObjectPartByCounts* InstructionController::GroupOf(const Ref<ObjectPart>& part) {
  for (ObjectPartByCounts& group : groups) {
    if (std::ranges::find(*group.objectParts, part) != group.objectParts->end()) return &group;
  }
  return nullptr;
}

// Gives the world scale from before the pieces were resized for the table, or 1 on each axis when
// the piece is in no group.
Vec3 InstructionController::ScaleOfGroupOf(const Ref<ObjectPart>& part) {
  const ObjectPartByCounts* group = GroupOf(part);
  return group ? group->lossyScales : Vec3(1);
}

void InstructionController::OnCreate() {
  DebugWindow::OnAutoCollect.Subscribe(this, &InstructionController::DebugWindow_OnAutoCollect);
}

void InstructionController::Initialize(Ref<Chunk> newChunk, Ref<PartsPack> partsPack) {
  BaseController::Initialize(newChunk, partsPack);
  detail = chunk->Details().at(0).detail;

  // Pieces are drawn at random from a copy, which leaves the detail's own build order alone. The
  // groups are then formed in the drawn order, so the cells on the table do not give away what
  // comes next.
  std::vector<Ref<ObjectPart>> left = detail->Parts();
  std::vector<Ref<ObjectPart>> shuffled;
  Random& random = Random::Shared();
  while (!left.empty()) {
    const auto drawn = static_cast<size_t>(random.Index(left.size()));
    shuffled.push_back(left[drawn]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
  allObjectParts = &chunk->GetObjectModel()->AllObjectParts();

  groups.clear();
  while (!shuffled.empty()) {
    const Ref<ObjectPart> first = shuffled.front();
    ObjectPartByCounts group;
    // Points to the chunk's own list instead of copying it. Pieces of kinds A, A, B, C, C make
    // three groups, so the table needs three cells and not five.
    group.objectParts = &chunk->GetSimilarObjects(first);
    for (const Ref<ObjectPart>& part : *group.objectParts) {
      part->object->SetActive(false);
      std::erase(shuffled, part);
    }
    // Makes the loop end even if the list of similar pieces does not contain `first` itself.
    std::erase(shuffled, first);
    // Taken before `CalculateCorrectPartsPosition` resizes the pieces, since the pattern picture
    // is made from this scale.
    group.lossyScales = first->object->WorldScale();
    groups.push_back(group);
  }
  chunk->SetDetailsOnNeededLocation();

  currentPacket = partsPack;
  isControllerInitialized = false;
  // With no packet there is nothing to wait for: both flags that hold back taps are set at once
  // and the opening step is called directly.
  if (!partsPack) {
    isPartsCreatedOnTable = true;
    isControllerInitialized = true;
    Packet_OnPacketOpened();
    return;
  }
  partsPack->Move(Shifted(packetLocation, object->Position()), {this, [this] { PacketOnPlace(); }});
  partsPack->OnOpened.Subscribe(this, &InstructionController::Packet_OnPacketOpened);
}

// With a packet, this has to run after `Initialize`, which sets `allObjectParts`, and before the
// packet opens, when each group is given its cell.
void InstructionController::SetKey(Template<Key> newKeyPrefab) {
  BaseController::SetKey(std::move(newKeyPrefab));
  // Without a packet the table is laid already, and there is no pour to bring the key.
  if (!currentPacket || allObjectParts->empty()) return;
  const Ref<Key> key = CreateKey(allObjectParts->front()->object->Parent());
  if (!key) return;
  const Ref<ObjectPart> piece = key;
  // The key joins the list that the packet pours from, and also a group of its own below. It needs
  // both: the pour is counted against this list, and a piece without a group is never counted as
  // settled.
  allObjectParts->push_back(piece);
  piece->object->SetActive(false);
  // The group stores only a pointer, so the one-piece list has to be a member that outlives this
  // call.
  keyGroup = {piece};
  ObjectPartByCounts group;
  group.objectParts = &keyGroup;
  group.lossyScales = piece->object->WorldScale();
  groups.push_back(group);
  // Without this the key would always take the last cell.
  Extensions::Shuffle(groups);
}

void InstructionController::Packet_OnPacketOpened() {
  tween::After(1, this, [] { PlaySound(AudioClipPath::packet_opened); });
  // The cells come first, because the pieces that fall later glide to the positions and angles
  // stored here.
  CalculateCorrectPartsPosition();
  CreatePattern(NeededPart(), ScaleOfGroupOf(NeededPart()));
  RotateMainObjectToObjectPart();
  if (!currentPacket) {
    OnPartsCreated(groups);
    PackOpened();
    return;
  }
  // The pieces were laid out only to work out their poses; they stay hidden until the packet pours
  // them.
  for (const Ref<ObjectPart>& part : *allObjectParts) part->object->SetActive(false);
  currentPacket->Rotate(Shifted(openedPacketLocation, object->Position()),
                        {this, &InstructionController::AfterPacketRotated});
}

// Meant to run once for each set of groups: it multiplies the current local scale, so a second run
// would apply the coefficient again. With a scale of 2 and a coefficient of 0.5, each piece of the
// group ends at 1.
void InstructionController::CalculateCorrectPartsPosition() {
  if (groups.empty()) return;
  const Vec2 viewport = chunk->OverridenRelativePosition().value_or(relativeCenterPosition);
  Vec3 centre(0);
  // The chosen viewport point is projected onto the table. When there is no ray or it hits
  // nothing, the grid is centred on the world origin.
  if (const std::optional<Ray> ray = PiecePicker::ViewportRay(viewport)) {
    if (const std::optional<Hit> hit =
            Physics::Raycast(*ray, PiecePicker::kRayLength, mouseRaycastMask)) {
      centre = hit->point;
    }
  }
  const Vec2 spacing = chunk->OverridenPartDistance().value_or(tableDistance);
  // One cell for each group, in the same order, so `cells[i]` belongs to `groups[i]`; similar
  // pieces share a cell.
  const std::vector<Vec3> cells =
      InstructionGrid::Cells(centre, spacing, yOffsetForTable, static_cast<int>(groups.size()));
  const float coefficient =
      chunk->OverridenObjectPartScale().value_or(instructionObjectScaleCoefficient);
  const Ref<Camera> camera = CameraController::Camera();

  for (size_t i = 0; i < groups.size(); ++i) {
    ObjectPartByCounts& group = groups[i];
    if (group.objectParts->empty()) continue;
    const Ref<ObjectPart> first = group.objectParts->front();
    const Ref<SceneObject> piece = first->object;
    piece->SetEulerAngles(defaultEulerAnglesInPatternPart);
    piece->SetLocalScale(piece->LocalScale() * coefficient);
    first->SetPattern(false);
    // The table angles are the picture's angles as the camera sees them.
    if (camera) {
      // The authored angles are applied while the piece hangs under the camera. With authored
      // angles of zero and a camera turned 30 degrees about y, the table angles read below are (0,
      // 30, 0).
      const Ref<SceneObject> parent = piece->Parent();
      const Vec3 angles = piece->EulerAngles();
      piece->SetParent(camera->object);
      piece->SetLocalEulerAngles(angles);
      piece->SetParent(parent);
    }
    const Vec3 tableAngles = piece->EulerAngles();
    const Vec3 scale = piece->LocalScale();
    // The pose is worked out on the first piece only and copied to the whole group, the first one
    // included.
    for (const Ref<ObjectPart>& part : *group.objectParts) {
      part->object->SetPosition(cells[i]);
      part->DisableRigidbody(false);
      part->object->SetEulerAngles(tableAngles);
      part->object->SetLocalScale(scale);
    }
    group.position = cells[i];
    group.eulerAngle = tableAngles;
  }
}

void InstructionController::AfterPacketRotated() {
  // Reset before the pour, as each settled piece adds one and the total is compared with the
  // number of poured pieces.
  fallingPartsCount = 0;
  currentPacket->CreateDetails(*allObjectParts,
                               {this,
                                [this] {
                                  // `OnUpdate` does nothing before this. Taps also wait for
                                  // `isPartsCreatedOnTable`, which the last settled piece sets.
                                  isControllerInitialized = true;
                                  currentPacket->Hide({});
                                }},
                               {this, &InstructionController::PartStartFallen});
}

void InstructionController::PartStartFallen(Ref<ObjectPart> part) {
  const ObjectPartByCounts* group = GroupOf(part);
  if (!group) return;
  // Physics moves the piece for `delayForStartMoveRandomPart`; then the body is switched off, so
  // that it does not work against the tweens that take the piece to its cell.
  part->EnableRigidbody(true);
  const Vec3 position = group->position;
  const Vec3 angles = group->eulerAngle;
  const AnimationInfo& info = moveFallenObjectPartToNormalPositionAnimationInfo;
  // The fall and the glide of all pieces share one id, so `OnDestroy` can stop them with a single
  // kill.
  Sequence(fallenPartMoveObjectId)
      .AppendInterval(delayForStartMoveRandomPart)
      .AppendCallback(
          {this, [this, part, position, angles, &info] {
             part->DisableRigidbody(true);
             info.Setup(tween::Rotate(part->object, angles, info.duration), fallenPartMoveObjectId);
             info.Setup(tween::Move(part->object, position, info.duration), fallenPartMoveObjectId)
                 .OnComplete({this, [this, part] {
                                part->EnableCollider();
                                // Only the last piece to settle gets past this. With 6 pieces,
                                // five return here and the sixth shows the hologram and opens the
                                // table, so these steps happen once for each pour.
                                if (++fallingPartsCount != allObjectParts->size()) {
                                  return;
                                }
                                CreateHologram();
                                OnPartsCreated(groups);
                                isPartsCreatedOnTable = true;
                                PackOpened();
                              }});
           }});
}

void InstructionController::CreateHologram() {
  const Ref<ObjectPart> needed = NeededPart();
  // The check for an existing hologram matters when pieces are tapped faster than they land,
  // because each landing calls this and only the first may make one.
  if (!needed || hologram) return;
  hologram = hologramLook.Show(*detail, needed, &showHologramAnimationInfo);
}

void InstructionController::CreatePattern(Ref<ObjectPart> part, Vec3 scale) {
  PiecePicture::Replace(patternPart, part, patternParentTransform, defaultEulerAnglesInPatternPart,
                        scale);
}

void InstructionController::RotateMainObjectToObjectPart() {
  // Index 0 means that nothing is placed yet or that the build has just finished, and in both
  // cases the chunk is not turned towards a piece.
  if (currentNeededPartIndex == 0) return;
  const Ref<ObjectPart> needed = NeededPart();
  if (!needed) return;
  chunk->RotateMainObjectToObjectPart(needed, currentChunkEndAngles, currentChunkEndPosition,
                                      moveChunkForObjectPartAnimationInfo, {});
}

void InstructionController::OnUpdate() {
  if (!isControllerInitialized || PiecePicker::IsInputIgnored()) return;
  if (Input::IsPointerUp()) currentDraggedPart = {};
  if (Input::IsPointerDown() && isPartsCreatedOnTable && !isChunkCollected) Tap();
}

void InstructionController::Tap() {
  // A tap that hits nothing ends here and does not reach `OnTap`; one that hits something does,
  // whether the piece was right, wrong or no piece at all.
  const std::optional<Hit> hit = PiecePicker::Pick(errorObjectPartRadius, objectPartLayerMask);
  if (!hit) return;
  if (const Ref<ObjectPart> piece = PiecePicker::PartOf(hit)) {
    ObjectPartByCounts* group = GroupOf(piece);
    bool isNeedChange = false;
    // Any piece similar to the needed one counts as right. `isNeedChange` is not used here, as
    // `TryChangeNextPart` asks again.
    const bool isRight = chunk->IsSimilarObjects(piece, NeededPart(), isNeedChange);
    piece->Select();
    // A tapped key leaves its group at once. The group stays in `groups` with an empty list, so
    // the indexes reported for the other groups do not shift.
    if (piece.As<Key>() && group) {
      std::erase(*group->objectParts, piece);
      OnPartsCountChanged(static_cast<int>(group - groups.data()),
                          static_cast<int>(group->objectParts->size()));
    }
    if (isRight) {
      currentDraggedPart = piece;
      piece->DisableRigidbody(true);
      PartTap();
      TryChangeNextPart(piece);
      PlaySound(AudioClipPath::click_right);
    } else {
      PlayWrongObjectAnimation(group);
      PlaySound(AudioClipPath::click_wrong);
    }
  }
  OnTap();
}

// Both a tap and the automatic build end up here. The order counts: the exchange needs the old
// index, the group lookup needs the piece still listed, and the next picture needs the new index.
void InstructionController::TryChangeNextPart(Ref<ObjectPart> piece) {
  if (!isControllerInitialized || isChunkCollected || !piece) return;
  // Stops a shake that may still be running, which would otherwise keep setting the angles of the
  // piece during its flight.
  tween::Kill(piece);
  bool isNeedChange = false;
  // A similar piece may stand in for the one the build order names. The two are exchanged before
  // the index moves on, while `NeededPart` still gives the old one.
  if (chunk->IsSimilarObjects(piece, NeededPart(), isNeedChange) && isNeedChange) {
    chunk->ChangeParts(piece, NeededPart());
  }
  const int count = static_cast<int>(detail->Parts().size());
  const Ref<ObjectPart> oldHologram = hologram;
  // Worked out before the index changes: with 4 parts, the piece at index 3 is the last and asks
  // for no further hologram.
  const bool isNeedNewHologram = currentNeededPartIndex + 1 != count;
  // The landing takes over the old hologram and the member is freed for the next. If pieces 0 and
  // 1 are tapped before either lands, the first landing makes the hologram for piece 2 and the
  // second finds it there and adds none.
  hologram = {};
  piece->DisableRigidbody(true);
  // The landing outlives the mechanic when it is the last piece: it holds the mechanic by
  // reference only.
  const Ref<InstructionController> self = this;
  detail->MovePartWithFinalOnNormalPosition(piece, moveObjectPartAnimationInfo,
                                            finalMoveObjectPartAnimationInfo, partMoveOffset,
                                            [self, oldHologram, isNeedNewHologram] {
                                              if (oldHologram) {
                                                // The pulse is endless, so it is stopped before its
                                                // hologram is destroyed.
                                                tween::Kill(oldHologram);
                                                Destroy(oldHologram->object);
                                              }
                                              if (self && isNeedNewHologram) self->CreateHologram();
                                              PlaySound(AudioClipPath::correct);
                                            },
                                            {this, [this] { RotateMainObjectToObjectPart(); }});

  int groupIndex = -1;
  if (ObjectPartByCounts* group = GroupOf(piece)) {
    groupIndex = static_cast<int>(group - groups.data());
    std::erase(*group->objectParts, piece);
    // The next piece of the same kind, if one is left, shows in the cell.
    if (!group->objectParts->empty()) group->objectParts->front()->object->SetActive(true);
  }
  ++currentNeededPartIndex;
  // With 4 parts, the fourth placed piece brings the index to 4, and the build is over. The index
  // goes back to 0 and stays in range, while `isChunkCollected` keeps `NeededPart` empty.
  if (currentNeededPartIndex == count) {
    currentNeededPartIndex = 0;
    chunk->SetOnPositionAndStartRotate(setParentToNormalPositionAnimationInfo);
    isChunkCollected = true;
    // Built: no piece is wanted any more, also while the stickers go on before the mechanic ends.
    if (patternParentTransform) patternParentTransform->SetActive(false);
    ChunkCollected();
    // The automatic build ends with the last piece and gives back the input it had disabled.
    if (isAutoCollect) {
      tween::Kill(autoCollectId);
      isAutoCollect = false;
      Time::SetScale(1);
      TouchManager::EnableInput(this);
    }
  } else {
    CreatePattern(NeededPart(), ScaleOfGroupOf(NeededPart()));
  }
  // Reported last, when `NeededPart` already gives the next piece. The index was saved earlier
  // because the placed piece is no longer in any group.
  if (groupIndex >= 0) {
    OnPartsCountChanged(groupIndex, static_cast<int>(groups[groupIndex].objectParts->size()));
  }
  currentDraggedPart = {};
}

void InstructionController::PlayWrongObjectAnimation(ObjectPartByCounts* group) {
  // The group of a key that was just tapped is already empty, so there is nothing to shake.
  if (!group || group->objectParts->empty()) return;
  const Ref<ObjectPart> piece = group->objectParts->front();
  // Finishes an earlier shake first, so that the angles read below are those at rest. Otherwise
  // quick wrong taps would take a tilted pose for the rest pose and the piece would drift.
  tween::Complete(piece);
  tween::Kill(piece);
  const Vec3 angles = piece->object->EulerAngles();
  const float speed = shakeSpeed;
  const float amount = shakeAmount;
  // The value runs linearly from 0 to `shakeTime` over `shakeTime`, so `t` is the elapsed time.
  // With a speed of 20 and an amount of 5, the piece is turned by sin(2) * 5, about 4.5 degrees,
  // at t = 0.1. The sine need not end at zero, so completion restores the angles.
  tween::Value(piece, 0.0f, shakeTime, shakeTime,
               [piece, angles, speed, amount](float t) {
                 piece->object->SetEulerAngles(
                     {angles.x, angles.y + std::sin(speed * t) * amount, angles.z});
               })
      .SetEase(Ease::Linear)
      .SetId(piece)
      .OnComplete({piece, [piece, angles] { piece->object->SetEulerAngles(angles); }});
}

void InstructionController::StartAutoCollect(float durationBetweenParts) {
  if (isChunkCollected || !detail) return;
  // A second call replaces the running repetition, so pieces are not placed at two rhythms at
  // once.
  tween::Kill(autoCollectId);
  isAutoCollect = true;
  TouchManager::DisableInput(this);
  RepeatEvery(this, autoCollectId, durationBetweenParts, [this] {
    const Ref<ObjectPart> needed = NeededPart();
    // Returning false ends the repetition, here when no piece is needed and below once the chunk
    // is collected.
    if (!needed) return false;
    currentDraggedPart = needed;
    needed->DisableRigidbody(true);
    TryChangeNextPart(needed);
    return !isChunkCollected;
  });
}

void InstructionController::SetAllInCamera() {
  const Ref<Camera> camera = CameraController::Camera();
  if (!camera) return;
  // Placed pieces have left their groups, so only those still on the table are attached to the
  // camera.
  for (const ObjectPartByCounts& group : groups) {
    for (const Ref<ObjectPart>& part : *group.objectParts) part->object->SetParent(camera->object);
  }
}

}  // namespace toyshelf
