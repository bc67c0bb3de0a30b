#pragma once

#include "shell/effects/effect_generate_info.h"
#include "shell/effects/effect_handler.h"
#include "shell/level_loop/ended_level_info.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class Button;

/// The base of the HUD while a level plays: a restart button that asks the level loop to rebuild
/// the level, and a win effect when the level exits won. Times are seconds.
class BaseGameWindow : public BaseWindow {
 public:
  void Describe(Fields& fields) override;

  /// Seconds to wait, and whether to rebuild within the call.
  static inline Event<float, bool> OnRestart;

 protected:
  void OnCreate() override;
  virtual void LevelManager_OnLevelEnded(EndedLevelInfo info);
  virtual void RestartButton_OnClick();

  EffectGenerateInfo winEffectGenerationInfo;
  Ref<Button> restartButton;
  float restartTime = 0;
  bool isImmediate = false;
  bool isNeedUseTransition = false;

 private:
  void LevelManager_OnLevelExit(bool isNeedShowWindow, EndedLevelInfo info);
};

}  // namespace toyshelf
