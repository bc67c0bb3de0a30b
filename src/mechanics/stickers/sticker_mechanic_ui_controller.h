#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Button;

/// The Done button of the sticker step. It is there from the step's start, so that the stickers
/// may be left on their card; it steps aside while a peeled sticker is carried and comes back
/// once it is stuck or sent home.
class StickerMechanicUiController final : public Component {
 public:
  /// Done was pressed.
  static inline Event<> OnNext;

  void Describe(Fields& fields) override;

  bool IsDoneShown() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Sticker_OnStickEnded();
  void Sticker_OnUnstickEnded(int index);
  void StickerMechanicController_OnCanShowDone();
  void ShowDone();
  void HideDone();

  Ref<Button> doneButton;
  Ref<BaseAnimation> showHideDoneButtonAnimation;
};

}  // namespace toyshelf
