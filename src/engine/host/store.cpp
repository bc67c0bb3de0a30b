/*
 * Keeps the saved values in memory and writes changes to an SQLite file, one transaction per
 * commit. Reads look only at memory; a setter updates it and also queues the change, which is
 * dropped once a commit has succeeded. If the file is busy or cannot be opened, the queue stays
 * and the next commit tries again, connecting first if need be. A damaged file is renamed, and a
 * new one is filled from memory.
 */
#include "engine/host/store.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <variant>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/app_local.h"
#include "engine/core/log.h"

namespace toyshelf {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int64_t, double, std::string>;

constexpr const char* kFileName = "save.db";
// Another program holding the file makes a frame wait this long at most before the write is put
// off to the next frame.
constexpr int kBusyMilliseconds = 20;
// The write-ahead log keeps a killed process from leaving half a frame, and without a sync at
// every commit the frame does not wait for the disk.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value);";

/// Why the file could not be used.
enum class Trouble { None, Busy, Damaged };

struct Failure {
  Trouble trouble = Trouble::None;
  std::string message;
};

// The low byte of an extended SQLite code is its primary code: 517 & 0xff is 5, SQLITE_BUSY.
// Whatever is not plain damage counts as Busy, a full disk too, so that a passing trouble does not
// get the file set aside.
Trouble Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_OK: return Trouble::None;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Trouble::Damaged;
    default: return Trouble::Busy;
  }
}

/// While the file is read, an error in SQL of our own means that its tables are not ours.
Trouble ClassifyReading(int code) {
  return (code & 0xff) == SQLITE_ERROR ? Trouble::Damaged : Classify(code);
}

class Statement {
 public:
  // When preparing fails the pointer stays null, so callers test it before use; finalizing null
  // does nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  sqlite3_stmt* operator*() const { return statement; }

 private:
  sqlite3_stmt* statement = nullptr;
};

/// The file's rows as they were read, or why they could not be.
std::map<std::string, Value, std::less<>> ReadRows(sqlite3* db, Failure& failure) {
  std::map<std::string, Value, std::less<>> rows;
  const auto fail = [&](int code) {
    // The message is copied at once, because later calls on the connection may replace it.
    failure = {ClassifyReading(code), sqlite3_errmsg(db)};
    return std::map<std::string, Value, std::less<>>();
  };
  if (const int code = sqlite3_exec(db, kSetup, nullptr, nullptr, nullptr)) return fail(code);

  // The check answers with the one row "ok" or with rows that describe the damage; the first of
  // those becomes the reason in the log.
  const Statement check(db, "PRAGMA quick_check");
  if (!*check) return fail(sqlite3_errcode(db));
  if (sqlite3_step(*check) != SQLITE_ROW) return fail(sqlite3_errcode(db));
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(*check, 0));
  if (!verdict || std::string_view(verdict) != "ok") {
    failure = {Trouble::Damaged, verdict ? verdict : "the check gave no answer"};
    return {};
  }

  const Statement select(db, "SELECT key, value FROM store");
  if (!*select) return fail(sqlite3_errcode(db));
  int code;
  while ((code = sqlite3_step(*select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(*select, 0));
    // SQLite allows NULL in a TEXT primary key, and such a row has no name to be read by.
    if (!key) continue;
    std::string name(key, sqlite3_column_bytes(*select, 0));
    // The value column has no declared type, so SQLite gives back the type that was written: 2.0
    // stays a float and does not turn into the integer 2.
    switch (sqlite3_column_type(*select, 1)) {
      case SQLITE_INTEGER: rows[std::move(name)] = sqlite3_column_int64(*select, 1); break;
      case SQLITE_FLOAT: rows[std::move(name)] = sqlite3_column_double(*select, 1); break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*select, 1));
        rows[std::move(name)] = std::string(text, sqlite3_column_bytes(*select, 1));
        break;
      }
      default: break;  // Another program's value, which every read passes over.
    }
  }
  // Rows that broke off halfway are thrown away, or a part of the save would pass for the whole.
  if (code != SQLITE_DONE) return fail(code);
  return rows;
}

/// The first name of the form save.damaged[-N].db that nothing has yet.
fs::path FreeName(const fs::path& folder) {
  for (int number = 1;; ++number) {
    const fs::path path =
        folder / (number == 1 ? "save.damaged.db" : fmt::format("save.damaged-{}.db", number));
    std::error_code unknown;
    // The log's name must be free as well, since SetAside moves the log along. If save.damaged.db
    // is taken, the next try is save.damaged-2.db.
    if (!fs::exists(path, unknown) && !fs::exists(path.string() + "-wal", unknown)) return path;
  }
}

