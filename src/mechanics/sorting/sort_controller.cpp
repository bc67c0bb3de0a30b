/*
 * Runs a mechanic in two phases over the first detail of a chunk: loose pieces are dragged into
 * boxes of interchangeable ones, then the boxes are tapped in build order to assemble the detail.
 * Initialize forms groups and boxes; the opened packet leads through RandomPartsBox_OnOpened and
 * AfterPacketRotated to the pouring, after which input is accepted. Full boxes report to
 * BoxForParts_OnHide, which refills their slots and finally sets isAllSorted. From then on presses
 * lead to TryChangeNextPart, until the last piece lands and ChunkCollected ends the mechanic.
 * Groups and boxes share the chunk's piece lists.
 */
#include "mechanics/sorting/sort_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "level/instruction/piece_picker.h"
#include "level/instruction/piece_picture.h"
#include "level/level/level.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "level/unboxing/parts_pack.h"
#include "mechanics/sorting/box_for_parts.h"
#include "mechanics/sorting/local_collider.h"
#include "meta/chests/key.h"
#include "shell/helpers/extensions.h"
#include "ui/debug/debug_window.h"

namespace toyshelf {

REGISTER_COMPONENT(SortController);

void SortController::Describe(Fields& fields) {
  BaseController::Describe(fields);
  fields("minMaxZDragBorder", minMaxZDragBorder)("minMaxXDragBorder", minMaxXDragBorder);
  fields("maxYPositionForCheck", maxYPositionForCheck);
  fields("yPositionForTransformPart", yPositionForTransformPart);
  fields("sortObjectScaleCoefficient", sortObjectScaleCoefficient);
  fields("showHologramAnimationInfo", showHologramAnimationInfo);
  fields("moveChunkForObjectPartAnimationInfo", moveChunkForObjectPartAnimationInfo);
  fields("defaultEulerAnglesInPatternPart", defaultEulerAnglesInPatternPart);
  fields("hologramLook", hologramLook);
  fields("setParentToNormalPositionAnimationInfo", setParentToNormalPositionAnimationInfo);
  fields("moveObjectPartAnimationInfo", moveObjectPartAnimationInfo);
  fields("finalMoveObjectPartAnimationInfo", finalMoveObjectPartAnimationInfo);
  fields("partMoveOffset", partMoveOffset)("patternParentTransform", patternParentTransform);
  fields("errorObjectPartRadius", errorObjectPartRadius);
  fields("objectPartLayerMask", objectPartLayerMask)("dragRaycastMask", dragRaycastMask);
  fields("centerInstructionPosition", centerInstructionPosition);
  fields("otherChunksForPart", otherChunksForPart);
  fields("otherObjectPartsCount", otherObjectPartsCount);
  fields("draggedPartAnimationInfo", draggedPartAnimationInfo)("dragSensor", carrier.sensor);
  fields("yOffsetForDraggedPart", carrier.yOffset);
  fields("yOffsetForFlyFromBox", yOffsetForFlyFromBox);
  fields("boxForPartsPrefab", boxForPartsPrefab);
  fields("delayToShowFirstBoxes", delayToShowFirstBoxes);
  fields("delayBetweenShowBoxes", delayBetweenShowBoxes)("boxesTransform", boxesTransform);
  fields("distanceBetweenBoxes", distanceBetweenBoxes)("boxCountInRow", boxCountInRow);
  fields("checkBoxRadius", checkBoxRadius);
  fields("distanceFromUsualBoxPositionToCenter", distanceFromUsualBoxPositionToCenter);
  fields("boxLayer", boxLayer)("boxesCapLocalCollider", boxesCapLocalCollider);
  fields("objectPartRotationAnimationInfo", objectPartRotationAnimationInfo);
  fields("moveUpAnimationInfo", moveUpAnimationInfo);
  fields("moveOutOtherPartsAnimationInfo", moveOutOtherPartsAnimationInfo);
  fields("deltaYToMoveOutRandomParts", deltaYToMoveOutRandomParts);
  fields("addedForceToWrongPars", addedForceToWrongPars);
  fields("timeToMoveToSortingBoxCenter", timeToMoveToSortingBoxCenter);
}

void SortController::OnCreate() {
  DebugWindow::OnAutoCollect.Subscribe(this, &SortController::StartAutoCollect);
  if (boxesCapLocalCollider) {
    boxesCapLocalCollider->OnEnterCollision.Subscribe(
        this, &SortController::BoxesCapLocalCollider_OnEnterCollision);
  }
}

void SortController::OnDestroy() {
  if (isAutoCollect) Time::SetScale(1);
  // These tweens run under ids of their own, so killing by this controller alone would not reach
  // them.
  for (const Token* id : {&rotateObjectId, &draggedObjectId, &moveUpObjectId, &showBoxesObjectId,
                          &partFollowObjectId}) {
    tween::Kill(*id);
  }
  tween::Kill(this);
}

// Grows the grid by a row and a column in turn until it holds the count, so it stays square or one
// column wider than high. For 5 it goes through 1x1, 1x2 and 2x2 to 2 rows and 3 columns. A count
// of zero still gives 1x1.
std::pair<int, int> SortController::GridSize(int count) {
  int rows = 0;
  int columns = 1;
  do {
    if (columns == rows) {
      ++columns;
    } else {
      ++rows;
    }
  } while (rows * columns < count);
  return {rows, columns};
}

Ref<ObjectPart> SortController::NeededPart() const {
  if (!detail || currentNeededPartIndex >= static_cast<int>(detail->Parts().size())) return {};
  return detail->Parts()[currentNeededPartIndex];
}

Ref<BoxForParts> SortController::BoxAt(int index) const {
  for (const Ref<BoxForParts>& box : currentBoxesForParts) {
    // A box that is still sliding in counts as hidden and is not returned, since its flag drops
    // only at the end of the move.
    if (box && box->IsShown() && !box->IsHidded() && box->Index() == index) return box;
  }
  return {};
}

// The result points into the groups vector and is valid only while that vector is unchanged. A
// piece already placed belongs to no group, because TryChangeNextPart erases it, and gives null.
ObjectPartByCounts* SortController::GroupOf(const Ref<ObjectPart>& part) {
  for (ObjectPartByCounts& group : groups) {
    if (std::ranges::find(*group.objectParts, part) != group.objectParts->end()) return &group;
  }
  return nullptr;
}

void SortController::Initialize(Ref<Chunk> newChunk, Ref<PartsPack> partsPack) {
  BaseController::Initialize(newChunk, partsPack);
  // Keeps input closed until the pieces of this chunk have been poured out.
  isControllerInitialized = false;
  detail = chunk->Details().front().detail;
  level = object->GetInParents<Level>();
  allObjectParts = chunk->GetObjectModel()->AllObjectParts();
  // The order of these steps is binding: FormGroups records the original scales,
  // CalculateCorrectPartsScale overwrites them on the pieces, and CreateBoxes hands each box a
  // copy of the finished group.
  FormGroups();
  chunk->SetDetailsOnNeededLocation();
  randomPartsBox = partsPack;
  if (randomPartsBox) {
    randomPartsBox->Move({}, {this, [this] { PacketOnPlace(); }});
    randomPartsBox->OnOpened.Subscribe(this, &SortController::RandomPartsBox_OnOpened);
  }
  detail->AddOffsetToPartsLocation(kForward);
  CalculateCorrectPartsScale();
  CreateBoxes();
  // Without a packet nothing would raise OnOpened, so the step is taken directly.
  if (!randomPartsBox) RandomPartsBox_OnOpened();
}

void SortController::FormGroups() {
  std::vector<Ref<ObjectPart>> remaining = detail->Parts();
  // Shuffling decides the order of the groups, and with it the order in which the boxes enter the
  // row, independently of the build order.
  Extensions::Shuffle(remaining);
  groups.clear();
  while (!remaining.empty()) {
    const Ref<ObjectPart> first = remaining.front();
    ObjectPartByCounts group;
    // Points at the chunk's own list instead of a copy, which is how later erasures reach the
    // boxes. The list has to contain the first piece itself, because erasing its members from the
    // remaining ones is what ends the loop.
    group.objectParts = &chunk->GetSimilarObjects(first);
    group.startScale = first->object->LocalScale();
    for (const Ref<ObjectPart>& part : *group.objectParts) {
      part->object->SetActive(false);
      std::erase(remaining, part);
    }
    groups.push_back(group);
  }
}

// Works out the scale on the first piece of each group and gives the same to the others. It
// multiplies in place, so it must run once per chunk: 0.5 with a coefficient of 0.8 becomes 0.4,
// and a second run would make it 0.32.
void SortController::CalculateCorrectPartsScale() {
  const std::optional<float> overriden = chunk->OverridenObjectPartScale();
  for (ObjectPartByCounts& group : groups) {
    const Ref<ObjectPart> first = group.objectParts->front();
    const Ref<SceneObject> piece = first->object;
    piece->SetLocalScale(piece->LocalScale() * overriden.value_or(sortObjectScaleCoefficient));
    first->SetPattern(false);
    piece->SetActive(false);
    if (first->isNeedOverrideScaleForSorting) {
      // This replaces the product above instead of multiplying it, and sets the same value on all
      // three axes.
      piece->SetLocalScale(Vec3(first->overridenScaleCoefficientForSorting));
    }
    const Vec3 scale = piece->LocalScale();
    for (const Ref<ObjectPart>& part : *group.objectParts) part->object->SetLocalScale(scale);
    group.lossyScales = scale;
  }
}

void SortController::CreateBoxes() {
  boxesForPartsPosition.clear();
  for (int i = 0; i < boxCountInRow; ++i) {
    // Centres the row on zero. Three boxes at a distance of 2 stand at -2, 0 and 2; four stand at
    // -3, -1, 1 and 3.
    const float x = -distanceBetweenBoxes * static_cast<float>(boxCountInRow - 1) / 2 +
                    distanceBetweenBoxes * static_cast<float>(i);
    boxesForPartsPosition.emplace_back(x, 0, 0);
  }
  // Each group gets its box now, even when there are more groups than slots; the surplus waits
  // until ShowBoxForParts gives it a freed slot.
  for (const ObjectPartByCounts& group : groups) {
    const Ref<BoxForParts> box = Instantiate(boxForPartsPrefab, boxesTransform);
    box->Setup(group, chunk->isNeedBlueInfoBubble);
    box->OnHide.Subscribe(this, &SortController::BoxForParts_OnHide);
    currentBoxesForParts.push_back(box);
  }
}

void SortController::RandomPartsBox_OnOpened() {
  // The opening may be handled once only, as a second pass would create the extra pieces and pour
  // everything again.
  if (randomPartsBox) randomPartsBox->OnOpened.Unsubscribe(this);
  CreatePattern(NeededPart());
  for (const Ref<ObjectPart>& part : allObjectParts) part->object->SetActive(false);
  tween::After(TIME_FOR_CHECK_PARTS_POSITION, this, [this] { CheckNeededPartPosition(); });
  chunk->RotateMainObjectToObjectPart(NeededPart(), currentChunkEndAngles, currentChunkEndPosition,
                                      moveChunkForObjectPartAnimationInfo, {});
  if (randomPartsBox) {
    randomPartsBox->Rotate({}, {this, &SortController::AfterPacketRotated});
  } else {
    AfterPacketRotated();
  }
}

// Brings the needed piece back if it has left the drag borders or lies no higher than
// maxYPositionForCheck, since the player could not go on without it. It is put midway between the
// borders at yPositionForTransformPart. A piece that is already sorted stays in its box.
void SortController::CheckNeededPartPosition() {
  const Ref<ObjectPart> needed = NeededPart();
  if (!needed || needed->isSorted) return;
  const Vec3 at = needed->object->Position();
  if (minMaxXDragBorder.IsContain(at.x) && minMaxZDragBorder.IsContain(at.z) &&
      at.y > maxYPositionForCheck) {
    return;
  }
  needed->object->SetPosition({minMaxXDragBorder.ValueBetween(0.5f), yPositionForTransformPart,
                               minMaxZDragBorder.ValueBetween(0.5f)});
}

void SortController::CreateOtherParts() {
  std::vector<Template<Chunk>> sources = chunk->isNeedOverrideChunksForRandomDetails
                                             ? chunk->overridenOtherChunksForPart
                                             : otherChunksForPart;
  // Extra pieces from the model being built would look like needed ones yet belong to no box, so
  // its own chunk is struck from the sources.
  if (level) std::erase(sources, level->CurrentChunkPrefab());
  struct Entry {
    Ref<ObjectPart> part;
    Vec3 scale;
  };
  std::vector<Entry> entries;
  for (const Template<Chunk>& source : sources) {
    if (!source || source->details.empty() || !source->details.front().detail) continue;
    const Detail& sourceDetail = *source->details.front().detail;
    for (const Ref<ObjectPart>& part : sourceDetail.parts) {
      // The copy will hang under a different parent, so the scale of its source detail is noted
      // here to be applied to the copy itself.
      entries.push_back({part, sourceDetail.object->LocalScale()});
    }
  }
  Extensions::Shuffle(entries);
  const Ref<SceneObject> parent =
      allObjectParts.empty() ? object : allObjectParts.front()->object->Parent();
  // With 12 candidates and a wanted count of 8, eight are made; with 5 candidates, five. No
  // candidate is used twice.
  const size_t count = std::min(entries.size(), static_cast<size_t>(otherObjectPartsCount));
  for (size_t i = 0; i < count; ++i) {
    const Ref<ObjectPart> copy = Instantiate(entries[i].part, parent);
    copy->object->SetLocalScale(entries[i].scale * entries[i].part->scaleCoefficientForPlaceLevel);
    copy->object->SetActive(false);
    otherObjectParts.push_back(copy);
  }
}

void SortController::AfterPacketRotated() {
  CreateOtherParts();
  // The key joins the extra pieces: it is poured with them and, if it is still there when sorting
  // ends, moved out and destroyed with them.
  if (const Ref<Key> key = CreateKey(allObjectParts.front()->object->Parent())) {
    otherObjectParts.push_back(key);
  }
  std::vector<Ref<ObjectPart>> poured = allObjectParts;
  poured.insert(poured.end(), otherObjectParts.begin(), otherObjectParts.end());
  const Action poured_out{
      this, [this] {
        // OnUpdate returns early until this flag is set, so pieces cannot be grabbed while they
        // are being poured.
        isControllerInitialized = true;
        PackOpened();
        const Action hidden{
            this, [this] {
              for (int i = 0; i < boxCountInRow; ++i) {
                // Fills the slots one after another. With a first delay of 1 and a step of 0.2,
                // slots 0, 1 and 2 are filled after 1, 1.2 and 1.4 seconds.
                tween::After(delayToShowFirstBoxes + delayBetweenShowBoxes * static_cast<float>(i),
                             {this, [this, i] { ShowBoxForParts(i); }})
                    .SetId(showBoxesObjectId);
              }
            }};
        if (randomPartsBox) {
          randomPartsBox->Hide(hidden);
        } else {
          hidden();
        }
      }};
  const Callback<Ref<ObjectPart>> falling{
      this, [](Ref<ObjectPart> part) { part->EnableRigidbody(true); }};
  if (randomPartsBox) {
    randomPartsBox->CreateDetails(poured, poured_out, falling);
    return;
  }
  // Without a packet the pieces are switched on and fall from where they stand, and the same
  // follow-up runs at once.
  for (const Ref<ObjectPart>& part : poured) {
    part->object->SetActive(true);
    part->EnableRigidbody(true);
  }
  poured_out();
}

void SortController::ShowBoxForParts(int slot) {
  if (slot < 0 || slot >= static_cast<int>(boxesForPartsPosition.size())) return;
  // Takes the first box that has not yet been shown. With five boxes and three slots, boxes 0 to 2
  // start in the row, and whichever slot is freed first goes to box 3.
  for (const Ref<BoxForParts>& box : currentBoxesForParts) {
    if (box->IsAllSorted() || box->IsShown()) continue;
    box->MoveToSort(slot, boxesForPartsPosition[static_cast<size_t>(slot)]);
    return;
  }
}

void SortController::OnUpdate() {
  if (!isControllerInitialized || PiecePicker::IsInputIgnored()) return;
  // A release is handled before a press, so that when both come in one frame the old piece is let
  // go before a new one is taken.
  if (Input::IsPointerUp()) Release();
  if (Input::IsPointerDown()) {
    Press();
  } else if (isMousePressed && currentDraggedPart && !isAllSorted) {
    Drag();
  }
}

void SortController::Release() {
  isMousePressed = false;
  tween::Kill(rotateObjectId);
  tween::Kill(draggedObjectId);
  if (currentDraggedPart) {
    const Ref<ObjectPart> part = currentDraggedPart;
    PartRelease();
    // The check has to come before the body is switched on, because it sets the cap that decides
    // whether the piece drops into a box or bounces off.
    CheckBoxForSorting(part);
    // Removes any speed left from the carrying, so that the piece falls instead of being thrown.
    if (part->rigidbody) part->rigidbody->SetVelocity(Vec3(0));
    part->EnableRigidbody(true);
  }
  currentDraggedPart = {};
  carrier.Reset();
}

void SortController::Press() {
  isMousePressed = true;
  PartTap();
  // In the build phase a press picks a box, not a piece. The first piece left in the box stands
  // for its whole group, since the pieces are interchangeable; a box with none left is ignored.
  if (isAllSorted) {
    const std::optional<Hit> hit = PiecePicker::SphereCast(errorObjectPartRadius, boxLayer);
    if (!hit) return;
    const Ref<BoxForParts> box = hit->collider->object->GetInParents<BoxForParts>();
    const Ref<ObjectPart> inBox = box ? box->NeededObjectPart() : Ref<ObjectPart>();
    if (!inBox) return;
    bool isNeedChange = false;
    if (!chunk->IsSimilarObjects(inBox, NeededPart(), isNeedChange)) {
      box->PlayWrongAnimation();
      return;
    }
    currentDraggedPart = inBox;
    inBox->DisableRigidbody(false);
    TryChangeNextPart();
    return;
  }
  const Ref<ObjectPart> part =
      PiecePicker::PartOf(PiecePicker::SphereCast(errorObjectPartRadius, objectPartLayerMask));
  // A key is selected by the press itself and does not become the dragged piece, so the release
  // does not look for a box for it.
  if (const Ref<Key> key = part.As<Key>()) {
    key->Select();
    return;
  }
  // A sorted piece cannot be lifted out again; the box has already counted it and does not count
  // down.
  if (!part || part->isSorted) return;
  currentDraggedPart = part;
  part->DisableRigidbody(false);
  PieceCarrier::TurnToPicture(*part, defaultEulerAnglesInPatternPart,
                              objectPartRotationAnimationInfo, rotateObjectId, false);
}

void SortController::Drag() {
  const std::optional<Hit> hit = PiecePicker::Raycast(dragRaycastMask);
  // When the ray hits nothing the piece gets no new target this frame but stays the dragged one.
  if (!hit) return;
  carrier.Follow(*currentDraggedPart, hit->point, minMaxXDragBorder, minMaxZDragBorder,
                 draggedPartAnimationInfo, draggedObjectId);
}

// Decides what a dropped piece does. Several boxes can lie within checkBoxRadius, and the one
// whose collider object is nearest wins: of two at distances 0.6 and 0.4 the second is taken. The
// outcome is left in the state of the cap and in collisionBoxIndex for the cap's collision
// handler.
void SortController::CheckBoxForSorting(const Ref<ObjectPart>& part) {
  const Vec3 at = part->object->Position();
  Ref<BoxForParts> nearest;
  float nearestDistance = 1000;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(at, checkBoxRadius, boxLayer)) {
    const Ref<BoxForParts> box = collider->object->GetInParents<BoxForParts>();
    const float distance = glm::distance(at, collider->object->Position());
    if (box && distance < nearestDistance) {
      nearestDistance = distance;
      nearest = box;
    }
  }
  if (!nearest) {
    if (boxesCapLocalCollider) boxesCapLocalCollider->Enable();
    // With no box under the piece, a bounce off the cap pushes the piece but shakes no box.
    collisionBoxIndex = -1;
    return;
  }
  const auto found = std::ranges::find(currentBoxesForParts, nearest);
  collisionBoxIndex = static_cast<int>(found - currentBoxesForParts.begin());
  // For a wrong piece the index stored above stays set, so that the box shakes when the piece
  // strikes the cap, not at the moment of release.
  if (!nearest->IsObjectPertain(part)) {
    if (boxesCapLocalCollider) boxesCapLocalCollider->Enable();
    return;
  }
  part->SetSorted(nearest->object);
  nearest->AddNewObject();
  // The cap has to be off for a matching piece, which it would otherwise stop above the box.
  if (boxesCapLocalCollider) boxesCapLocalCollider->Disable();
  tween::MoveX(part->object, nearest->object->Position().x, timeToMoveToSortingBoxCenter)
      .SetId(this);
}

