/*
 * Checks how a shared list of log lines merges repeats, drops its oldest lines, shortens long
 * texts and takes lines from several threads. Lines go in through Add and are read back through
 * Copy, in places while other threads are still adding. The last test takes the longer path, where
 * LogWarning on a worker thread reaches a listener whose callback adds the line.
 */
#include "shell/console/console_logs.h"

#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

// A line joins the one before it only if message, stack trace and type all match. The last line
// equals the first three, but others stand between, so it starts a new entry.
TEST(ConsoleLogsTest, OnlyRepeatsInARowAreCounted) {
  ConsoleLogs logs;
  for (int i = 0; i < 3; ++i) logs.Add({"tap", "", LogType::Info});
  logs.Add({"tap", "", LogType::Warning});
  logs.Add({"tap", "here", LogType::Warning});
  logs.Add({"tap", "", LogType::Info});
  EXPECT_THAT(logs.Copy(),
              ElementsAre(Field(&Log::duplicateCount, 3), Field(&Log::duplicateCount, 1),
                          Field(&Log::duplicateCount, 1), Field(&Log::duplicateCount, 1)));
}

TEST(ConsoleLogsTest, TheOldestLineGoesPastTheLimit) {
  ConsoleLogs logs;
  // The `<=` adds one line more than fits, "0" to "1000", so "0" falls out. The numbers differ so
  // that no two lines merge.
  for (size_t i = 0; i <= ConsoleLogs::MAX_LOG_COUNT; ++i) logs.Add({std::to_string(i)});
  const std::vector<Log> kept = logs.Copy();
  ASSERT_THAT(kept, SizeIs(ConsoleLogs::MAX_LOG_COUNT));
  EXPECT_EQ(kept.front().message, "1");
  EXPECT_EQ(kept.back().message, "1000");

  logs.Clear();
  EXPECT_THAT(logs.Copy(), testing::IsEmpty());
}

TEST(ConsoleLogsTest, LongTextsAreCutWithoutSplittingALetter) {
  const Log ascii{std::string(20000, 'a'), "short"};
  EXPECT_EQ(ascii.GetTruncatedMessage(), std::string(Log::maxMessageLength, 'a'));
  EXPECT_EQ(ascii.GetTruncatedStackTrace(), "short");
  EXPECT_EQ(Log{std::string(Log::maxMessageLength, 'b')}.GetTruncatedMessage().size(),
            Log::maxMessageLength);

  // Three bytes a letter: the cut falls inside the 5461st.
  std::string chinese;
  // The text has 18000 bytes. 5460 whole letters take 16380 bytes, and the cut drops the begun
  // letter instead of leaving part of it.
  for (int i = 0; i < 6000; ++i) chinese += "拼";
  EXPECT_EQ(Log{chinese}.GetTruncatedMessage().size(), 5460u * 3);
}

TEST(ConsoleLogsTest, LinesFromSeveralThreadsAreAllKeptWhileTheMainThreadReads) {
  ConsoleLogs logs;
  constexpr int kThreads = 4;
  // 4 * 200 = 800 lines stay under the limit of 1000; more than that would push out old lines and
  // break the count below.
  constexpr int kLines = 200;
  std::vector<std::thread> writers;
  for (int thread = 0; thread < kThreads; ++thread) {
    writers.emplace_back([&logs, thread] {
      for (int line = 0; line < kLines; ++line) {
        logs.Add({std::to_string(thread) + ":" + std::to_string(line)});
      }
    });
  }
  for (int read = 0; read < 50; ++read) {
    for (const Log& log : logs.Copy()) EXPECT_FALSE(log.message.empty());
  }
  for (std::thread& writer : writers) writer.join();

  const std::vector<Log> kept = logs.Copy();
  EXPECT_THAT(kept, SizeIs(kThreads * kLines));
  // Each thread's lines keep their order.
  for (int thread = 0; thread < kThreads; ++thread) {
    int next = 0;
    for (const Log& log : kept) {
      if (log.message.starts_with(std::to_string(thread) + ":")) {
        EXPECT_EQ(log.message, std::to_string(thread) + ":" + std::to_string(next++));
      }
    }
    EXPECT_EQ(next, kLines);
  }
}

TEST(ConsoleLogsTest, TheLogsListenerRecordsLinesWrittenOnOtherThreadsWhileItIsCleared) {
  ConsoleLogs logs;
  // Declared after logs, so it is destroyed first and its callback never holds a dead reference.
  const LogListener listener(
      [&logs](const std::string& message, const std::string& stackTrace, LogType type) {
        logs.Add({message, stackTrace, type});
      });
  const auto write = [](int from, int to) {
    return std::thread([from, to] {
      for (int line = from; line < to; ++line) LogWarning("worker {}", line);
    });
  };
  std::thread writer = write(0, 300);
  for (int round = 0; round < 20; ++round) {
    if (round == 10) logs.Clear();
    for (const Log& log : logs.Copy()) EXPECT_TRUE(log.message.starts_with("worker "));
  }
  writer.join();
  // Whatever the clearing left is the end of what was written, in order.
  std::vector<Log> kept = logs.Copy();
  // With 120 lines left, the first must be "worker 180". If none are left, the loop checks
  // nothing.
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].message, "worker " + std::to_string(300 - kept.size() + i));
  }

  // Five lines after the last Clear guarantee something to check, however much the clearing
  // removed.
  write(300, 305).join();
  kept = logs.Copy();
  ASSERT_GE(kept.size(), 5u);
  EXPECT_EQ(kept.back().message, "worker 304");
  EXPECT_EQ(kept.back().type, LogType::Warning);
}

}  // namespace
}  // namespace toyshelf
