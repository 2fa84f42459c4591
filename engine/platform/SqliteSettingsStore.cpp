/*
 * Keeps settings in memory and mirrors them to one SQLite table. Open prepares the file and loads
 * all rows; after that each write changes the in-memory map and a map of pending changes, and Save
 * hands the pending changes to Commit as one transaction. Two locks split the work: one for the
 * maps, held briefly, and one for the database handle, held during disk work. Where both are
 * needed, the database lock is taken first.
 */
#include "engine/platform/SqliteSettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Column `kind` of the table; the numbers are part of the file format.
enum StoredKind { kStoredInt = 1, kStoredFloat = 2, kStoredString = 3 };

// Runs SQL that needs no result rows. The message is allocated by SQLite and must go back through
// sqlite3_free, which accepts null.
bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  if (error) *error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

// Creates the file owner-only before SQLite sees it, so it never exists with looser rights, and
// tightens an older file that has them.
bool PrepareFile(const std::filesystem::path& file, std::string& error) {
  // O_NOFOLLOW makes the open fail if the last path component is a symbolic link. The mode given
  // here applies only to a newly created file, hence the fchmod below.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  bool ok = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!ok) error = "cannot make " + file.string() + " owner-only";
  return ok;
}

}  // namespace

// Owns the two statements Commit reuses. Either may still be null when Load fails early;
// finalizing null does nothing.
struct SqliteSettingsStore::Statements {
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  ~Statements() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
  }
};

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& file, std::string& error) {
  if (!PrepareFile(file, error)) return nullptr;
  sqlite3* db = nullptr;
  // There is no create flag because PrepareFile has already made the file; SQLite takes an empty
  // file as a new database.
  int rc =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which carries the message and has to be closed;
    // it is null only when memory ran out.
    error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
  }
  // From here the store owns the handle, so a failed Load closes it through the destructor.
  // Nothing is pending then, so the Save in there returns before it needs the statements.
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file, db));
  if (!store->Load(error)) return nullptr;
  return store;
}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, sqlite3* db)
    : file_(std::move(file)), db_(db), statements_(std::make_unique<Statements>()) {}

SqliteSettingsStore::~SqliteSettingsStore() {
  Save();
  // The statements must go before the handle: sqlite3_close refuses to close a connection that
  // still has unfinalized statements.
  statements_.reset();
  sqlite3_close(db_);
}

// Sets up the connection, table and statements, then copies the rows into memory. Rows go into
// values_ but not pending_, so loading causes no write at the next save.
bool SqliteSettingsStore::Load(std::string& error) {
  // WAL: a commit appends to the log, so a process killed mid-commit leaves the last committed state.
  // NORMAL sync: a commit survives a crash of the app; only a power loss may drop the newest commits.
  if (!Exec(db_, "PRAGMA journal_mode=WAL", &error) || !Exec(db_, "PRAGMA synchronous=NORMAL", &error) ||
      !Exec(db_,
            "CREATE TABLE IF NOT EXISTS settings ("
            " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
            &error)) {
    error = file_.string() + ": " + error;
    return false;
  }
  // Prepared after the table exists, since SQLite resolves table names while preparing.
  if (sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                         SQLITE_PREPARE_PERSISTENT, &statements_->upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, "DELETE FROM settings WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                         &statements_->remove, nullptr) != SQLITE_OK) {
    error = file_.string() + ": " + sqlite3_errmsg(db_);
    return false;
  }
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &select, nullptr) != SQLITE_OK) {
    error = file_.string() + ": " + sqlite3_errmsg(db_);
    return false;
  }
  std::lock_guard lock(mutex_);
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // The byte count is asked for after the text, so it is the length of the UTF-8 form, and a key
    // with an embedded zero byte keeps its full length.
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_int(select, 1)) {
      case kStoredInt:
        values_.insert_or_assign(std::move(key), static_cast<int32_t>(sqlite3_column_int64(select, 2)));
        break;
      case kStoredFloat:
        values_.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
        break;
      case kStoredString: {
        // SQLite returns null for a blob of length zero, which is how an empty string comes back.
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_blob(select, 2));
        values_.insert_or_assign(std::move(key),
                                 std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(select, 2))));
        break;
      }
      default:
        // The row is left out of memory but stays in the file until its key is written or deleted,
        // or everything is cleared.
        Log::Warningf("settings store: skipping key of unknown kind {}", sqlite3_column_int(select, 1));
    }
  }
  sqlite3_finalize(select);
  // The loop also ends on a read error; only SQLITE_DONE means that all rows were seen.
  if (rc != SQLITE_DONE) {
    error = file_.string() + ": " + sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

// Both maps change under one lock, so a concurrent Save takes the write entirely or not at all.
// Several writes to a key between saves leave one pending entry with the last value.
void SqliteSettingsStore::SetInt(std::string_view key, int32_t value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), Value(value));
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), Value(value));
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), std::string(value));
  pending_.insert_or_assign(std::string(key), Value(std::string(value)));
}

