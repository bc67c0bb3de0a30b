/*
 * Turns the value of a running curve into an alpha, a scale or a position. Where a kind needs a
 * starting state, BeginCycle records it, and Apply computes the result from that record and the
 * value, so steps do not add up from frame to frame.
 */
#include "ui/animation/loop_kinds.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {

REGISTER_COMPONENT(LoopFadeAnimation);
REGISTER_COMPONENT(LoopScaleButtonAnimation);
REGISTER_COMPONENT(LoopLocalMoveUiAnimation);
REGISTER_COMPONENT(WhiteningUiAnimation);

void LoopFadeAnimation::Describe(Fields& fields) {
  CurveLoopAnimation::Describe(fields);
  fields("beginFade", beginFade);
}

void LoopFadeAnimation::BeginCycle() {
  if (!graphic) graphic = object->Get<Graphic>();
  if (graphic) cycleColor = graphic->color;
}

void LoopFadeAnimation::Apply(float value) {
  if (!graphic) return;
  // The whole colour is put back, so a tint set from elsewhere during a cycle lasts only until the
  // next step. With a value of 0.5 and a `beginFade` of 0.8 the alpha becomes 0.4.
  graphic->color = cycleColor;
  graphic->color.a = value * beginFade;
}

void LoopScaleButtonAnimation::Describe(Fields& fields) {
  CurveLoopAnimation::Describe(fields);
  fields("beginScale", beginScale);
}

void LoopScaleButtonAnimation::Apply(float value) { object->SetLocalScale(value * beginScale); }

void LoopLocalMoveUiAnimation::Describe(Fields& fields) {
  CurveLoopAnimation::Describe(fields);
  fields("offset", offset);
}

void LoopLocalMoveUiAnimation::BeginCycle() {
  rectTransform = object->Get<UiRect>();
  // A curve that does not end at 0 leaves the rect displaced, and the next cycle then sways from
  // there.
  if (rectTransform) beginPosition = rectTransform->AnchoredPosition();
}

void LoopLocalMoveUiAnimation::Apply(float value) {
  // From (0, 10) with an offset of (0, 20), a value of 0.5 puts the rect at (0, 20).
  if (rectTransform) rectTransform->SetAnchoredPosition(beginPosition + offset * value);
}

void WhiteningUiAnimation::Describe(Fields& fields) {
  CurveLoopAnimation::Describe(fields);
  fields("whiteningImage", whiteningImage)("beginAlpha", beginAlpha);
}

void WhiteningUiAnimation::BeginCycle() {
  if (!whiteningImage) return;
  newColor = whiteningImage->color;
  // `beginAlpha` shows only until the first Apply, which replaces the alpha with the curve's
  // value.
  newColor.a = beginAlpha;
  whiteningImage->color = newColor;
}

void WhiteningUiAnimation::Apply(float value) {
  if (!whiteningImage) return;
  newColor.a = value;
  whiteningImage->color = newColor;
}

}  // namespace toyshelf
