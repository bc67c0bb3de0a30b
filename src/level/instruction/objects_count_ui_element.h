#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Text;
class UiRect;

/// One count label over a group of pieces on the instruction table: "x" and how many are left.
/// It plays its show animation when it starts.
class ObjectsCountUiElement final : public Component {
 public:
  void Describe(Fields& fields) override;

  void ChangeCount(int count);
  /// In canvas units from the bottom left of its parent.
  void SetAnchorPosition(Vec2 anchorPosition);
  /// Plays the hide animation; the object stays.
  void Hide();
  /// Seconds the hide animation takes.
  float HideTime() const;

 private:
  void OnStart() override;

  Ref<UiRect> rectTransform;
  Ref<Text> text;
  Ref<BaseAnimation> showAnimation;
};

}  // namespace toyshelf
