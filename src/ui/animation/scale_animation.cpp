/*
 * Tweens the uniform scale of an object to `endScale` on a show and to `beginScale` on a hide,
 * both through ScaleTo. Show and Hide first stop what may still be driving the scale, the earlier
 * tween and the button's spring, and then start their own.
 */
#include "ui/animation/scale_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace toyshelf {

REGISTER_COMPONENT(ScaleAnimation);

void ScaleAnimation::Describe(Fields& fields) {
  BaseAnimation::Describe(fields);
  fields("setInBegin", setInBegin)("beginScale", beginScale)("endScale", endScale);
}

void ScaleAnimation::OnCreate() {
  StopLoopAnimations();
  if (setInBegin) object->SetLocalScale(beginScale);
}

void ScaleAnimation::Show(Action callback) {
  if (!useShow) return;
  Stop();
  StopButtonSpring();
  // Comes after the stops, so that the tween starts from this scale. Without `setInBegin` the
  // object grows from its present scale, which suits a show that interrupts a hide.
  if (setInBegin) object->SetLocalScale(beginScale);
  isShow = true;
  ScaleTo(endScale, ShowUiAnimationInfo()).OnComplete(ThenStartLoops(callback));
}

void ScaleAnimation::Hide(bool isImmediately) {
  if (!useHide) return;
  Stop();
  StopButtonSpring();
  StopLoopAnimations();
  isShow = false;
  const Tween shrink = ScaleTo(beginScale, HideUiAnimationInfo());
  // An immediate hide uses the same tween and finishes it at once, so both kinds of hide end at
  // `beginScale`.
  if (isImmediately) shrink.Complete();
}

void ScaleAnimation::StopButtonSpring() {
  // A button pressed to hide itself would spring back over the shrink.
  if (const Ref<Button> button = object->Get<Button>()) button->StopSpring();
}

Tween ScaleAnimation::ScaleTo(float scale, const AnimationInfo& info) {
  return SetInfo(tween::Scale(object, scale, info.duration), info);
}

}  // namespace toyshelf
