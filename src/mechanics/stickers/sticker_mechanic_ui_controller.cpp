/*
 * Shows and hides the Done button in answer to events of the stickers and the sticker mechanic,
 * and passes its click on as the static OnNext. Each of those handlers first kills the tweens tied
 * to this component, so that a delayed return of the button, left over from an earlier event,
 * cannot undo what a newer event decides.
 */
#include "mechanics/stickers/sticker_mechanic_ui_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

void StickerMechanicUiController::Describe(Fields& fields) {
  fields("doneButton", doneButton)("showHideDoneButtonAnimation", showHideDoneButtonAnimation);
}

void StickerMechanicUiController::OnCreate() {
  Sticker::OnStickEnded.Subscribe(this, &StickerMechanicUiController::Sticker_OnStickEnded);
  Sticker::OnUnstickEnded.Subscribe(this, &StickerMechanicUiController::Sticker_OnUnstickEnded);
  StickerMechanicController::OnCanShowDone.Subscribe(
      this, &StickerMechanicUiController::StickerMechanicController_OnCanShowDone);
  doneButton->OnClick.Subscribe(this, [] { OnNext(); });
  ShowDone();
}

void StickerMechanicUiController::OnDestroy() { tween::Kill(this); }

bool StickerMechanicUiController::IsDoneShown() const {
  return doneButton->IsEnabled() && showHideDoneButtonAnimation->IsShow();
}

void StickerMechanicUiController::ShowDone() {
  showHideDoneButtonAnimation->Show({});
  doneButton->SetEnabled(true);
}

void StickerMechanicUiController::HideDone() {
  showHideDoneButtonAnimation->Hide(false);
  doneButton->SetEnabled(false);
}

// The button steps out and comes back only after the hide animation's own time, so the two
// animations do not overlap.
void StickerMechanicUiController::Sticker_OnStickEnded() {
  tween::Kill(this);
  HideDone();
  Sequence(this)
      .AppendInterval(showHideDoneButtonAnimation->HideTime())
      .AppendCallback({this, [this] { ShowDone(); }});
}

// After a stick the button is already disabled while it waits to return, and the check then keeps
// the hide from starting again.
void StickerMechanicUiController::Sticker_OnUnstickEnded(int) {
  tween::Kill(this);
  if (doneButton->IsEnabled()) HideDone();
}

void StickerMechanicUiController::StickerMechanicController_OnCanShowDone() {
  tween::Kill(this);
  ShowDone();
}

REGISTER_COMPONENT(StickerMechanicUiController);

}  // namespace toyshelf
