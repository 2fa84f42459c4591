#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/MemorySettingsStore.h"

struct sqlite3;

namespace engine {

// The settings store on disk: one SQLite file, created owner-only (0600). Every read is served by the
// in-memory copy inherited from `MemorySettingsStore`; writes are remembered and `Save` commits the
// ones made since the last save in one transaction (write-ahead log), so a crash loses at most the
// writes after the last save and never leaves a half-written state. Thread-safe.
class SqliteSettingsStore : public MemorySettingsStore {
 public:
  // Opens (or creates) the file and loads it into memory; nullptr with `error` set when it cannot.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& file, std::string& error);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  // Commits the pending writes. A failed commit (disk full) keeps them pending for the next save.
  void Save() override;

  const std::filesystem::path& File() const { return file_; }
  // SQLite's own consistency check of the file: "ok", or what is wrong.
  std::string CheckIntegrity();
  // Writes waiting for the next save.
  size_t PendingCount() const;

 private:
  struct Statements;
  SqliteSettingsStore(std::filesystem::path file, sqlite3* db);
  bool Load(std::string& error);
  bool Commit(bool clearAll, const std::map<std::string, std::optional<Value>, std::less<>>& batch);

  std::filesystem::path file_;
  sqlite3* db_;
  std::unique_ptr<Statements> statements_;
  // Guards the database handle; taken before `mutex_` so saves commit in the order they took batches.
  std::mutex dbMutex_;
  // Under `mutex_`: the final value (or deletion, as nullopt) of each key written since the last save.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool pendingClearAll_ = false;
};

}  // namespace engine
