/*
 * Plays a chest's stages as tweens: created invisible at zero scale, it grows while it falls,
 * idles after landing, and on opening shrinks away while its inside grows. The owner must put the
 * object in its final place before `FallAnimation`, which takes the current height as the landing
 * height. The tweens are bound to the component, so destroying it ends them. `Open` acts on each
 * call, and callers ask `IsOpen` first.
 */
#include "meta/chests/chest.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/effects/effect_handler.h"

namespace toyshelf {

REGISTER_COMPONENT(Chest);

void Chest::Describe(Fields& fields) {
  fields("chestObject", chestObject)("fallAnimationInfo", fallAnimationInfo);
  fields("scaleOnFallAnimationInfo", scaleOnFallAnimationInfo);
  fields("hideAnimationInfo", hideAnimationInfo);
  fields("underPlaneShowAnimationInfo", underPlaneShowAnimationInfo);
  fields("animator", animator)("keyGameObject", keyGameObject);
  fields("idleEffectHandler", idleEffectHandler)("openEffectHandler", openEffectHandler);
  fields("openBestEffectHandler", openBestEffectHandler);
  fields("delayToPlayOpenEffect", delayToPlayOpenEffect);
  fields("underPlaneTransform", underPlaneTransform);
}

void Chest::OnCreate() {
  if (keyGameObject) keyGameObject->SetActive(false);
  if (chestObject) chestObject->SetLocalScale(0);
  if (underPlaneTransform) underPlaneTransform->SetLocalScale(0);
}

void Chest::OnDestroy() { tween::Kill(this); }

void Chest::FallAnimation(float deltaY, float delay) {
  // The delay is added to copies, so the authored timings stay as they are and a second fall does
  // not add up delays.
  AnimationInfo fall = fallAnimationInfo;
  fall.delay += delay;
  AnimationInfo grow = scaleOnFallAnimationInfo;
  grow.delay += delay;
  // Read before the object is lifted, otherwise the chest would land `deltaY` too high.
  const float landing = object->Position().y;
  object->Translate({0, deltaY, 0});
  if (chestObject) grow.Setup(tween::Scale(chestObject, 1, grow.duration), this);
  fall.Setup(tween::MoveY(object, landing, fall.duration), this)
      .OnComplete({this, [this] {
                     if (animator) animator->SetTrigger(ANIMATOR_IDLE_TRIGGER_NAME);
                     if (idleEffectHandler) idleEffectHandler->PlayLoopingEffect(true);
                   }});
}

void Chest::Open(bool isMainPrizeInside) {
  // Set before the animations start, so that a tap on the chest while it still shrinks already
  // finds it open.
  isOpen = true;
  if (animator) animator->SetTrigger(ANIMATOR_OPEN_TRIGGER_NAME);
  if (chestObject)
    hideAnimationInfo.Setup(tween::Scale(chestObject, 0, hideAnimationInfo.duration), this);
  if (underPlaneTransform) {
    underPlaneShowAnimationInfo.Setup(
        tween::Scale(underPlaneTransform, 1, underPlaneShowAnimationInfo.duration), this);
  }
  if (keyGameObject) keyGameObject->SetActive(true);
  if (idleEffectHandler) idleEffectHandler->StopEffect();
  const Ref<EffectHandler> burst = isMainPrizeInside ? openBestEffectHandler : openEffectHandler;
  if (burst) {
    tween::After(delayToPlayOpenEffect, {this,
                                         [burst] {
                                           // The effect can be gone by the time the delay ends, so
                                           // the reference is tested again.
                                           if (!burst) return;
                                           burst->object->SetActive(true);
                                           burst->PlayEffect();
                                         }})
        .SetId(this);
  }
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->PlaySound(AudioClipPath::chest);
}

}  // namespace toyshelf
