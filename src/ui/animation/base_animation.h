#pragma once

#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

/// Brings its object into view and takes it away again. Times are seconds.
class BaseAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Show(Action callback) = 0;
  virtual void Hide(bool isImmediately) = 0;
  virtual void Stop();
  /// Shows, then hides.
  virtual void Play();

  /// True after a `Show`, false after a `Hide`.
  bool IsShow() const { return isShow; }
  const AnimationInfo& ShowUiAnimationInfo() const { return showUiAnimationInfo; }
  const AnimationInfo& HideUiAnimationInfo() const;
  float ShowDelay() const { return useShow ? showUiAnimationInfo.delay : 0; }
  float ShowTime() const { return useShow ? ShowDelay() + showUiAnimationInfo.duration : 0; }
  float HideDelay() const { return useHide ? HideUiAnimationInfo().delay : 0; }
  float HideTime() const { return useHide ? HideDelay() + HideUiAnimationInfo().duration : 0; }
  void AddDelay(float addedDelay) { showUiAnimationInfo.delay += addedDelay; }

 protected:
  Tween SetInfo(const Tween& tween, const AnimationInfo& info) { return info.Setup(tween, this); }
  void StopLoopAnimations();
  /// What a finished show does: sets the object's loops going again, then calls back.
  Action ThenStartLoops(Action callback);

  bool useShow = true;
  bool useHide = true;
  bool isShow = false;

 private:
  AnimationInfo showUiAnimationInfo;
  bool useAsShow = false;
  AnimationInfo hideUiAnimationInfo;
};

}  // namespace toyshelf
