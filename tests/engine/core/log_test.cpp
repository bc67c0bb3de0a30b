/*
 * Writes 1600 log lines from eight threads at once and checks that a listener gets each of them
 * once, unmixed and with its own trace.
 */
#include "engine/core/log.h"

#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace toyshelf {
namespace {

TEST(Log, LinesFromManyThreadsReachAListenerWhole) {
  constexpr int kThreads = 8;
  constexpr int kLines = 200;
  const std::string padding(300, '.');
  // The listener hears one line at a time, so it needs no lock of its own.
  std::vector<std::string> heard;
  const LogListener listener([&](const std::string& message, const std::string& trace, LogType) {
    heard.push_back(message + "|" + trace);
  });

  std::vector<std::thread> writers;
  for (int thread = 0; thread < kThreads; ++thread) {
    // The thread number is captured by value because the loop goes on changing it while the
    // writers run.
    writers.emplace_back([&, thread] {
      for (int line = 0; line < kLines; ++line) {
        // The trace is a number unique to the line, such as 1 * 200 + 5 = 0xcd, so a message
        // paired with another's trace is noticed.
        WriteLog(LogType::Warning, fmt::format("{} {} {}", thread, line, padding),
                 fmt::format("{:#x}", thread * kLines + line));
      }
    });
  }
  for (std::thread& writer : writers) writer.join();

  std::set<std::string> expected;
  for (int thread = 0; thread < kThreads; ++thread) {
    for (int line = 0; line < kLines; ++line) {
      expected.insert(fmt::format("{} {} {}|{:#x}", thread, line, padding, thread * kLines + line));
    }
  }
  // The sizes are compared first because the set below would hide a line heard twice.
  EXPECT_EQ(heard.size(), expected.size());
  EXPECT_EQ(std::set(heard.begin(), heard.end()), expected);
}

}  // namespace
}  // namespace toyshelf
