#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/windows/base_window_info.h"
#include "ui/windows/window_type.h"

namespace toyshelf {

class BaseAnimation;

/// The root of a window made from a template: it plays its show and hide animations, holds the
/// input lock while they run, and reports when it has shown and hidden. Times are seconds.
class BaseWindow : public Component {
 public:
  void Describe(Fields& fields) override;

  WindowType Type() const { return windowType; }

  /// Shows the window with `screenInfo`; a window that was hidden without being destroyed keeps the
  /// info it first opened with.
  virtual void Show(std::shared_ptr<BaseWindowInfo> screenInfo);
  /// Hides it after its hide animations, then calls `onComplete`, `OnHided` and the info's
  /// `onHided`, in that order; destroys it first when `isNeedDestroy`.
  virtual void Hide(Action onComplete, bool isNeedDestroy);
  /// Destroys the window at once, without animations, telling its info.
  void Destroy();

  /// Copies of `animations` made on first use, so that a window may add to one without the other.
  std::vector<Ref<BaseAnimation>>& ShowAnimations();
  std::vector<Ref<BaseAnimation>>& HideAnimations();
  void SetShowAnimations(std::vector<Ref<BaseAnimation>> value) { showAnimations = value; }
  void SetHideAnimations(std::vector<Ref<BaseAnimation>> value) { hideAnimations = value; }

  bool IsHidden() const { return isHidden; }
  const std::shared_ptr<BaseWindowInfo>& CurrentWindowInfo() const { return currentWindowInfo; }

  /// After any window has finished hiding.
  static inline Event<Ref<BaseWindow>> OnHided;

 protected:
  void OnDestroy() override;

  std::shared_ptr<BaseWindowInfo> currentWindowInfo;

 private:
  WindowType windowType = WindowType::MenuScreen;
  std::vector<Ref<BaseAnimation>> animations;
  bool isNeedDisableTouchOnShow = true;
  bool isNeedDisableTouchOnHide = true;

  std::optional<std::vector<Ref<BaseAnimation>>> showAnimations;
  std::optional<std::vector<Ref<BaseAnimation>>> hideAnimations;
  bool isHidden = false;
};

}  // namespace toyshelf
