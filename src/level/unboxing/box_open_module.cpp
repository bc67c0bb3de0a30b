/*
 * Runs the opening of a box, from the cut with a knife to the packs flying out. StartOpen arms it
 * and subscribes to taps; a press sets canCutBox and a release clears it, and while it is set
 * OnUpdate advances currentCoefficient, which drives both the knife and the box animation. Once
 * enough is cut, FinishUnboxing drops the taps, triggers the opening and, after openBoxTime, lets
 * ThrowOutPacks wake the packs in batches. The callback given to StartOpen runs when the last pack
 * wakes, and the box then rises and is switched off.
 */
#include "level/unboxing/box_open_module.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "level/location/location_chunk.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/parts_pack.h"
#include "mechanics/stickers/sticker_pack.h"
#include "services/ab_test_controller.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/helpers/extensions.h"
#include "shell/input/tap_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(BoxOpenModule);

void BoxOpenModule::Describe(Fields& fields) {
  fields("hideKnifeAnimationInfo", hideKnifeAnimationInfo)("addedKnifeCutAngle",
                                                           addedKnifeCutAngle);
  fields("knifeCutAngleAnimationInfo", knifeCutAngleAnimationInfo)("boxColliders", boxColliders);
  fields("delayBetweenFallenObjectParts", delayBetweenFallenObjectParts);
  fields("countObjectPartsInFallen", countObjectPartsInFallen);
  fields("knifeStartTransform", knifeStartTransform)("knifeEndTransform", knifeEndTransform);
  fields("knifeTransform", knifeTransform)("openBoxAnimator", openBoxAnimator);
  fields("openBoxTime", openBoxTime)("delayToDestroyBox", delayToDestroyBox)("cutTime", cutTime);
  fields("notCompletedTime", notCompletedTime)("boxTransform", boxTransform);
  fields("centerBoxTransform", centerBoxTransform)("boxGenerateDetailsSize",
                                                   boxGenerateDetailsSize);
  fields("moveUpDeltaY", moveUpDeltaY)("moveUpAnimationInfo", moveUpAnimationInfo);
  fields("boxMaterialWithPrint", boxMaterialWithPrint);
  fields("boxMaterialWithQuestions", boxMaterialWithQuestions);
  fields("boxMeshRenderer", boxMeshRenderer)("locationPictureRenderer", locationPictureRenderer);
}

void BoxOpenModule::OnCreate() {
  *isBoxReady = false;
  knifeTransform->SetActive(false);
}

void BoxOpenModule::OnStart() {
  startKnifeAngle = knifeStartTransform->EulerAngles();
  knifeTransform->SetEulerAngles(startKnifeAngle);
}

void BoxOpenModule::OnDestroy() {
  // Three tween owners are in use: one for the packs being thrown, one for the knife, and the
  // module itself for the rest.
  tween::Kill(fallenObjectPartsId);
  tween::Kill(rotateKnifeObjectId);
  tween::Kill(this);
  *isBoxReady = false;
  TapController::OnDown.Unsubscribe(this);
  TapController::OnUp.Unsubscribe(this);
}

void BoxOpenModule::SetupMaterial(const LocationChunk& locationChunk) {
  if (AbTestController::IsQuestionBoxMaterial()) {
    boxMeshRenderer->materials = {boxMaterialWithQuestions->Copy()};
    if (locationPictureRenderer) locationPictureRenderer->object->SetActive(false);
    return;
  }
  const Sprite& picture = locationChunk.BoxTexture();
  // The picture goes into the source material first, so that the copy made next carries it.
  // Without a picture, the separate picture renderer is hidden.
  boxMaterialWithPrint->textures[LOCATION_BOX_TEXTURE_NAME] = picture;
  boxMeshRenderer->materials = {boxMaterialWithPrint->Copy()};
  if (!locationPictureRenderer) return;
  locationPictureRenderer->object->SetActive(picture != nullptr);
  if (picture) locationPictureRenderer->OwnMaterial().texture = picture;
}

void BoxOpenModule::SetStickerPack(std::vector<Ref<StickerPack>> packs) {
  stickerPacks = std::move(packs);
}

void BoxOpenModule::StartOpen(const std::vector<Ref<PartsPack>>& partsPacks, Action callback) {
  knifeTransform->SetActive(true);
  OnBoxReady();
  *isBoxReady = true;
  TapController::OnDown.Subscribe(this, &BoxOpenModule::TapController_OnDown);
  TapController::OnUp.Subscribe(this, &BoxOpenModule::TapController_OnUp);
  // Only the parts packs are hidden here; ThrowOutPacks hides the sticker packs itself before it
  // schedules them.
  for (const Ref<PartsPack>& pack : partsPacks) pack->object->SetActive(false);
  allPartsPacks = partsPacks;
  endCallback = std::move(callback);
  currentCoefficient = 0;
}

Vec3 BoxOpenModule::GetRandomPositionInBox() const {
  Random& random = Random::Shared();
  const Vec3 size = boxGenerateDetailsSize;
  // The size works as half extents in the space of centerBoxTransform: an x of 0.5 gives points
  // from -0.5 to 0.5, a box 1 wide.
  const Vec3 local(random.Float(-size.x, size.x), random.Float(-size.y, size.y),
                   random.Float(-size.z, size.z));
  return centerBoxTransform->ToWorld(local);
}

Vec3 BoxOpenModule::GetRandomEulerAngle() { return Extensions::RandomAngle(); }

void BoxOpenModule::MoveUp() {
  // An animator left on could keep writing the pose of what it animates while the tween lifts the
  // box.
  openBoxAnimator->SetEnabled(false);
  const float toY = boxTransform->Position().y + moveUpDeltaY;
  moveUpAnimationInfo.Setup(tween::MoveY(boxTransform, toY, moveUpAnimationInfo.duration), this)
      .OnComplete({this, [this] { object->SetActive(false); }});
}

