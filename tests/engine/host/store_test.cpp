/*
 * Checks a key-value store kept in save.db, both through Store's own calls and through SQLite
 * connections that the tests open themselves. Values go in with the Set calls, stay out of the
 * file until Commit or Close writes them, and are often read after a Reopen to prove that they
 * came from disk. Store is one object for the whole process, so the fixture closes it before
 * deleting the test's folder. Tests that need another user or a sudden death fork a child, and do
 * so while the store is closed.
 */
#include "engine/host/store.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace toyshelf {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A save folder of the test's own, and the error lines written while it lives.
class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    std::string pattern = (fs::temp_directory_path() / "toyshelf-store-XXXXXX").string();
    folder = mkdtemp(pattern.data());
  }
  ~StoreTest() override {
    Store::Close();
    fs::remove_all(folder);
  }

  /// Runs a SQL statement on the file as another program would.
  std::string Query(const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &db);
    std::string result;
    // Values are joined with nothing between them, so the rows coins2 and level3 come back as
    // "coins2level3". SQLite passes a NULL as a null pointer, which could not be appended to a
    // string.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int count, char** values, char**) {
          for (int i = 0; i < count; ++i) *static_cast<std::string*>(out) += values[i] ?: "null";
          return 0;
        },
        &result, nullptr);
    sqlite3_close(db);
    return result;
  }

  void Reopen() {
    Store::Close();
    Store::Open(folder);
  }

  fs::path folder;
  std::vector<std::string> errors;
  // Declared after the list that its callback fills, so it is destroyed before that list is.
  LogListener log{[this](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(message);
  }};
};

TEST_F(StoreTest, ValuesKeepTheirTypesAcrossLaunches) {
  Store::Open(folder);
  Store::SetInt("coins", -12);
  Store::SetFloat("volume", 0.1f);
  // The 23 characters are 16 of JSON, a zero, five of "after" and the literal's own closing zero.
  // Without the length the string would end at the first zero.
  Store::SetString("record", std::string("{\"name\": \"Mill\"}\0after", 23));
  Store::SetString("empty", "");
  Store::SetInt("gone", 1);
  Store::Commit();
  Store::DeleteKey("gone");
  Reopen();

  EXPECT_EQ(Store::GetInt("coins"), -12);
  EXPECT_EQ(Store::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Store::GetString("record"), std::string("{\"name\": \"Mill\"}\0after", 23));
  EXPECT_TRUE(Store::HasKey("empty"));
  EXPECT_FALSE(Store::HasKey("gone"));
  // In key order the rows are coins, empty, record and volume.
  EXPECT_EQ(Query("SELECT typeof(value) FROM store ORDER BY key"), "integertexttextreal");
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StoreTest, ReadsSeeTheFrameBeforeItIsWritten) {
  Store::Open(folder);
  Store::SetInt("level", 3);
  Store::SetInt("level", 4);
  EXPECT_EQ(Store::GetInt("level"), 4);
  // A zero, not an empty answer, also shows that Open has already made the table.
  EXPECT_EQ(Query("SELECT count(*) FROM store"), "0");

  Store::Commit();
  EXPECT_EQ(Query("SELECT value FROM store WHERE key = 'level'"), "4");

  Store::DeleteAll();
  Store::SetString("name", "after");
  EXPECT_FALSE(Store::HasKey("level"));
  EXPECT_EQ(Store::GetString("name"), "after");
  Store::Commit();
  EXPECT_EQ(Query("SELECT key || value FROM store"), "nameafter");
}

