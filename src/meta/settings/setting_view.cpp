/*
 * Drives the settings overlay's two switches and its privacy link. The panel keeps no copy of the
 * switch states: a tap asks AudioMrg for the opposite of its current flag, then ShowState redraws
 * both sprites from the flags.
 */
#include "meta/settings/setting_view.h"

#include "engine/host/publisher.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/audio/audio_mrg.h"

namespace toyshelf {

REGISTER_COMPONENT(SettingView);

void SettingView::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("closeBtn", closeBtn)("privacyBtn", privacyBtn);
  fields("vibrateBtn", vibrateBtn)("musicBtn", musicBtn);
  fields("btnImageOn", btnImageOn)("btnImageOff", btnImageOff);
  fields("musicBtnImage", musicBtnImage)("vibrateBtnImage", vibrateBtnImage);
}

void SettingView::OnStart() {
  PanelBase::Hide();
  closeBtn->OnClick.Subscribe(this, [this] { Hide(); });
  privacyBtn->OnClick.Subscribe(this, [] { Publisher::Current().OpenPrivacyPolicy(); });
  vibrateBtn->OnClick.Subscribe(this, &SettingView::ToggleVibrate);
  musicBtn->OnClick.Subscribe(this, &SettingView::ToggleMusic);
}

void SettingView::Show() {
  PanelBase::Show();
  // The flags can change while the panel is hidden, so the sprites are set anew on each opening.
  ShowState();
}

void SettingView::ToggleVibrate() {
  AudioMrg::ToggleVibrate(!AudioMrg::IsVibrateActive());
  ShowState();
}

void SettingView::ToggleMusic() {
  AudioMrg::ToggleSound(!AudioMrg::IsSoundActive());
  ShowState();
}

// Reads the flags back after a toggle, so the sprites follow what AudioMrg reports and not the
// tap.
void SettingView::ShowState() {
  musicBtnImage->sprite = AudioMrg::IsSoundActive() ? btnImageOn : btnImageOff;
  vibrateBtnImage->sprite = AudioMrg::IsVibrateActive() ? btnImageOn : btnImageOff;
}

}  // namespace toyshelf
