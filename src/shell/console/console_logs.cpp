/*
 * Add folds a repeat into the newest line before it trims the front, so A, A, B, A is kept as
 * three lines, the first with a count of 2.
 */
#include "shell/console/console_logs.h"

namespace toyshelf {

void ConsoleLogs::Add(Log log) {
  const std::lock_guard lock(mutex);
  if (!logs.empty() && logs.back() == log) {
    ++logs.back().duplicateCount;
    return;
  }
  logs.push_back(std::move(log));
  if (logs.size() > MAX_LOG_COUNT) {
    logs.erase(logs.begin(), logs.begin() + static_cast<long>(logs.size() - MAX_LOG_COUNT));
  }
}

std::vector<Log> ConsoleLogs::Copy() const {
  const std::lock_guard lock(mutex);
  return logs;
}

void ConsoleLogs::Clear() {
  const std::lock_guard lock(mutex);
  logs.clear();
}

}  // namespace toyshelf
