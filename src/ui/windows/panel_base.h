#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class CanvasGroup;

/// A light overlay inside a window or the scene that no window manager keeps: shown and hidden by
/// its canvas group alone, its object's own when none is set.
class PanelBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Show();
  virtual void Hide();
  bool IsShowing() const { return isShowing; }

 protected:
  void OnCreate() override;

  Ref<CanvasGroup> canvasGroup;
  /// The platform's square native ad shows with the panel.
  bool showOriginAds = false;
  bool isShowing = false;
};

}  // namespace toyshelf