TEST_F(StoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
  Store::Open(folder);
  Store::SetString("text", "7");
  Store::SetInt("whole", 7);
  Store::SetFloat("real", 7);
  Store::Commit();
  Query(
      "INSERT INTO store VALUES ('blob', x'07'), ('nothing', NULL), ('huge', 9876543210),"
      "('other', 'x')");
  Reopen();

  for (const char* key : {"text", "real", "blob", "nothing", "huge"}) {
    EXPECT_EQ(Store::GetInt(key, -1), -1) << key;
  }
  // The stored type has to match the one asked for: neither a whole number nor the text "7" is
  // turned into a float.
  for (const char* key : {"text", "whole", "blob", "huge"}) {
    EXPECT_EQ(Store::GetFloat(key, -1), -1) << key;
  }
  for (const char* key : {"whole", "real", "blob", "nothing"}) {
    EXPECT_EQ(Store::GetString(key, "none"), "none") << key;
  }
  EXPECT_EQ(Store::GetString("other"), "x");
  EXPECT_EQ(Store::GetInt("missing", 5), 5);
}

TEST_F(StoreTest, WithoutAFolderTheValuesLastAsLongAsTheApp) {
  Store::Open({});
  Store::SetInt("coins", 5);
  Store::Commit();
  EXPECT_EQ(Store::GetInt("coins"), 5);
  Store::Close();
  Store::Open({});
  EXPECT_FALSE(Store::HasKey("coins"));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
  // 400 values of 100 characters take at least 40,000 bytes, so damage done at byte 12,288 lands
  // inside the file.
  const auto writeDatabase = [&] {
    Store::Open(folder);
    for (int i = 0; i < 400; ++i) Store::SetString(fmt::format("key{}", i), std::string(100, 'x'));
    Store::Close();
    // Moves whatever a write-ahead log still holds into save.db and empties the log, so that no
    // good copy beside the file hides the damage.
    Query("PRAGMA wal_checkpoint(TRUNCATE)");
  };
  const std::vector<std::pair<std::string, std::function<void()>>> damages = {
      {"not a database", [&] { std::ofstream(folder / "save.db") << "level 12, coins 300"; }},
      {"a page overwritten",
       [&] {
         writeDatabase();
         // Opened for reading as well, because a stream opened for output alone would cut the file
         // to nothing.
         std::fstream file(folder / "save.db", std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(4096 * 3);
         file << std::string(4096, '\x5a');
       }},
      {"another program's table",
       [&] {
         fs::remove(folder / "save.db");
         // A healthy SQLite file whose table has other columns, so checking the file format alone
         // would let it through.
         Query("CREATE TABLE store(name TEXT, amount INTEGER)");
       }},
      {"a folder", [&] { fs::create_directory(folder / "save.db"); }},
  };

  std::vector<std::string> kept;
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    damage();
    errors.clear();
    // Measured after the damage and before Open moves the file. A folder counts as 0, which skips
    // the comparison of sizes below.
    const auto size =
        fs::is_regular_file(folder / "save.db") ? fs::file_size(folder / "save.db") : 0;
    Store::Open(folder);
    ASSERT_THAT(errors, ElementsAre(HasSubstr("cannot be read")));
    EXPECT_FALSE(Store::HasKey("key1"));
    Store::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(Store::GetInt("fresh"), 1);
    Store::Close();

    // The first file set aside has no number and later ones count from 2: with one name in the
    // list, the next is save.damaged-2.db.
    const fs::path set =
        kept.empty() ? "save.damaged.db" : fmt::format("save.damaged-{}.db", kept.size() + 1);
    EXPECT_THAT(errors[0], HasSubstr(set.string()));
    ASSERT_TRUE(fs::exists(folder / set));
    if (size) {
      EXPECT_EQ(fs::file_size(folder / set), size);
    }
    kept.push_back(set);
    fs::remove_all(folder / "save.db");
  }
}

