/*
 * Moves a rect between its authored anchored position and that position plus `offset`. OnCreate
 * works out both ends once, and Show and Hide tween towards one or the other.
 */
#include "ui/animation/local_move_animation.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace toyshelf {

REGISTER_COMPONENT(LocalMoveAnimation);

void LocalMoveAnimation::Describe(Fields& fields) {
  BaseAnimation::Describe(fields);
  fields("setInBegin", setInBegin)("offset", offset);
}

void LocalMoveAnimation::OnCreate() {
  StopLoopAnimations();
  rectTransform = object->Get<UiRect>();
  if (!rectTransform) return;
  // Read before the rect is moved below, or the begin position would be taken for the authored
  // place. With a place of (0, 100) and an offset of (0, -300), the rect begins at (0, -200).
  endPosition = rectTransform->AnchoredPosition();
  beginPosition = endPosition + offset;
  if (setInBegin) rectTransform->SetAnchoredPosition(beginPosition);
}

void LocalMoveAnimation::Show(Action callback) {
  if (!useShow || !rectTransform) return;
  Stop();
  isShow = true;
  // Without `setInBegin` the move starts from wherever the rect stands, such as halfway through a
  // hide.
  if (setInBegin) rectTransform->SetAnchoredPosition(beginPosition);
  SetInfo(tween::AnchorMove(rectTransform, endPosition, ShowUiAnimationInfo().duration),
          ShowUiAnimationInfo())
      .OnComplete(ThenStartLoops(callback));
}

void LocalMoveAnimation::Hide(bool isImmediately) {
  if (!useHide || !rectTransform) return;
  Stop();
  StopLoopAnimations();
  isShow = false;
  const Tween move =
      SetInfo(tween::AnchorMove(rectTransform, beginPosition, HideUiAnimationInfo().duration),
              HideUiAnimationInfo());
  if (isImmediately) move.Complete();
}

}  // namespace toyshelf
