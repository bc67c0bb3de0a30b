#include "ui/animation/scale_animation.h"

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
  if (setInBegin) object->SetLocalScale(beginScale);
  isShow = true;
  ScaleTo(endScale, ShowUiAnimationInfo()).OnComplete(ThenStartLoops(callback));
}

void ScaleAnimation::Hide(bool isImmediately) {
  if (!useHide) return;
  Stop();
  StopLoopAnimations();
  isShow = false;
  const Tween shrink = ScaleTo(beginScale, HideUiAnimationInfo());
  if (isImmediately) shrink.Complete();
}

Tween ScaleAnimation::ScaleTo(float scale, const AnimationInfo& info) {
  return SetInfo(tween::Scale(object, scale, info.duration), info);
}

}  // namespace toyshelf