struct Saves {
  Saves() = default;
  Saves(const Saves&) = delete;
  Saves& operator=(const Saves&) = delete;
  ~Saves() { Close(); }

  /// What reads see: the file's values with this frame's changes on top.
  std::map<std::string, Value, std::less<>> values;
  /// Written since the last commit; nothing for a deleted key.
  std::map<std::string, std::optional<Value>, std::less<>> changes;
  /// Whether everything was deleted since the last commit.
  bool isCleared = false;

  /// Empty while the store lives in memory.
  fs::path folder;
  // Null while there is no connection; Commit then tries to make one.
  sqlite3* db = nullptr;
  // Set from the first failure to the next successful write, so that lasting trouble is logged
  // once and not at every frame.
  bool isFailing = false;

  // An empty `value` deletes the key. The deletion is queued even when memory does not know the
  // key, because a file that could not be read yet may still hold it.
  void Change(std::string_view key, std::optional<Value> value) {
    if (value) {
      values.insert_or_assign(std::string(key), *value);
    } else if (const auto found = values.find(key); found != values.end()) {
      values.erase(found);
    }
    changes.insert_or_assign(std::string(key), std::move(value));
  }

  /// Connects to the file and lays its values under the changes not yet written.
  bool Connect() {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Failed("cannot make the folder: " + error.message());

    const fs::path path = folder / kFileName;
    if (fs::exists(path, error)) {
      // Setting the file aside frees its name, so the second Connect() starts a new file. If the
      // renaming fails, SetAside returns false and the recursion ends.
      if (!fs::is_regular_file(path, error)) return SetAside("it is not a file") && Connect();
      if (access(path.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        return SetAside("it may not be read and written") && Connect();
      }
    }
    const int code =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
      // SQLite may hand out a connection even when opening fails. It has the fuller message, and
      // it must still be closed.
      const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
      Disconnect();
      return Failed(message);
    }
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    Failure failure;
    auto rows = ReadRows(db, failure);
    if (failure.trouble == Trouble::Damaged) {
      // The connection is closed before the file is renamed, so that SQLite does not hold it under
      // its old name.
      Disconnect();
      return SetAside(failure.message) && Connect();
    }
    if (failure.trouble == Trouble::Busy) {
      Disconnect();
      return Failed(failure.message);
    }
    // The clearing comes first, because `changes` holds only what was written after it. With a=1
    // and b=2 in the file, DeleteAll and then a=5 leave just a=5.
    if (isCleared) rows.clear();
    for (auto& [key, value] : changes) {
      if (value) {
        rows.insert_or_assign(key, *value);
      } else {
        rows.erase(key);
      }
    }
    values = std::move(rows);
    return true;
  }

  /// Renames the file out of the way, so the player's progress is kept for someone to look at.
  bool SetAside(const std::string& reason) {
    const fs::path path = folder / kFileName;
    const fs::path kept = FreeName(folder);
    std::error_code error;
    fs::rename(path, kept, error);
    if (error) return Failed(fmt::format("cannot set the damaged file aside: {}", error.message()));
    // The write-ahead log may hold commits that are not in the main file yet, so it is kept under
    // the matching name. Often there is none, and that error is ignored.
    for (const char* companion : {"-wal", "-journal"}) {
      std::error_code missing;
      fs::rename(path.string() + companion, kept.string() + companion, missing);
    }
    // This is only an index into the log, which SQLite can build again.
    fs::remove(path.string() + "-shm", error);
    LogError("The saved game {} cannot be read ({}); it is kept as {} and the game starts afresh",
             path.string(), reason, kept.filename().string());
    return true;
  }

  void Disconnect() {
    sqlite3_close_v2(db);
    db = nullptr;
  }

  // Returns false in every case, so that Connect and SetAside can return its result directly.
  bool Failed(const std::string& message) {
    if (!isFailing) {
      LogError("Cannot save the game in {}: {}; trying again at the next frame", folder.string(),
               message);
    }
    isFailing = true;
    return false;
  }

  void Commit() {
    if (changes.empty() && !isCleared) return;
    // In memory `values` already has everything, and the queue is emptied so that it does not
    // grow.
    if (folder.empty()) {
      changes.clear();
      isCleared = false;
      return;
    }
    if (!db && !Connect()) return;
    const Trouble trouble = Write();
    if (trouble == Trouble::Damaged) {
      // Start a new file with everything that is known, rather than lose what is in the old one.
      Disconnect();
      SetAside(sqlite3_errstr(SQLITE_CORRUPT));
      // Queues every value known, not just this frame's: with 40 values in memory and one changed,
      // all 40 go into the new file at the next commit.
      isCleared = true;
      for (const auto& [key, value] : values) changes.insert_or_assign(key, value);
      return;
    }
    // The queue and the clear flag stay as they are for the next try.
    if (trouble != Trouble::None) return;
    changes.clear();
    isCleared = false;
    if (isFailing) LogInfo("The game is saved again in {}", folder.string());
    isFailing = false;
  }

