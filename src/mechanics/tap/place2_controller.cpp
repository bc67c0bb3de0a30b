/*
 * Lets the player find, among loose pieces in a walled area, the one the picture asks for.
 * Initialize sets the area and, when there is a packet, starts a chain of callbacks that moves,
 * opens, turns and empties it; isControllerInitialized then lets OnUpdate read the pointer. A
 * right press and auto collect both end in TryChangeNextPart, which sends the piece to the model
 * and advances the two indices NeededPart reads. A wrong piece becomes currentDraggedPart, which
 * Drag moves and Release drops.
 */
#include "mechanics/tap/place2_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "level/camera/camera_controller.h"
#include "level/instruction/piece_carrier.h"
#include "level/instruction/piece_picker.h"
#include "level/instruction/piece_picture.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "level/unboxing/parts_pack.h"
#include "meta/chests/key.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/helpers/repeat_every.h"
#include "shell/input/touch_manager.h"
#include "ui/debug/debug_window.h"

namespace toyshelf {

REGISTER_COMPONENT(Place2Controller);

namespace {

void PlaySound(const char* path) {
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->PlaySound(path);
}

}  // namespace

void Place2Controller::Describe(Fields& fields) {
  BaseController::Describe(fields);
  fields("minMaxZDragBorder", minMaxZDragBorder)("minMaxXDragBorder", minMaxXDragBorder);
  fields("maxYPositionForCheck", maxYPositionForCheck);
  fields("yPositionForTransformPart", yPositionForTransformPart);
  fields("packetLocation", packetLocation)("openedPacketLocation", openedPacketLocation);
  fields("durationBetweenAutoCollect", durationBetweenAutoCollect);
  fields("rotateDraggedPartAnimationInfo", rotateDraggedPartAnimationInfo);
  fields("draggedPartAnimationInfo", draggedPartAnimationInfo)("dragSensor", carrier.sensor);
  fields("yOffsetForDraggedPart", carrier.yOffset);
  fields("moveChunkForObjectPartAnimationInfo", moveChunkForObjectPartAnimationInfo);
  fields("defaultEulerAnglesInPatternPart", defaultEulerAnglesInPatternPart);
  fields("addedForceMagnitude", addedForceMagnitude)("addedYForce", addedYForce);
  fields("hologramLook", hologramLook);
  fields("setParentToNormalPositionAnimationInfo", setParentToNormalPositionAnimationInfo);
  fields("moveObjectPartAnimationInfo", moveObjectPartAnimationInfo);
  fields("finalMoveObjectPartAnimationInfo", finalMoveObjectPartAnimationInfo);
  fields("partMoveOffset", partMoveOffset)("patternParentTransform", patternParentTransform);
  fields("overlapObjectsRadius", overlapObjectsRadius);
  fields("errorObjectPartRadius", errorObjectPartRadius);
  fields("objectPartLayerMask", objectPartLayerMask)("mouseRaycastMask", mouseRaycastMask);
  fields("dragRaycastMask", dragRaycastMask);
  fields("wallHeight", wallHeight)("wallThickness", wallThickness);
}

void Place2Controller::OnDestroy() {
  // Auto collect turns input off in this object's name, so a mechanic destroyed in the middle of
  // it has to give input back.
  if (isAutoCollect) TouchManager::EnableInput(this);
  tween::Kill(partFollowObjectId);
  tween::Kill(rotateDraggedPartObjectId);
  tween::Kill(this);
}

// Walks the details in order and the parts within each. An empty result means that no piece is
// left to ask for, and callers must check for it.
Ref<ObjectPart> Place2Controller::NeededPart() const {
  if (currentNeededDetailIndex >= static_cast<int>(details.size())) return {};
  const auto& parts = details[currentNeededDetailIndex]->Parts();
  if (currentNeededPartIndex >= static_cast<int>(parts.size())) return {};
  return parts[currentNeededPartIndex];
}

void Place2Controller::OnCreate() {
  DebugWindow::OnAutoCollect.Subscribe(this, &Place2Controller::DebugWindow_OnAutoCollect);
}

void Place2Controller::Initialize(Ref<Chunk> newChunk, Ref<PartsPack> partsPack) {
  BaseController::Initialize(newChunk, partsPack);
  const Vec3 model = chunk->object->Position();
  // The drag borders are set relative to the model and become world limits here: a model at x 2
  // with borders -3 and 3 gives -1 to 5. BuildWalls and IsInArea both rely on these limits.
  minMaxXBorder = {model.x + minMaxXDragBorder.minValue, model.x + minMaxXDragBorder.maxValue};
  minMaxZBorder = {model.z + minMaxZDragBorder.minValue, model.z + minMaxZDragBorder.maxValue};
  BuildWalls();
  remainingParts = chunk->GetObjectModel()->AllObjectParts();
  details.clear();
  for (const DetailInfo& info : chunk->Details()) details.push_back(info.detail);
  chunk->SetDetailsOnNeededLocation();

  currentPacket = partsPack;
  isControllerInitialized = false;
  if (!partsPack) {
    // With no packet to wait for, the step opens at once and the pieces stay visible where they
    // are.
    isControllerInitialized = true;
    Packet_OnPacketOpened();
    return;
  }
  // The location is made a world one by changing the field itself, so this may happen only once
  // for each mechanic.
  packetLocation.localPosition += object->Position();
  partsPack->Move(packetLocation, {this, [this] { PacketOnPlace(); }});
  partsPack->OnOpened.Subscribe(this, &Place2Controller::Packet_OnPacketOpened);
  for (const Ref<ObjectPart>& part : chunk->GetObjectModel()->AllObjectParts()) {
    part->object->SetActive(false);
    // CreatePattern divides by the same coefficient. A piece of scale 0.5 with coefficient 1.2
    // lies at 0.6 on the table and shows at 0.5 in the picture.
    part->object->SetLocalScale(part->object->LocalScale() * part->scaleCoefficientForPlaceLevel);
  }
}

// Fences the area with four boxes whose inner faces lie on the borders. For an area 4 wide and
// walls 0.5 thick, a side wall's centre is 2.25 from the middle and its inner face exactly 2.
// Walls from an earlier call are removed first.
void Place2Controller::BuildWalls() {
  if (walls) Destroy(walls);
  walls = SceneObject::Create("Walls", object);
  walls->layer = Physics::kIgnoreCastsLayer;
  // Half the height is added so that the walls' lower edge sits at maxYPositionForCheck, the
  // height below which IsInArea counts a piece as lost.
  const Vec3 centre(minMaxXBorder.ValueBetween(0.5f), wallHeight / 2 + maxYPositionForCheck,
                    minMaxZBorder.ValueBetween(0.5f));
  // Two thicknesses more than the area, so that the walls overlap at the corners and leave no gap
  // there.
  const float width = minMaxXBorder.Delta() + 2 * wallThickness;
  const float depth = minMaxZBorder.Delta() + 2 * wallThickness;
  const float halfX = (minMaxXBorder.Delta() + wallThickness) / 2;
  const float halfZ = (minMaxZBorder.Delta() + wallThickness) / 2;
  const struct {
    Vec3 offset;
    Vec3 size;
  } sides[] = {{{-halfX, 0, 0}, {wallThickness, wallHeight, depth}},
               {{halfX, 0, 0}, {wallThickness, wallHeight, depth}},
               {{0, 0, -halfZ}, {width, wallHeight, wallThickness}},
               {{0, 0, halfZ}, {width, wallHeight, wallThickness}}};
  for (const auto& side : sides) {
    const Ref<SceneObject> wall = SceneObject::Create("Wall", walls);
    wall->layer = Physics::kIgnoreCastsLayer;
    wall->SetPosition(centre + side.offset);
    // No rotation in world space: the borders run along the world's axes, even if the mechanic's
    // object is turned.
    wall->SetRotation(Quat(1, 0, 0, 0));
    wall->Add<BoxCollider>([&](BoxCollider& box) { box.size = side.size; });
  }
}

// Despite its name, maxYPositionForCheck is the lower limit: a piece at or under it is outside,
// and there is no limit above.
bool Place2Controller::IsInArea(Vec3 position) const {
  return minMaxXBorder.IsContain(position.x) && minMaxZBorder.IsContain(position.z) &&
         position.y > maxYPositionForCheck;
}

Vec3 Place2Controller::AreaCentre() const {
  return {(minMaxXBorder.minValue + minMaxXBorder.maxValue) / 2, yPositionForTransformPart,
          (minMaxZBorder.minValue + minMaxZBorder.maxValue) / 2};
}

void Place2Controller::Packet_OnPacketOpened() {
  CreatePattern(NeededPart());
  CreateNewNeededPart();
  tween::After(1, this, [] { PlaySound(AudioClipPath::packet_opened); });
  // A single delayed look at the wanted piece, which without it could be out of reach before the
  // first press. Each taken piece repeats the check for all the remaining ones.
  tween::After(TIME_FOR_CHECK_PARTS_POSITION, this, [this] { CheckNeededPartPosition(); });
  if (!currentPacket) {
    PackOpened();
    return;
  }
  openedPacketLocation.localPosition += object->Position();
  currentPacket->Rotate(openedPacketLocation, {this, &Place2Controller::AfterPacketRotated});
}

void Place2Controller::CheckNeededPartPosition() {
  // Once the model is built there is no needed piece to look for.
  const Ref<ObjectPart> needed = NeededPart();
  if (isChunkCollected || !needed) return;
  if (!IsInArea(needed->object->Position())) needed->object->SetPosition(AreaCentre());
}

void Place2Controller::AfterPacketRotated() {
  std::vector<Ref<ObjectPart>> spilled = chunk->GetObjectModel()->AllObjectParts();
  // The key tumbles out with the pieces but is none of the model's.
  if (!spilled.empty()) {
    if (const Ref<Key> key = CreateKey(spilled.front()->object->Parent())) spilled.push_back(key);
  }
  // Until this callback sets isControllerInitialized, OnUpdate ignores the pointer and
  // TryChangeNextPart refuses every piece, so nothing can be taken while the packet is still
  // spilling.
  currentPacket->CreateDetails(spilled, {this, [this] {
                                           CreateHologram();
                                           currentPacket->Hide({});
                                           isControllerInitialized = true;
                                           PackOpened();
                                         }});
}

void Place2Controller::CreatePattern(Ref<ObjectPart> part) {
  // The pieces lie bigger on the table than they stand in the model and in the picture.
  const std::optional<Vec3> scale =
      part ? std::optional<Vec3>(part->object->LocalScale() / part->scaleCoefficientForPlaceLevel)
           : std::nullopt;
  PiecePicture::Replace(patternPart, part, patternParentTransform, defaultEulerAnglesInPatternPart,
                        scale);
}

void Place2Controller::CreateNewNeededPart() {
  const Ref<ObjectPart> needed = NeededPart();
  if (!needed) return;
  Vec3 angles;
  Vec3 position;
  chunk->RotateMainObjectToObjectPart(needed, angles, position, moveChunkForObjectPartAnimationInfo,
                                      {});
}

void Place2Controller::CreateHologram() {
  const Ref<ObjectPart> needed = NeededPart();
  // Only one hologram stands at a time. When two pieces are in flight, the first to land makes the
  // next hologram and the second leaves it alone.
  if (hologram || !needed) return;
  hologram = hologramLook.Show(*details[currentNeededDetailIndex], needed);
}

void Place2Controller::OnUpdate() {
  if (!isControllerInitialized || PiecePicker::IsInputIgnored()) return;
  // The release is handled before the press, so a frame that holds both ends the old drag before a
  // new one starts.
  if (Input::IsPointerUp()) Release();
  const Vec2 pointer = Input::PointerPosition();
  if (Input::IsPointerDown() && !isChunkCollected) {
    Press();
  } else if (isMousePressed && !currentDraggedPart &&
             glm::distance(pointer, previousMousePosition) >= MIN_DISTANCE_FOR_DRAG) {
    Push();
  } else if (currentDraggedPart) {
    Drag();
  }
  if (isMousePressed) previousMousePosition = pointer;
}

void Place2Controller::Release() {
  isMousePressed = false;
  if (currentDraggedPart) {
    // The speed is cleared so that the piece drops where it is let go. The turning tween is
    // stopped below, or it would go on setting the pose against the physics.
    if (currentDraggedPart->rigidbody) currentDraggedPart->rigidbody->SetVelocity(Vec3(0));
    currentDraggedPart->EnableRigidbody(true);
    tween::Kill(rotateDraggedPartObjectId);
    PartRelease();
  }
  currentDraggedPart = {};
  carrier.Reset();
}

// Tries twice. A wide sphere cast first forgives a near miss of the right piece; if that finds
// nothing right, the exact ray decides which piece is under the pointer, and a wrong one is picked
// up for dragging.
void Place2Controller::Press() {
  isMousePressed = true;
  previousMousePosition = Input::PointerPosition();
  const Ref<ObjectPart> needed = NeededPart();
  Ref<ObjectPart> taken;
  bool isNeedChange = false;
  if (const Ref<ObjectPart> part = PiecePicker::PartOf(
          PiecePicker::SphereCast(errorObjectPartRadius, objectPartLayerMask))) {
    if (chunk->IsSimilarObjects(part, needed, isNeedChange)) {
      PlaySound(AudioClipPath::click_right);
      taken = part;
    } else {
      PlaySound(AudioClipPath::click_wrong);
    }
  }
  if (!taken) {
    if (const Ref<ObjectPart> part =
            PiecePicker::PartOf(PiecePicker::Raycast(objectPartLayerMask))) {
      part->Select();
      currentDraggedPart = part;
      // The key is never carried about: its own tap has sent it to the key bar.
      if (part.As<Key>() || chunk->IsSimilarObjects(part, needed, isNeedChange)) taken = part;
    }
  }

  if (taken) {
    taken->DisableRigidbody(true);
    TryChangeNextPart(taken);
    // Comes after TryChangeNextPart, which has taken the flying piece off this list. Bodies that
    // rested on it may be asleep and would hang in the air unless woken, and strays are brought
    // back to the middle.
    for (const Ref<ObjectPart>& part : remainingParts) {
      if (part->rigidbody) part->rigidbody->WakeUp();
      if (!IsInArea(part->object->Position())) part->object->SetPosition(AreaCentre());
    }
    currentDraggedPart = {};
    carrier.Reset();
    PartTap();
    OnTap();
  }
  if (!currentDraggedPart) return;
  // A wrong piece turns to the picture's pose, and its reach is measured in that pose.
  PieceCarrier::TurnToPicture(*currentDraggedPart, defaultEulerAnglesInPatternPart,
                              rotateDraggedPartAnimationInfo, rotateDraggedPartObjectId, true);
  PartTap();
}

void Place2Controller::Push() {
  const std::optional<Hit> hit = PiecePicker::Raycast(mouseRaycastMask);
  if (!hit) return;
  PiecePicker::PushAway(hit->point, overlapObjectsRadius, objectPartLayerMask, addedForceMagnitude,
                        addedYForce);
}

void Place2Controller::Drag() {
  const Ref<ObjectPart> part = currentDraggedPart;
  part->DisableRigidbody(false);
  const std::optional<Hit> hit = PiecePicker::Raycast(dragRaycastMask);
  // When the ray hits nothing the piece is given no new target in this frame.
  if (!hit) return;
  carrier.Follow(*part, hit->point, minMaxXBorder, minMaxZBorder, draggedPartAnimationInfo, this);
}

bool Place2Controller::TryChangeNextPart(Ref<ObjectPart> objectPart) {
  if (!isControllerInitialized || isChunkCollected || !objectPart) return false;
  tween::Kill(partFollowObjectId);
  tween::Kill(objectPart);
  const Ref<ObjectPart> needed = NeededPart();
  bool isNeedChange = false;
  if (!chunk->IsSimilarObjects(objectPart, needed, isNeedChange)) return false;
  // Any piece like the wanted one will do: of two equal wheels the player may tap either, and the
  // swap gives the tapped one the wanted one's role.
  if (isNeedChange) chunk->ChangeParts(objectPart, needed);

  std::erase(remainingParts, objectPart);
  // The old hologram stays in view until the piece lands, held by the callback. Emptying the
  // member now is what lets CreateHologram make the next one.
  const Ref<ObjectPart> oldHologram = hologram;
  hologram = {};
  // The landing outlives the mechanic when it is the last piece: it holds the mechanic by
  // reference only.
  const Ref<Place2Controller> self = this;
  details[currentNeededDetailIndex]->MovePartWithFinalOnNormalPosition(
      objectPart, moveObjectPartAnimationInfo, finalMoveObjectPartAnimationInfo, partMoveOffset,
      [self, oldHologram] {
        if (oldHologram) {
          tween::Kill(oldHologram);
          Destroy(oldHologram->object);
        }
        if (self) {
          self->CreateHologram();
          self->CreateNewNeededPart();
        }
        PlaySound(AudioClipPath::correct);
      },
      {});

  // With details of 2 and 3 parts, the second piece moves the indices from 0 and 1 to 1 and 0, and
  // the fifth makes the detail index 2, which equals the number of details and ends the build.
  if (++currentNeededPartIndex ==
      static_cast<int>(details[currentNeededDetailIndex]->Parts().size())) {
    currentNeededPartIndex = 0;
    ++currentNeededDetailIndex;
  }
  if (currentNeededDetailIndex == static_cast<int>(details.size())) {
    isChunkCollected = true;
    // Built: no piece is wanted any more, also while the stickers go on before the mechanic ends.
    if (patternParentTransform) patternParentTransform->SetActive(false);
    chunk->SetOnPositionAndStartRotate(setParentToNormalPositionAnimationInfo);
    ChunkCollected();
    if (isAutoCollect) {
      tween::Kill(partFollowObjectId);
      // Cleared here so that OnDestroy does not give the input back a second time.
      isAutoCollect = false;
      Time::SetScale(1);
      TouchManager::EnableInput(this);
    }
  } else {
    CreatePattern(NeededPart());
  }
  return true;
}

void Place2Controller::StartAutoCollect(float durationBetweenParts) {
  if (isChunkCollected || !NeededPart()) return;
  tween::Kill(partFollowObjectId);
  isAutoCollect = true;
  TouchManager::DisableInput(this);
  // Takes the wanted piece itself at each tick. The result of TryChangeNextPart is not looked at:
  // a refused piece is simply tried again at the next tick, and the returned value ends the
  // repetition once the model is built.
  RepeatEvery(this, partFollowObjectId, durationBetweenParts, [this] {
    const Ref<ObjectPart> needed = NeededPart();
    if (isChunkCollected || !needed) return false;
    needed->DisableRigidbody(true);
    TryChangeNextPart(needed);
    return !isChunkCollected;
  });
}

}  // namespace toyshelf
