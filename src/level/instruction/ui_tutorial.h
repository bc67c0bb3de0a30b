#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;

/// One hint on screen. It shows and hides itself with its own animation, which belongs to no
/// window, and goes once its hide animation is over.
class UiTutorial final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  /// Plays the hide animation, then destroys the hint's object.
  void Hide();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  /// Absent: the animation on the hint's own object.
  Ref<BaseAnimation> showHideAnimation;
};

}  // namespace toyshelf
