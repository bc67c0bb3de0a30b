#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

// The log. Everything here may be called from any thread.

namespace toyshelf {

enum class LogType { Error, Assertion, Warning, Info, Exception };

/// Writes a line to the terminal and to every listener. While the log is switched off, only
/// exceptions get through.
void WriteLog(LogType type, const std::string& message, const std::string& stackTrace = {});
void SetLogEnabled(bool isEnabled);

/// Tells the player something in the terminal, whether or not the log is on.
void Notify(const std::string& message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogType::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives, on the thread that wrote it, one line at a time.
class LogListener {
 public:
  using Handler =
      std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

  explicit LogListener(Handler handler);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Handler handler;
};

/// Remembers the calls that led here, for the report of a fault that is about to be thrown.
void NoteFaultTrace();
/// The remembered calls as offsets into the program, which `addr2line` turns into lines.
std::string TakeFaultTrace();

}  // namespace toyshelf
