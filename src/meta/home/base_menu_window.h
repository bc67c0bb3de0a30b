#pragma once

#include "ui/windows/base_window.h"

namespace toyshelf {

class Button;
class DropDownAnimation;

/// A plain menu window whose settings button drops down a column of buttons under it: the
/// haptics switch, and the privacy page where the platform asks for consent.
class BaseMenuWindow : public BaseWindow {
 public:
  void Describe(Fields& fields) override;

  /// The privacy button is offered only where the platform asks for consent.
  bool IsNeedShowGDPR() const;

 protected:
  void OnCreate() override;

 private:
  void SettingsButton_OnClick();
  void SetButtonsInteractable(bool value);

  Ref<DropDownAnimation> settingsButtonDropDownAnimation;
  Ref<Button> settingsButton;
  Ref<Button> gdprButton;
  Ref<Button> tapticButton;
  bool isSettingsButtonPressed = false;
};

}  // namespace toyshelf
