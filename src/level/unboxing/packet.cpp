/*
 * Turns finger drags into the unzip of a foil packet and carries the packet from table to exit.
 * `Move` swaps the ragdoll for the animated packet, flies it and sets `isOpenAvailable`; the drag
 * handlers then drive `openTime` until `FinishOpen` clears that flag, plays out the rest and calls
 * the base class's `EndOpen`. Tweens run under two ids, `this` for the unzip and the hiding and
 * `movePacketObjectId` for the flights, so a drag can kill the first kind without touching the
 * second.
 */
#include "level/unboxing/packet.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "level/location/location_pose.h"
#include "level/unboxing/ragdoll.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/input/drag_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(Packet);

namespace {

// Both the drag and the self-running finish stop here, so a `valueForEndDrag` above it could not
// be reached by dragging.
constexpr float kMostOpen = 0.99f;
/// Where a hidden packet goes, in world y.
constexpr float kHiddenHeight = 20;

}  // namespace

void Packet::Describe(Fields& fields) {
  PartsPack::Describe(fields);
  fields("unZipAnimationClip", unZipAnimationClip)("shakingAnimationClip", shakingAnimationClip);
  fields("shakingPacketTransform", shakingPacketTransform);
  fields("hidePacketAnimationInfo", hidePacketAnimationInfo);
  fields("packetRagdollBoneTransform", packetRagdollBoneTransform);
  fields("apacketAnimationBoneTransform", apacketAnimationBoneTransform);
  fields("detachedPacketPart", detachedPacketPart)("endOpenTime", endOpenTime);
  fields("valueForVisualOpenedPacket", valueForVisualOpenedPacket);
  fields("dragByTimeCoefficient", dragByTimeCoefficient)("valueForEndDrag", valueForEndDrag);
  fields("timeForClosePacket", timeForClosePacket)("ragdoll", ragdoll);
  fields("ragdollObject", ragdollObject)("packetObject", packetObject);
  fields("shakingPacketAnimator", shakingPacketAnimator)("renderers", renderers);
  fields("moveAnimationInfo", moveAnimationInfo);
  fields("transformToOpenedLocationAnimationInfo", transformToOpenedLocationAnimationInfo);
}

void Packet::OnCreate() {
  PartsPack::OnCreate();
  DragController::OnDragBegin.Subscribe(this, &Packet::DragController_OnDragBegin);
  DragController::OnProcessDrag.Subscribe(this, &Packet::DragController_OnProcessDrag);
  DragController::OnDragEnd.Subscribe(this, &Packet::DragController_OnDragEnd);
  if (animator) animator->OverrideClip(UNZIP_ANIMATION_NAME, unZipAnimationClip);
  shakingPacketAnimator->OverrideClip(PACKET_SHAKING_ANIMATION_NAME, shakingAnimationClip);
}

void Packet::OnDestroy() {
  DragController::OnDragBegin.Unsubscribe(this);
  DragController::OnProcessDrag.Unsubscribe(this);
  DragController::OnDragEnd.Unsubscribe(this);
  tween::Kill(this);
  tween::Kill(movePacketObjectId);
}

void Packet::SetOpenTime(float value) {
  openTime = value;
  if (animator) animator->SetFloat(ANIMATOR_TIME_NAME, value);
}

void Packet::DisableRigidbody() {
  // An inactive ragdoll means the swap is already done; going on would add the offset below a
  // second time.
  if (!ragdollObject->IsActive()) return;
  // All four poses are read before anything is switched, while both bones still stand where the
  // player sees them. Moving the root by their difference brings the animated bone to where the
  // ragdoll's lay.
  const Vec3 ragdollPosition = packetRagdollBoneTransform->Position();
  const Vec3 ragdollAngles = packetRagdollBoneTransform->EulerAngles();
  const Vec3 animationPosition = apacketAnimationBoneTransform->Position();
  const Vec3 animationAngles = apacketAnimationBoneTransform->EulerAngles();
  ragdollObject->SetActive(false);
  ragdoll->DisableRagdoll();
  packetObject->SetActive(true);
  object->SetLocalPosition(object->LocalPosition() + ragdollPosition - animationPosition);
  object->SetEulerAngles(object->EulerAngles() + ragdollAngles - animationAngles);
}

void Packet::StartOpenPacket() {
  isOpenAvailable = true;
  StartOpen();
}

