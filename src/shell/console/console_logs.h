#pragma once

#include <mutex>
#include <vector>

#include "shell/console/log.h"

namespace toyshelf {

/// The lines that the developer console keeps, oldest first, at most `MAX_LOG_COUNT` of them. The
/// log may add to it from any thread while the main thread reads or clears it: every access takes
/// its one lock, and a reader gets a copy.
class ConsoleLogs {
 public:
  static constexpr size_t MAX_LOG_COUNT = 1000;

  /// Counts the line on the last one when it repeats it; otherwise keeps it, dropping the oldest
  /// past the limit.
  void Add(Log log);
  std::vector<Log> Copy() const;
  void Clear();

 private:
  mutable std::mutex mutex;
  std::vector<Log> logs;
};

}  // namespace toyshelf
