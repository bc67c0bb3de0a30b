#pragma once

#include "ui/windows/base_window.h"

namespace toyshelf {

class Button;
class Image;
class Text;

/// What the revive window is opened with: built parts over needed parts, from 0 to 1.
struct ReviveWindowInfo : BaseWindowInfo {
  float percent = 0;
};

/// Offers a failed level a second chance for a video while a timer runs down in real time; the
/// timer's end is the same as the restart button. No level of the game fails, so it never opens.
class BaseReviveWindow final : public BaseWindow {
 public:
  static constexpr const char* kRevivePlace = "ad_rewarded_revive";
  /// Seconds before the restart button comes, and of its text's fade.
  static constexpr float kRestartDelay = 1.6f;
  static constexpr float kRestartFade = 0.8f;

  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

  static inline Event<> OnRestart;
  static inline Event<> OnReborn;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void Restart();
  void Continue();

  Ref<Button> restartButton;
  Ref<Button> continueButton;
  Ref<Button> continueCircleButton;
  Ref<Text> restartText;
  /// Holds a "{0}" for the percent built.
  Ref<Text> percentText;
  Ref<Text> timerText;
  float restartTextAlfa = 1;
  Ref<Image> timerImage;
  Ref<Image> timerShadowImage;
  float timerTime = 5;  ///< Seconds.
};

}  // namespace toyshelf