TEST_F(StoreTest, AFileThatThePlayerMayNotReadIsSetAside) {
  Store::Open(folder);
  Store::SetInt("coins", 3);
  // An SQLite connection must not be carried over a fork, so the store is closed first.
  Store::Close();
  fs::permissions(folder / "save.db", fs::perms::none);
  fs::permissions(folder, fs::perms::all);

  // The owner of a file may read it whatever its permissions say, so the player is someone else.
  const pid_t player = fork();
  ASSERT_GE(player, 0);
  if (player == 0) {
    // Root passes over permission bits, so a child running as root takes another user id first;
    // exit code 2 tells that this failed.
    if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
    Store::Open(folder);
    // The child fills its own copy of the error list, which the parent cannot see, so it judges
    // the outcome itself and answers with its exit code.
    const bool isFresh = !Store::HasKey("coins") && errors.size() == 1 &&
                         errors[0].find("may not be read") != std::string::npos;
    Store::SetInt("coins", 4);
    Reopen();
    // Leaving this way skips the fixture's destructor, which would delete the folder that the
    // parent has yet to look into.
    _exit(isFresh && Store::GetInt("coins") == 4 ? 0 : 1);
  }
  int status = -1;
  waitpid(player, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(fs::exists(folder / "save.damaged.db"));
}

TEST_F(StoreTest, AFailedWriteIsTriedAgainAndLosesNothing) {
  Store::Open(folder);
  Store::SetInt("coins", 1);
  Store::Commit();

  // Another program holds the file's write lock.
  sqlite3* other = nullptr;
  sqlite3_open((folder / "save.db").c_str(), &other);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Store::SetInt("coins", 2);
  Store::Commit();
  Store::SetInt("level", 3);
  Store::Commit();
  // Two commits failed but one line was logged: the error is not repeated while the trouble lasts.
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Store::GetInt("coins"), 2);
  EXPECT_EQ(Query("SELECT value FROM store WHERE key = 'coins'"), "1");

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing new was set, yet this writes both frames that could not be saved.
  Store::Commit();
  EXPECT_EQ(Query("SELECT key || value FROM store ORDER BY key"), "coins2level3");
  EXPECT_THAT(errors, testing::SizeIs(1));
}

TEST_F(StoreTest, AFolderThatCannotBeMadeIsTriedAgain) {
  const fs::path blocked = folder / "saves";
  std::ofstream(blocked) << "in the way";
  Store::Open(blocked / "game");
  Store::SetInt("coins", 9);
  Store::Commit();
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Store::GetInt("coins"), 9);

  fs::remove(blocked);
  Store::Commit();
  Store::Close();
  Store::Open(blocked / "game");
  EXPECT_EQ(Store::GetInt("coins"), 9);
}

/// Writes the frame number under many keys, frame after frame, until it is killed.
[[noreturn]] void WriteFrames(const fs::path& folder, int ready) {
  Store::Open(folder);
  // If the parent fails before killing it, the writer still ends by itself.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int frame = Store::GetInt("frame") + 1; std::chrono::steady_clock::now() < end; ++frame) {
    Store::SetInt("frame", frame);
    for (int i = 0; i < 200; ++i) Store::SetInt(fmt::format("key{}", i), frame);
    Store::SetString("text", std::to_string(frame));
    Store::Commit();
    // Tells the parent, once, that a whole frame has been committed. A kill before that could
    // leave nothing new to check.
    if (ready >= 0) {
      (void)!write(ready, "!", 1);
      close(ready);
      ready = -1;
    }
  }
  _exit(0);
}

TEST_F(StoreTest, AKilledWriterLeavesAWholeFrame) {
  int last = 0;
  for (const int milliseconds : {5, 50, 150}) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(pipe[0]);
      WriteFrames(folder, pipe[1]);
    }
    // With the parent's copy of the write end closed, the read returns 0 if the child dies early;
    // otherwise it would wait forever.
    close(pipe[1]);
    char ready;
    ASSERT_EQ(read(pipe[0], &ready, 1), 1);
    close(pipe[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    kill(writer, SIGKILL);
    // Once the child is reaped its file locks are gone too, so Open does not meet them.
    waitpid(writer, nullptr, 0);

    Store::Open(folder);
    const int frame = Store::GetInt("frame");
    EXPECT_GT(frame, last);
    // A frame torn by the kill would show, say, key0 at 8 and key199 still at 7.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(Store::GetInt(fmt::format("key{}", i)), frame) << i;
    EXPECT_EQ(Store::GetString("text"), std::to_string(frame));
    Store::Close();
    last = frame;
  }
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace toyshelf