void SortController::BoxesCapLocalCollider_OnEnterCollision(const Collision& collision) {
  // The upper bound covers a box that was not found in the list, for which CheckBoxForSorting
  // stores the size of the list.
  if (collisionBoxIndex != -1 &&
      collisionBoxIndex < static_cast<int>(currentBoxesForParts.size())) {
    if (const Ref<BoxForParts> box = currentBoxesForParts[static_cast<size_t>(collisionBoxIndex)]) {
      box->PlayWrongAnimation();
    }
  }
  // Cleared after the first contact, so that further bounces of the same drop do not shake the box
  // again.
  collisionBoxIndex = -1;
  if (!collision.other) return;
  if (const Ref<Rigidbody> body = collision.other->object->GetInParents<Rigidbody>()) {
    body->AddForce(addedForceToWrongPars);
  }
}

void SortController::BoxForParts_OnHide(int index) {
  ShowBoxForParts(index);
  const bool isAllFull = std::ranges::all_of(
      currentBoxesForParts, [](const Ref<BoxForParts>& box) { return box->IsAllSorted(); });
  // The boxes can all be full while some are still sliding away, so this may hold on several calls
  // in a row; the flag keeps CompleteSorting to a single run.
  if (isAllFull && !isAllSorted) CompleteSorting();
  const bool isAllHidden = std::ranges::all_of(
      currentBoxesForParts, [](const Ref<BoxForParts>& box) { return box->IsHidded(); });
  if (isAllHidden) CreateBoxPattern();
}

