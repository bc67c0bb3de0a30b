/*
 * Answers the events of the level loop and of the windows by switching windows or by asking
 * `LevelManager` to continue or rebuild. Play runs in a circle: a created level brings the menu, a
 * started one the HUD, and an exit picks an end window, where the player's answer leads back to
 * `LevelManager`. `lastScreenType` and `currentEndedLevelInfo` carry the outcome of an exit to the
 * later steps.
 */
#include "shell/level_loop/game_manager.h"

#include <memory>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "level/level/end_level_info.h"
#include "level/model/base_chunk.h"
#include "meta/end/base_end_level_window.h"
#include "meta/end/base_revive_window.h"
#include "meta/hud/base_game_window.h"
#include "shell/level_loop/level_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

void GameManager::Describe(Fields& fields) {
  fields("isNeedShowReviveWindow", isNeedShowReviveWindow);
}

// These subscriptions must stand before `LevelManager` builds its first level in its `OnStart`, or
// the menu would not be shown for it.
void GameManager::OnCreate() {
  LevelManager::OnLevelCreated.Subscribe(this, &GameManager::LevelManager_OnLevelCreated);
  LevelManager::OnLevelExit.Subscribe(this, &GameManager::LevelManager_OnLevelExit);
  LevelManager::OnLevelStarted.Subscribe(this, &GameManager::LevelManager_OnLevelStarted);
  BaseReviveWindow::OnReborn.Subscribe(this, &GameManager::ReviveWindow_OnReborn);
  BaseReviveWindow::OnRestart.Subscribe(this, &GameManager::ReviveWindow_OnRestart);
  BaseEndLevelWindow::OnClaimClicked.Subscribe(this, &GameManager::EndLevelWindow_OnClaimClicked);
  BaseGameWindow::OnRestart.Subscribe(this, &GameManager::GameWindow_OnRestart);
}

// Drops a pending restart, whose sequence is tagged with this manager.
void GameManager::OnDestroy() { tween::Kill(this); }

void GameManager::LevelManager_OnLevelCreated(std::vector<Ref<BaseChunk>> chunks) {
  (void)chunks;
  const Ref<WindowManager> windows = WindowManager::Instance();
  windows->HideCoinBar(false);
  windows->Hide(lastScreenType,
                {this, [] { WindowManager::Instance()->ShowWindow(WindowType::MenuScreen); }});
}

void GameManager::LevelManager_OnLevelStarted() {
  WindowManager::Instance()->Hide(
      WindowType::MenuScreen,
      {this, [] { WindowManager::Instance()->ShowWindow(WindowType::GameScreen); }});
}

void GameManager::LevelManager_OnLevelExit(bool isNeedShowEndWindow, EndedLevelInfo info) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  windows->ShowCoinBar();
  // Kept because the claim comes later and brings no report of its own.
  currentEndedLevelInfo = info;
  // Success is asked first, so `canRevive` counts only for a loss. A won bonus level leads to
  // BonusScreen, and a loss without a revive to LoseScreen.
  lastScreenType = info.isSuccess   ? (info.chunkType == ChunkType::Bonus ? WindowType::BonusScreen
                                                                          : WindowType::WinScreen)
                   : info.canRevive ? WindowType::ReviveScreen
                                    : WindowType::LoseScreen;
  std::shared_ptr<BaseWindowInfo> endInfo;
  if (lastScreenType == WindowType::ReviveScreen) {
    auto reviveInfo = std::make_shared<ReviveWindowInfo>();
    // 5 of 8 chunks give 0.625; a level that needs none gives 0 instead of a division by zero.
    reviveInfo->percent = info.neededChunksCount > 0
                              ? static_cast<float>(info.completedChunksCount) /
                                    static_cast<float>(info.neededChunksCount)
                              : 0.0f;
    endInfo = reviveInfo;
  } else {
    auto levelInfo = std::make_shared<EndLevelInfo>();
    levelInfo->coinsCount = info.coinsCount;
    endInfo = levelInfo;
  }
  windows->Hide(WindowType::GameScreen,
                {this, [this, isNeedShowEndWindow, info, endInfo] {
                   // With the revive window switched off, a loss that could be revived simply goes
                   // on, even when no end window was asked for. Without an end window, other exits
                   // lead straight to a rebuild.
                   if (!info.isSuccess && info.canRevive && !isNeedShowReviveWindow) {
                     LevelManager::Instance()->ContinueLevel();
                   } else if (isNeedShowEndWindow) {
                     WindowManager::Instance()->ShowWindow(lastScreenType, endInfo);
                   } else {
                     LevelManager::Instance()->DestroyAndCreateLevel(false, true);
                   }
                 }});
}

void GameManager::EndLevelWindow_OnClaimClicked(WindowType windowType, int coins) {
  (void)windowType;
  (void)coins;
  // After one part of a location the level stays: `isNeedRecreate` is then false, and
  // `LevelManager` only repeats its created and initialized events.
  LevelManager::Instance()->DestroyAndCreateLevel(false, !currentEndedLevelInfo.isPartOfLevel);
}

void GameManager::GameWindow_OnRestart(float restartTime, bool isImmediate) {
  const Sequence restart(this);
  // Unscaled, so that the wait runs out even while game time is slowed or stopped; the callback
  // then sets the scale back to 1.
  restart.SetUnscaled();
  restart.AppendInterval(restartTime)
      .AppendCallback({this, [isImmediate] {
                         WindowManager::Instance()->Hide(WindowType::GameScreen);
                         LevelManager::Instance()->DestroyAndCreateLevel(isImmediate, true);
                         Time::SetScale(1);
                       }});
}

// Goes on in the same level, with the chunk at its current index reset.
void GameManager::ReviveWindow_OnReborn() { LevelManager::Instance()->ContinueLevel(); }

void GameManager::ReviveWindow_OnRestart() {
  LevelManager::Instance()->DestroyAndCreateLevel(false, true);
}

REGISTER_COMPONENT(GameManager);

}  // namespace toyshelf
