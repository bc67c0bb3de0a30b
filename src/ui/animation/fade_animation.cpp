/*
 * Fades a set of graphics between `beginAlpha` and `endAlpha` with one tween for each graphic.
 * OnCreate, Show and Hide take the set from Graphics(), which fills the list when it is first
 * needed. Show switches the graphics on before it fades them, and Hide switches each off when its
 * own fade completes.
 */
#include "ui/animation/fade_animation.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace toyshelf {

REGISTER_COMPONENT(FadeAnimation);

void FadeAnimation::Describe(Fields& fields) {
  BaseAnimation::Describe(fields);
  fields("setInBegin", setInBegin)("beginAlpha", beginAlpha)("endAlpha", endAlpha);
  fields("graphics", graphics)("canChangeChildren", canChangeChildren);
}

const std::vector<Ref<Graphic>>& FadeAnimation::Graphics() {
  // A list found once is kept, so graphics added beneath the object later are not picked up. A
  // search that finds nothing is repeated on the next call.
  if (graphics.empty() && object) {
    if (canChangeChildren) {
      graphics = object->GetAllInChildren<Graphic>(Inactive::Include);
    } else if (const Ref<Graphic> own = object->Get<Graphic>()) {
      graphics = {own};
    }
  }
  return graphics;
}

void FadeAnimation::OnCreate() {
  StopLoopAnimations();
  if (!setInBegin) return;
  for (const Ref<Graphic>& graphic : Graphics()) {
    if (!graphic) continue;
    graphic->color.a = beginAlpha;
    graphic->SetEnabled(true);
  }
}

void FadeAnimation::Show(Action callback) {
  // Returning here leaves the callback uncalled, so a caller must not wait for it when shows are
  // off or there is nothing to fade.
  if (!useShow || Graphics().empty()) return;
  for (const Ref<Graphic>& graphic : Graphics()) {
    if (!graphic) continue;
    graphic->SetEnabled(true);
    isShow = true;
    SetInfo(tween::Fade(graphic, endAlpha, ShowUiAnimationInfo().duration), ShowUiAnimationInfo())
        .OnComplete(ThenStartLoops(callback));
  }
}

void FadeAnimation::Hide(bool isImmediately) {
  if (!useHide || Graphics().empty()) return;
  for (const Ref<Graphic>& graphic : Graphics()) {
    if (!graphic) continue;
    isShow = false;
    const Tween fade = SetInfo(tween::Fade(graphic, beginAlpha, HideUiAnimationInfo().duration),
                               HideUiAnimationInfo())
                           .OnComplete({this, [this, graphic] {
                                          StopLoopAnimations();
                                          if (graphic) graphic->SetEnabled(false);
                                        }});
    if (isImmediately) fade.Complete();
  }
}

}  // namespace toyshelf