void SortController::CompleteSorting() {
  isAllSorted = true;
  OnAllSorted(moveOutOtherPartsAnimationInfo, deltaYToMoveOutRandomParts);
  for (const Ref<ObjectPart>& part : otherObjectParts) {
    if (!part) continue;
    // The body is switched off so that physics does not work against the tween.
    part->DisableRigidbody(true);
    const Ref<SceneObject> piece = part->object;
    moveOutOtherPartsAnimationInfo
        .Setup(tween::MoveX(piece, piece->Position().x + deltaYToMoveOutRandomParts,
                            moveOutOtherPartsAnimationInfo.duration),
               this)
        .OnComplete({piece, [piece] { Destroy(piece); }});
  }
  otherObjectParts.clear();
  // The first hologram is created here and not earlier, so none is shown during sorting.
  CreateHologram();
}

void SortController::CreateBoxPattern() {
  const int count = static_cast<int>(currentBoxesForParts.size());
  if (count == 0) return;
  // Lays the boxes out row by row, centred on centerInstructionPosition in x. Five boxes of width
  // 2 make 2 rows of 3 columns: x is the centre plus -2, 0 or 2, and z is the distance to the
  // centre plus 1 or minus 1. Box 4 comes to column 1, row 1.
  const auto [rows, columns] = GridSize(count);
  const float cell = boxForPartsPrefab ? boxForPartsPrefab->Width() : 1;
  const float y = currentBoxesForParts.front()->object->LocalPosition().y;
  for (int k = 0; k < count; ++k) {
    const int column = k % columns;
    const int row = k / columns;
    const Vec3 at(centerInstructionPosition.x - cell * static_cast<float>(columns - 1) / 2 +
                      cell * static_cast<float>(column),
                  y,
                  cell * static_cast<float>(rows - 1) / 2 + distanceFromUsualBoxPositionToCenter -
                      cell * static_cast<float>(row));
    currentBoxesForParts[static_cast<size_t>(k)]->MoveToCenter(
        k, delayBetweenShowBoxes * static_cast<float>(k), at);
  }
}