void SqliteSettingsStore::Delete(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  // Recorded even if the key is not in memory; a later write to the same key replaces this
  // deletion.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SqliteSettingsStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  // Earlier pending writes are pointless once the table is cleared. Setting "a", calling DeleteAll
  // and setting "b" leaves the flag and "b", so the next commit empties the table and then inserts
  // "b".
  pending_.clear();
  pendingClearAll_ = true;
}

size_t SqliteSettingsStore::PendingCount() const {
  std::lock_guard lock(mutex_);
  // A pending clear counts as one write. A batch that Save is committing right now is not counted.
  return pending_.size() + (pendingClearAll_ ? 1 : 0);
}

void SqliteSettingsStore::Save() {
  std::lock_guard dbLock(dbMutex_);
  decltype(pending_) batch;
  bool clearAll = false;
  {
    std::lock_guard lock(mutex_);
    ++saves_;
    if (pending_.empty() && !pendingClearAll_) return;
    // The batch is moved out so that mutex_ is free during the commit, and setters do not wait for
    // the disk.
    batch.swap(pending_);
    clearAll = std::exchange(pendingClearAll_, false);
  }
  if (Commit(clearAll, batch)) return;
  // Keep the batch for the next save; writes made meanwhile are newer and win.
  std::lock_guard lock(mutex_);
  if (pendingClearAll_) return;  // a later DeleteAll supersedes the whole batch
  pendingClearAll_ = clearAll;
  // try_emplace leaves existing entries alone: if the failed batch held a=1 and a=2 was set
  // meanwhile, 2 stays.
  for (auto& [key, value] : batch) pending_.try_emplace(key, std::move(value));
}

std::string SqliteSettingsStore::CheckIntegrity() {
  std::lock_guard dbLock(dbMutex_);
  sqlite3_stmt* st = nullptr;
  std::string result;
  if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (!result.empty()) result += '\n';
      result += line ? line : "";
    }
  }
  // With no rows the check itself could not run, so SQLite's error is returned, read before
  // finalize.
  if (result.empty()) result = sqlite3_errmsg(db_);
  sqlite3_finalize(st);
  return result;
}

// Writes the batch in one transaction, all or nothing. The caller holds dbMutex_, as the
// statements are shared.
bool SqliteSettingsStore::Commit(bool clearAll, const std::map<std::string, std::optional<Value>, std::less<>>& batch) {
  std::string error;
  // IMMEDIATE takes the write lock at once, so a database locked by another connection fails here
  // and not halfway through the batch.
  if (!Exec(db_, "BEGIN IMMEDIATE", &error)) {
    Log::Errorf("settings store: cannot save: {}", error);
    return false;
  }
  bool ok = !clearAll || Exec(db_, "DELETE FROM settings", &error);
  for (auto it = batch.begin(); ok && it != batch.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* st = value ? statements_->upsert : statements_->remove;
    // SQLITE_STATIC means SQLite does not copy the bytes; they belong to the batch, which outlives
    // the step, and the bindings are cleared afterwards.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const auto* i = std::get_if<int32_t>(&*value)) {
        sqlite3_bind_int(st, 2, kStoredInt);
        sqlite3_bind_int64(st, 3, *i);
      } else if (const auto* f = std::get_if<float>(&*value)) {
        sqlite3_bind_int(st, 2, kStoredFloat);
        sqlite3_bind_double(st, 3, static_cast<double>(*f));
      } else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_int(st, 2, kStoredString);
        // A blob keeps every byte as written, valid UTF-8 or not.
        sqlite3_bind_blob(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok) error = sqlite3_errmsg(db_);
    // A statement must be reset before it can be bound again for the next key. The error text is
    // read first.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
  if (ok && Exec(db_, "COMMIT", &error)) return true;
  Log::Errorf("settings store: cannot save: {}", error);
  // The result is ignored because SQLite rolls back by itself on some errors, and then there is no
  // transaction left to end.
  Exec(db_, "ROLLBACK");
  return false;
}

}  // namespace engine
