#pragma once

#include "ui/animation/base_animation.h"

namespace toyshelf {

class UiRect;

/// Slides its rect in from `offset` canvas units away from its authored place, and out again.
class LocalMoveAnimation final : public BaseAnimation {
 public:
  void Describe(Fields& fields) override;
  void Show(Action callback) override;
  void Hide(bool isImmediately) override;

  /// The authored place, where a show ends.
  Vec2 EndPosition() const { return endPosition; }

 private:
  void OnCreate() override;

  bool setInBegin = false;  ///< Every show starts from the begin position, and so does the rect.
  Vec2 offset;

  Ref<UiRect> rectTransform;
  Vec2 beginPosition;
  Vec2 endPosition;
};

}  // namespace toyshelf