// Places currentDraggedPart if it may stand in for the needed piece. The bookkeeping is finished
// at once, while the flight, the next hologram and the end of the mechanic follow in callbacks, so
// the next tap is already judged against the next piece.
void SortController::TryChangeNextPart() {
  tween::Kill(partFollowObjectId);
  const Ref<ObjectPart> piece = currentDraggedPart;
  if (!piece) return;
  // Tweens still running on the piece would pull it away from the flight started below.
  tween::Kill(piece);
  const Ref<ObjectPart> needed = NeededPart();
  bool isNeedChange = false;
  if (!needed || !chunk->IsSimilarObjects(piece, needed, isNeedChange)) return;
  // After the swap the needed position holds the tapped piece, so the calls of NeededPart below
  // mean that piece until the index moves on.
  if (isNeedChange) chunk->ChangeParts(piece, needed);

  const Ref<ObjectPart> oldHologram = hologram;
  // The old hologram stays in the scene until the piece has landed. Emptying the member is what
  // lets CreateHologram make the next one, as it does nothing while one is set.
  hologram = {};
  piece->DisableRigidbody(true);
  ObjectPartByCounts* group = GroupOf(NeededPart());
  // The box reads the same list, so its next tap offers the following piece of the group.
  if (group) std::erase(*group->objectParts, NeededPart());
  ++currentNeededPartIndex;
  // Stored and captured by value, because further taps can move the index on before this piece
  // lands.
  const bool isComplete = currentNeededPartIndex == static_cast<int>(detail->Parts().size());
  if (!isComplete) CreatePattern(NeededPart());

  const Vec3 at = piece->object->Position();
  const Ref<Detail> target = detail;
  // The flight has two legs: straight up to yOffsetForFlyFromBox with x and z unchanged, then from
  // there to the slot on the detail.
  moveUpAnimationInfo
      .Setup(tween::Move(piece->object, {at.x, yOffsetForFlyFromBox, at.z},
                         moveUpAnimationInfo.duration),
             moveUpObjectId)
      .OnComplete({this, [this, piece, target, isComplete, oldHologram] {
                     target->MovePartWithFinalOnNormalPosition(
                         piece, moveObjectPartAnimationInfo, finalMoveObjectPartAnimationInfo,
                         partMoveOffset,
                         {this,
                          [this, isComplete, oldHologram] {
                            if (isComplete) {
                              ChunkCollected();
                            } else {
                              CreateHologram();
                            }
                            if (oldHologram) {
                              tween::Kill(oldHologram);
                              Destroy(oldHologram->object);
                            }
                          }},
                         {this, [this] {
                            // The piece is looked up when the callback runs, so the model turns
                            // towards the one wanted at that time.
                            if (const Ref<ObjectPart> next = NeededPart()) {
                              chunk->RotateMainObjectToObjectPart(
                                  next, currentChunkEndAngles, currentChunkEndPosition,
                                  moveChunkForObjectPartAnimationInfo, {});
                            }
                          }});
                   }});
  // The group may be missing, or empty after the erasure above. Otherwise its new first piece is
  // switched on, the one that NeededObjectPart of the box now returns.
  if (group && !group->objectParts->empty()) group->objectParts->front()->object->SetActive(true);
  currentDraggedPart = {};
}