void BoxOpenModule::TiltKnife(Vec3 angles) {
  // A quick press and release would otherwise leave two rotations pulling the knife to different
  // angles.
  tween::Kill(rotateKnifeObjectId);
  knifeCutAngleAnimationInfo.Setup(
      tween::Rotate(knifeTransform, angles, knifeCutAngleAnimationInfo.duration),
      rotateKnifeObjectId);
}

void BoxOpenModule::TapController_OnDown() {
  if (canCutBox || !*isBoxReady) return;
  TiltKnife(startKnifeAngle + addedKnifeCutAngle);
  OnCutStarted();
  OnOpenStarted();
  canCutBox = true;
  const Ref<AudioMrg> audio = AudioMrg::Instance();
  if (audio && !audio->IsPlaying(AudioClipPath::knife))
    audio->PlaySound(AudioClipPath::knife, true);
}

void BoxOpenModule::TapController_OnUp() {
  if (!canCutBox || !*isBoxReady) return;
  // The progress in currentCoefficient is kept, so the next press cuts on from the same place.
  canCutBox = false;
  OnCutEnded();
  TiltKnife(startKnifeAngle);
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->StopSound(AudioClipPath::knife);
}

void BoxOpenModule::OnUpdate() {
  if (!canCutBox) return;
  // Counts held time as a fraction of cutTime, which must not be zero. With cutTime 2 and
  // notCompletedTime 0.2 the cut finishes at 1.8 / 2 = 0.9, after 1.8 s of holding in total. A
  // long frame can push the value past 1, hence the clamps below.
  currentCoefficient += Time::Delta() / cutTime;
  const Vec3 start = knifeStartTransform->Position();
  const Vec3 end = knifeEndTransform->Position();
  knifeTransform->SetPosition(start + (end - start) * std::clamp(currentCoefficient, 0.0f, 1.0f));
  openBoxAnimator->SetFloat(OPEN_BOX_ANIMATION_OPEN_BOX_TIME,
                            std::clamp(currentCoefficient, 0.0f, 0.99f));
  if (currentCoefficient >= (cutTime - notCompletedTime) / cutTime) FinishUnboxing();
}

void BoxOpenModule::FinishUnboxing() {
  // The cut ends here while the player may still be holding. Clearing canCutBox and dropping the
  // taps keeps a later release from ending it again, and OnUpdate from finishing twice.
  OnCutEnded();
  *isBoxReady = false;
  TapController::OnDown.Unsubscribe(this);
  TapController::OnUp.Unsubscribe(this);
  canCutBox = false;

  // The tilt may still be running under the id that the shrinking takes over.
  tween::Kill(rotateKnifeObjectId);
  hideKnifeAnimationInfo.Setup(tween::Scale(knifeTransform, 0, hideKnifeAnimationInfo.duration),
                               rotateKnifeObjectId);
  openBoxAnimator->SetTrigger(OPEN_BOX_ANIMATION_TRIGGER_NAME);
  OnBoxOpened();
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->StopSound(AudioClipPath::knife);

  Sequence(this).AppendInterval(openBoxTime).AppendCallback({this, [this] { ThrowOutPacks(); }});
}

void BoxOpenModule::ThrowOutPacks() {
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->PlaySound(AudioClipPath::box_opened);
  tween::After(delayToDestroyBox, this, [this] {
    for (const Ref<Collider>& collider : boxColliders) collider->SetEnabled(false);
  });

  // Every pack is placed now and woken when its batch is due; the last one woken hands over.
  const Sequence throwing(fallenObjectPartsId);
  // Here delay is the time at which the current batch is due, and placed is the time the sequence
  // already covers, so each interval is their difference. Five packs in batches of two, 0.3 s
  // apart, wake at 0, 0, 0.3, 0.3 and 0.6, from intervals of 0, 0, 0.3, 0 and 0.3.
  float delay = 0;
  float placed = 0;
  int inBatch = 0;
  const auto wake = [&](const Ref<SceneObject>& pack, bool isLast) {
    pack->SetPosition(GetRandomPositionInBox());
    pack->SetEulerAngles(GetRandomEulerAngle());
    throwing.AppendInterval(delay - placed);
    placed = delay;
    throwing.AppendCallback({this, [this, pack, isLast] {
                               pack->SetActive(true);
                               if (isLast) endCallback();
                             }});
  };
  for (size_t i = 0; i < allPartsPacks.size(); ++i) {
    // A parts pack can be the last one only when no sticker packs follow.
    wake(allPartsPacks[i]->object, stickerPacks.empty() && i + 1 == allPartsPacks.size());
    if (++inBatch == countObjectPartsInFallen) {
      inBatch = 0;
      delay += delayBetweenFallenObjectParts;
    }
  }
  // Sticker packs come after the parts, from the last to the first, and each waits for its own
  // delay. After the five packs above, two of them wake at 0.9 and 1.2, and index 0 hands over.
  for (size_t i = stickerPacks.size(); i-- > 0;) {
    stickerPacks[i]->object->SetActive(false);
    delay += delayBetweenFallenObjectParts;
    wake(stickerPacks[i]->object, i == 0);
  }
  // With nothing to throw out there is no last one to hand over.
  if (allPartsPacks.empty() && stickerPacks.empty()) endCallback();
  // A full last batch has already moved delay on, so the box waits one more gap: four packs in
  // batches of two wake by 0.3 and the box rises at 0.6. After a partial batch or a sticker pack
  // it rises at once.
  throwing.AppendInterval(delay - placed).AppendCallback({this, [this] { MoveUp(); }});
}

}  // namespace toyshelf
