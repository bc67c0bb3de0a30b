/*
 * Moves a rect with two tweens of one duration, one for each axis, and starts over when the X
 * tween completes. With `beginOnStart` set, OnStart begins the first sweep after `startDelay`.
 */
#include "ui/animation/flare_ui_animation.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace toyshelf {

REGISTER_COMPONENT(FlareUiAnimation);

void FlareUiAnimation::Describe(Fields& fields) {
  BaseLoopAnimation::Describe(fields);
  fields("flareRectTransform", flareRectTransform)("startDelay", startDelay);
  fields("animationInfo", animationInfo);
  fields("minMaxPositionX", minMaxPositionX)("minMaxPositionY", minMaxPositionY);
}

void FlareUiAnimation::OnStart() {
  if (beginOnStart) tween::After(startDelay, this, &FlareUiAnimation::StartAnimation);
}

void FlareUiAnimation::StartAnimation() {
  isAnimationStopped = false;
  flareRectTransform->SetAnchoredPosition({minMaxPositionX.minValue, minMaxPositionY.minValue});
  animationInfo.Setup(
      tween::AnchorMoveY(flareRectTransform, minMaxPositionY.maxValue, animationInfo.duration),
      this);
  // Only the X tween carries the restart: a handler on both would start two sweeps at the end of
  // one.
  animationInfo
      .Setup(
          tween::AnchorMoveX(flareRectTransform, minMaxPositionX.maxValue, animationInfo.duration),
          this)
      .OnComplete({this, &FlareUiAnimation::StartAnimation});
}

void FlareUiAnimation::StopAnimation() {
  isAnimationStopped = true;
  // The handler of the X tween is StartAnimation, so a completion that ran it would send the glint
  // back for another sweep.
  tween::Complete(this, false);
}

}  // namespace toyshelf