  // Writes the queue in one transaction. A failure at any step rolls all of it back, so the file
  // keeps its last committed state.
  Trouble Write() {
    const auto fail = [&](int code) {
      const Trouble trouble = Classify(code);
      // Read before the rollback, which would replace the connection's message.
      Failed(sqlite3_errmsg(db));
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      // A failure must not come back as None, or Commit would drop changes that were not written.
      return trouble == Trouble::None ? Trouble::Busy : trouble;
    };
    // Takes the write lock at the start, so another writer is met here and not halfway through the
    // rows.
    if (const int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) {
      return fail(code);
    }
    if (isCleared) {
      if (const int code = sqlite3_exec(db, "DELETE FROM store", nullptr, nullptr, nullptr)) {
        return fail(code);
      }
    }
    const Statement upsert(db, "INSERT OR REPLACE INTO store(key, value) VALUES(?, ?)");
    const Statement remove(db, "DELETE FROM store WHERE key = ?");
    if (!*upsert || !*remove) return fail(sqlite3_errcode(db));
    for (const auto& [key, value] : changes) {
      sqlite3_stmt* statement = value ? *upsert : *remove;
      // A statement that has run must be reset before it can be bound again; on a fresh one this
      // does nothing.
      sqlite3_reset(statement);
      // SQLITE_STATIC means that SQLite does not copy the bytes. They belong to `changes`, which
      // stays untouched until the statement has run.
      sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (value) {
        std::visit(
            [&](const auto& written) {
              using T = std::decay_t<decltype(written)>;
              if constexpr (std::is_same_v<T, int64_t>) {
                sqlite3_bind_int64(statement, 2, written);
              } else if constexpr (std::is_same_v<T, double>) {
                sqlite3_bind_double(statement, 2, written);
              } else {
                sqlite3_bind_text(statement, 2, written.data(), static_cast<int>(written.size()),
                                  SQLITE_STATIC);
              }
            },
            *value);
      }
      if (const int code = sqlite3_step(statement); code != SQLITE_DONE) return fail(code);
    }
    if (const int code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr)) return fail(code);
    return Trouble::None;
  }

  void Close() {
    // Comes first, as the commit still needs the folder, the connection and the queue.
    Commit();
    Disconnect();
    values.clear();
    changes.clear();
    isCleared = false;
    folder.clear();
    isFailing = false;
  }
};

AppLocal<Saves> saves;

// Null when the key is missing and also when its value has another type. The pointer leads into
// the map, so it must not outlive the next change.
template <class T>
const T* Find(std::string_view key) {
  const auto found = saves->values.find(key);
  return found == saves->values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

bool Store::HasKey(std::string_view key) { return saves->values.contains(key); }

int Store::GetInt(std::string_view key, int fallback) {
  const int64_t* value = Find<int64_t>(key);
  // The file holds 64-bit integers. One beyond int, such as 3000000000, gives the fallback rather
  // than a cut-off number.
  return value && *value >= std::numeric_limits<int>::min() &&
                 *value <= std::numeric_limits<int>::max()
             ? static_cast<int>(*value)
             : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
  // An integer is not converted: after SetInt, GetFloat gives the fallback.
  const double* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string Store::GetString(std::string_view key, std::string fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::move(fallback);
}

void Store::SetInt(std::string_view key, int value) { saves->Change(key, int64_t{value}); }
void Store::SetFloat(std::string_view key, float value) { saves->Change(key, double{value}); }
void Store::SetString(std::string_view key, std::string value) {
  saves->Change(key, std::move(value));
}
void Store::DeleteKey(std::string_view key) { saves->Change(key, std::nullopt); }

void Store::DeleteAll() {
  saves->values.clear();
  // Changes queued earlier are void once everything goes; the flag carries the deletion to the
  // file.
  saves->changes.clear();
  saves->isCleared = true;
}

void Store::Open(const fs::path& folder) {
  Saves& store = *saves;
  // Writes what is still queued to the old folder before the new one is set.
  store.Close();
  store.folder = folder;
  // Connects at once, so that the saved values can be read before the first commit. A failure here
  // is logged, and later commits that have changes try again.
  if (!folder.empty()) store.Connect();
}

void Store::Commit() { saves->Commit(); }

void Store::Close() { saves->Close(); }

}  // namespace toyshelf
