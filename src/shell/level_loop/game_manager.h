#pragma once

#include <vector>

#include "shell/helpers/singleton.h"
#include "shell/level_loop/ended_level_info.h"

namespace toyshelf {

class BaseChunk;
enum class WindowType;

/// Turns the level loop's events into windows: the home screen when a level is built, the HUD
/// when it starts, the end window when it exits, and the next level when the player claims. One
/// lives in the game scene. The handlers are named after the event that each one hears.
class GameManager final : public Singleton<GameManager> {
 public:
  void Describe(Fields& fields) override;

  void LevelManager_OnLevelCreated(std::vector<Ref<BaseChunk>> chunks);
  void LevelManager_OnLevelStarted();
  void LevelManager_OnLevelExit(bool isNeedShowEndWindow, EndedLevelInfo info);
  /// The player has claimed an end window's reward; both arguments are ignored.
  void EndLevelWindow_OnClaimClicked(WindowType windowType, int coins);
  /// After `restartTime` seconds of unscaled time the level is rebuilt.
  void GameWindow_OnRestart(float restartTime, bool isImmediate);
  void ReviveWindow_OnReborn();
  void ReviveWindow_OnRestart();

  /// The report of the last exit.
  const EndedLevelInfo& CurrentEndedLevelInfo() const { return currentEndedLevelInfo; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  bool isNeedShowReviveWindow = true;
  /// The window that the last exit opened; at first the home screen.
  WindowType lastScreenType{};
  EndedLevelInfo currentEndedLevelInfo;
};

}  // namespace toyshelf
