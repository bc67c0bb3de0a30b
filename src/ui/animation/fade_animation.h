#pragma once

#include <vector>

#include "ui/animation/base_animation.h"

namespace toyshelf {

class Graphic;

/// Fades its graphics in and out, switching each off once it has faded out. The show calls back
/// once for every graphic.
class FadeAnimation final : public BaseAnimation {
 public:
  void Describe(Fields& fields) override;
  void Show(Action callback) override;
  void Hide(bool isImmediately) override;

 private:
  void OnCreate() override;
  /// The authored list, or else the object's graphic, or with `canChangeChildren` all graphics on
  /// and beneath it.
  const std::vector<Ref<Graphic>>& Graphics();

  bool setInBegin = false;  ///< The graphics start at `beginAlpha`.
  float beginAlpha = 0;
  float endAlpha = 1;
  std::vector<Ref<Graphic>> graphics;
  bool canChangeChildren = false;
};

}  // namespace toyshelf
