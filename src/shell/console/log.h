#pragma once

#include <string>

#include "engine/core/log.h"

namespace toyshelf {

/// One line of the engine's log as the developer console keeps it: repeats of the line that came
/// just before are counted on it rather than kept again.
struct Log {
  /// The longest text that a console row shows, in bytes.
  static constexpr size_t maxMessageLength = 16382;

  std::string message;
  std::string stackTrace;
  LogType type = LogType::Info;
  int duplicateCount = 1;

  std::string GetTruncatedMessage() const { return Truncated(message); }
  std::string GetTruncatedStackTrace() const { return Truncated(stackTrace); }

  /// The same line: the count does not matter.
  bool operator==(const Log& other) const {
    return message == other.message && stackTrace == other.stackTrace && type == other.type;
  }

 private:
  static std::string Truncated(const std::string& text);
};

}  // namespace toyshelf
