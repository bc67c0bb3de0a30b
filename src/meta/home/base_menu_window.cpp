/*
 * Opens and closes a drop-down of buttons under the settings button. Each press flips a flag, and
 * the flag's old value decides between hiding the column and building it anew. While the column
 * drops, its buttons are disabled, and the animation's end callback enables them again.
 */
#include "meta/home/base_menu_window.h"

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "services/velnor_controller.h"
#include "ui/animation/drop_down_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(BaseMenuWindow);

void BaseMenuWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("settingsButtonDropDownAnimation", settingsButtonDropDownAnimation);
  fields("settingsButton", settingsButton)("gdprButton", gdprButton);
  fields("tapticButton", tapticButton);
}

bool BaseMenuWindow::IsNeedShowGDPR() const {
  // False without a privacy button, so callers may use gdprButton once this returns true.
  return gdprButton && VelnorController::IsNeedShowGdpr();
}

void BaseMenuWindow::OnCreate() {
  if (settingsButton) {
    settingsButton->OnClick.Subscribe(this, &BaseMenuWindow::SettingsButton_OnClick);
  }
  if (gdprButton) gdprButton->object->SetActive(IsNeedShowGDPR());
}

void BaseMenuWindow::SettingsButton_OnClick() {
  const bool wasPressed = isSettingsButtonPressed;
  isSettingsButtonPressed = !isSettingsButtonPressed;
  // The flag has flipped by now, even when there is no animation to play.
  if (!settingsButtonDropDownAnimation) return;
  if (wasPressed) {
    settingsButtonDropDownAnimation->HideAnimation();
    return;
  }
  // The list is rebuilt at each opening, so a privacy button that isn't needed takes no place in
  // the column.
  std::vector<Ref<UiRect>> items;
  if (IsNeedShowGDPR()) items.push_back(gdprButton->object->Get<UiRect>());
  if (tapticButton) items.push_back(tapticButton->object->Get<UiRect>());
  SetButtonsInteractable(false);
  settingsButtonDropDownAnimation->ShowAnimation(items,
                                                 {this, [this] { SetButtonsInteractable(true); }});
}

void BaseMenuWindow::SetButtonsInteractable(bool value) {
  for (const Ref<Button>& button : {gdprButton, tapticButton}) {
    if (button) button->isInteractable = value;
  }
}

}  // namespace toyshelf
