#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// A decoration that keeps moving while its object shows.
class BaseLoopAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;
  /// Starts a stopped loop, if it lets a show animation on its object do so.
  void StartAfterShow();

  bool IsAnimationStopped() const { return isAnimationStopped; }
  bool CanStartByOtherAnimation() const { return canStartByOtherAnimation; }

 protected:
  void OnStart() override;

  bool beginOnStart = true;
  bool isAnimationStopped = false;

 private:
  bool canStartByOtherAnimation = true;
};

}  // namespace toyshelf
