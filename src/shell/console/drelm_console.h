#pragma once

#include <memory>
#include <vector>

#include "shell/console/console_logs.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

class LogListener;

/// Keeps every line of the engine's log from its creation on, so that a tester can read the log
/// on a device in the developer window's console. One lives in the game scene.
class DrelmConsole final : public Singleton<DrelmConsole> {
 public:
  DrelmConsole();
  ~DrelmConsole() override;

  /// A copy of the kept lines, oldest first.
  std::vector<Log> Logs() const { return logs.Copy(); }
  void ClearLogs() { logs.Clear(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  ConsoleLogs logs;
  std::unique_ptr<LogListener> listener;
};

}  // namespace toyshelf