void Packet::SetMaterial(const std::shared_ptr<Material>& material) {
  for (const Ref<MeshRenderer>& renderer : renderers) renderer->materials = {material->Copy()};
}

void Packet::FindRederes() {
  renderers = object->GetAllInChildren<MeshRenderer>(Inactive::Include);
}

void Packet::Move(const Location& location, Action callback) {
  DisableRigidbody();
  ApplyLocation(location, object, moveAnimationInfo, movePacketObjectId, {this, [this, callback] {
                                                                            // The packet becomes openable before `callback`
                                                                            // runs, so the caller already finds
                                                                            // `IsOpenAvailable` true.
                                                                            StartOpenPacket();
                                                                            callback();
                                                                          }});
}

void Packet::Rotate(const Location& location, Action callback) {
  ApplyLocation(location, object, transformToOpenedLocationAnimationInfo, movePacketObjectId,
                callback);
}

void Packet::CreateDetails(const std::vector<Ref<ObjectPart>>& parts, Action endCallback,
                           Callback<Ref<ObjectPart>> objectPartStartFallen) {
  // The shaking packet takes the place of the unzipped one, and the base class then spills the
  // pieces.
  shakingPacketTransform->SetActive(true);
  packetObject->SetActive(false);
  PartsPack::CreateDetails(parts, std::move(endCallback), std::move(objectPartStartFallen));
}

void Packet::Hide(Action callback) {
  hidePacketAnimationInfo
      .Setup(tween::MoveY(object, kHiddenHeight, hidePacketAnimationInfo.duration), this)
      .OnComplete(std::move(callback));
}

void Packet::DragController_OnDragBegin(Vec2 position) {
  // Drag events reach every subscribed packet; this flag lets only those that `StartOpenPacket`
  // has released, and that are not yet finishing, respond.
  if (!isOpenAvailable) return;
  startDragPosition = position;
  StartOpen();
  isDragStarted = true;
  const Ref<AudioMrg> audio = AudioMrg::Instance();
  if (audio && !audio->IsPlaying(AudioClipPath::packet_opening)) {
    audio->PlaySound(AudioClipPath::packet_opening, true);
  }
}

void Packet::DragController_OnProcessDrag(Vec2 position, Vec2) {
  if (!isOpenAvailable || !isDragStarted) return;
  // Stops the closing tween of an earlier, abandoned drag, which would otherwise keep writing
  // `openTime` against the finger.
  tween::Kill(this);
  // With a coefficient of 2, a drag from x 0.2 to x 0.5 gives 0.6; dragging left of the start
  // gives 0. Progress counts from this drag's own start, not from where the last one left off.
  const float open =
      std::clamp((position.x - startDragPosition.x) * dragByTimeCoefficient, 0.0f, kMostOpen);
  SetOpenTime(open);
  // Must come after `SetOpenTime`, since the finishing tween starts from `openTime`.
  if (open >= valueForEndDrag) FinishOpen();
  OnDragOpen(open);
}

void Packet::FinishOpen() {
  // Cleared first, so later drag events return early and can't kill the tween below, and letting
  // go no longer closes the packet.
  isOpenAvailable = false;
  tween::Value(this, openTime, kMostOpen, endOpenTime, [this](float value) { SetOpenTime(value); })
      .SetId(this)
      .OnUpdate({this,
                 [this] {
                   // With a threshold of 0.8, updates up to 0.8 report progress and each one
                   // beyond it fires `OnOpenEnded`, so listeners must expect it more than once.
                   if (openTime > valueForVisualOpenedPacket) {
                     OnOpenEnded();
                   } else {
                     OnDragOpen(openTime);
                   }
                 }})
      .OnComplete({this, [this] {
                     detachedPacketPart->SetActive(false);
                     EndOpen();
                   }});
}

void Packet::DragController_OnDragEnd() {
  if (isOpenAvailable && isDragStarted) {
    // Let go too early, the packet zips itself shut but stays openable, so the next drag can start
    // over. Listeners hear `OnOpenEnded` at once, without waiting for the closing.
    tween::Value(this, openTime, 0.0f, timeForClosePacket, [this](float value) {
      SetOpenTime(value);
    }).SetId(this);
    OnOpenEnded();
  }
  isDragStarted = false;
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) {
    audio->StopSound(AudioClipPath::packet_opening);
  }
}

}  // namespace toyshelf
