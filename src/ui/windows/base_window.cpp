/*
 * Shows and hides a window by starting its animations together, waiting as long as the longest
 * takes, and only then reporting. The input lock and the waiting sequence are both keyed by the
 * window itself, so the end callback can release the one and a later hide or destruction can
 * cancel the other. With no animation that takes time, the report comes before Show or Hide
 * returns.
 */
#include "ui/windows/base_window.h"

#include <algorithm>

#include "shell/helpers/extensions.h"
#include "shell/input/touch_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(BaseWindow);

void BaseWindow::Describe(Fields& fields) {
  fields("windowType", windowType)("animations", animations);
  fields("isNeedDisableTouchOnShow", isNeedDisableTouchOnShow);
  fields("isNeedDisableTouchOnHide", isNeedDisableTouchOnHide);
}

std::vector<Ref<BaseAnimation>>& BaseWindow::ShowAnimations() {
  if (!showAnimations) showAnimations = animations;
  return *showAnimations;
}

std::vector<Ref<BaseAnimation>>& BaseWindow::HideAnimations() {
  if (!hideAnimations) hideAnimations = animations;
  return *hideAnimations;
}

void BaseWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  if (isNeedDisableTouchOnShow) TouchManager::DisableInput(this);
  object->SetActive(true);
  // After a hide without destruction the argument is ignored, which is why a caller may pass null
  // to bring the window back.
  if (isHidden) {
    isHidden = false;
  } else {
    currentWindowInfo = std::move(screenInfo);
  }

  float interval = 0;
  // The loop walks a copy, so an animation that changes the list as it starts cannot upset it.
  // Times of 0.2 and 0.5 give an interval of 0.5.
  for (const Ref<BaseAnimation>& animation : std::vector(ShowAnimations())) {
    if (!animation) continue;
    interval = std::max(interval, animation->ShowTime());
    if (!Extensions::Approximately(animation->ShowTime(), 0)) animation->Show(nullptr);
  }

  const Action shown{this, [this] {
                       TouchManager::EnableInput(this);
                       if (currentWindowInfo) currentWindowInfo->onShowed();
                     }};
  if (Extensions::Approximately(interval, 0)) {
    shown();
  } else {
    Sequence(this).AppendInterval(interval).AppendCallback(shown);
  }
}

void BaseWindow::Hide(Action onComplete, bool isNeedDestroy) {
  // A show still waiting to finish is cancelled, so its end callback cannot arrive in the middle
  // of the hide.
  tween::Kill(this);
  if (isNeedDisableTouchOnHide) TouchManager::DisableInput(this);

  float interval = 0;
  for (const Ref<BaseAnimation>& animation : std::vector(HideAnimations())) {
    if (!animation) continue;
    interval = std::max(interval, animation->HideTime());
    if (!Extensions::Approximately(animation->HideTime(), 0)) animation->Hide(false);
  }
  if (!isNeedDestroy) isHidden = true;

  // The info is taken now: a window that shows again meanwhile may not answer for this hide.
  const std::shared_ptr<BaseWindowInfo> info = currentWindowInfo;
  const Action hidden{this, [this, onComplete, isNeedDestroy, info] {
                        // Released even when this hide took no lock, since the cancelled show may
                        // have left its own.
                        TouchManager::EnableInput(this);
                        // The namespace is needed: the member Destroy would otherwise hide the
                        // free function.
                        if (isNeedDestroy) toyshelf::Destroy(object);
                        onComplete();
                        OnHided(this);
                        if (info) info->onHided(isNeedDestroy);
                      }};
  if (Extensions::Approximately(interval, 0)) {
    hidden();
  } else {
    Sequence(this).AppendInterval(interval).AppendCallback(hidden);
  }
}

void BaseWindow::Destroy() {
  // Told while the object still exists; for windows the manager opened, this is what takes them
  // off its list.
  if (currentWindowInfo) currentWindowInfo->onHided(true);
  DestroyImmediately(object);
}

void BaseWindow::OnDestroy() { tween::Kill(this); }

}  // namespace toyshelf
