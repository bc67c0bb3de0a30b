/*
 * Listens to the level loop and the restart button, and turns them into a win effect and the
 * OnRestart event. Derived windows can replace the reaction to a level's end or to the button,
 * while the win effect stays private to this base.
 */
#include "meta/hud/base_game_window.h"

#include "engine/ui/button.h"
#include "shell/effects/effect_handler.h"
#include "shell/level_loop/level_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(BaseGameWindow);

void BaseGameWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("winEffectGenerationInfo", winEffectGenerationInfo)("restartButton", restartButton);
  fields("restartTime", restartTime)("isImmediate", isImmediate);
  fields("isNeedUseTransition", isNeedUseTransition);
}

void BaseGameWindow::OnCreate() {
  LevelManager::OnLevelExit.Subscribe(this, &BaseGameWindow::LevelManager_OnLevelExit);
  LevelManager::OnLevelEnded.Subscribe(
      this, [this](EndedLevelInfo info) { LevelManager_OnLevelEnded(info); });
  if (restartButton) restartButton->OnClick.Subscribe(this, [this] { RestartButton_OnClick(); });
}

void BaseGameWindow::LevelManager_OnLevelExit(bool isNeedShowWindow, EndedLevelInfo info) {
  (void)isNeedShowWindow;
  // A level left without success plays no effect.
  if (!info.isSuccess) return;
  // The window goes before the effect ends: the effect stays with the window's parent.
  winEffectGenerationInfo.parent = object->Parent();
  winEffectGenerationInfo.CreateAndPlayEffect();
}

void BaseGameWindow::LevelManager_OnLevelEnded(EndedLevelInfo info) {
  (void)info;
  // Once the level has ended, a late press must not ask for a rebuild.
  if (restartButton) restartButton->isInteractable = false;
}

void BaseGameWindow::RestartButton_OnClick() {
  // Starts before the event, because a listener may rebuild the level within the OnRestart call
  // when isImmediate is set.
  if (isNeedUseTransition) WindowManager::Instance()->PlayTransition();
  OnRestart(restartTime, isImmediate);
}

}  // namespace toyshelf