void SortController::CreatePattern(const Ref<ObjectPart>& part) {
  // The picture takes the scale from before sorting, since the piece itself has been rescaled. The
  // piece must still be in its group for this, so the picture is made before that piece is placed.
  const ObjectPartByCounts* group = part ? GroupOf(part) : nullptr;
  PiecePicture::Replace(patternPart, part, patternParentTransform, defaultEulerAnglesInPatternPart,
                        group ? std::optional<Vec3>(group->startScale) : std::nullopt);
}

void SortController::CreateHologram() {
  const Ref<ObjectPart> needed = NeededPart();
  if (hologram || !needed) return;
  hologram = hologramLook.Show(*detail, needed, &showHologramAnimationInfo);
}

void SortController::ChunkCollected() {
  const Ref<SceneObject> parent = level ? level->object : object->Parent();
  const int count = static_cast<int>(currentBoxesForParts.size());
  // Sends the boxes away from last to first. With three boxes and a step of 0.2, box 2 gets no
  // added delay, box 1 gets 0.2 and box 0 gets 0.4.
  for (int j = 0; j < count; ++j) {
    const Ref<BoxForParts> box = currentBoxesForParts[static_cast<size_t>(count - 1 - j)];
    if (!box) continue;
    // Taken from under boxesTransform, so the leaving boxes no longer depend on it; their target
    // is a world position and is not affected by the new parent.
    box->object->SetParent(parent);
    box->HideAfterComplete(delayBetweenShowBoxes * static_cast<float>(j));
  }
  currentNeededPartIndex = 0;
  // Built: no piece is wanted any more, also while the stickers go on before the mechanic ends.
  if (patternParentTransform) patternParentTransform->SetActive(false);
  chunk->SetOnPositionAndStartRotate(setParentToNormalPositionAnimationInfo);
  BaseController::ChunkCollected();
  // The mechanic can end during auto-collect, so its timer is stopped and the global time scale is
  // set back to normal.
  if (isAutoCollect) {
    isAutoCollect = false;
    tween::Kill(partFollowObjectId);
    Time::SetScale(1);
  }
}

void SortController::StartAutoCollect(float duration) {
  if (!NeededPart()) return;
  isAutoCollect = true;
  CollectRecursive(duration);
}

// Waits for the duration, places one piece and schedules itself again, so the first piece is
// delayed as well. The needed piece is passed through currentDraggedPart, exactly as a tap on its
// box would do.
void SortController::CollectRecursive(float duration) {
  tween::After(duration, {this,
                          [this, duration] {
                            const Ref<ObjectPart> needed = NeededPart();
                            if (!needed) return;
                            currentDraggedPart = needed;
                            needed->DisableRigidbody(true);
                            TryChangeNextPart();
                            // Has to come after TryChangeNextPart, which kills the timer with this
                            // id; scheduled earlier, the next step would be cancelled and the run
                            // would stop after one piece.
                            if (NeededPart()) CollectRecursive(duration);
                          }})
      .SetId(partFollowObjectId);
}

}  // namespace toyshelf
