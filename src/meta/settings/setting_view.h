#pragma once

#include "engine/render/texture.h"
#include "ui/windows/panel_base.h"

namespace toyshelf {

class Button;
class Image;

/// A settings overlay of sound and vibration switches and the platform's privacy page, each
/// switch showing its on or off sprite. It starts hidden.
class SettingView final : public PanelBase {
 public:
  void Describe(Fields& fields) override;
  void Show() override;

 private:
  void OnStart() override;
  void ToggleVibrate();
  void ToggleMusic();
  void ShowState();

  Ref<Button> closeBtn;
  Ref<Button> privacyBtn;
  Ref<Button> vibrateBtn;
  Ref<Button> musicBtn;
  Sprite btnImageOn;
  Sprite btnImageOff;
  Ref<Image> musicBtnImage;
  Ref<Image> vibrateBtnImage;
};

}  // namespace toyshelf
