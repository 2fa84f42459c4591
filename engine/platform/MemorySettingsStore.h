#pragma once

#include <map>
#include <mutex>
#include <variant>

#include "engine/platform/SettingsStore.h"

namespace engine {

// A settings store that lives in memory only (tests, and a fallback when no file can be opened).
class MemorySettingsStore : public SettingsStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  bool Has(std::string_view key) const override;
  Kind KindOf(std::string_view key) const override;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;
  void Save() override;

  // Number of `Save` calls, for tests of when the engine commits.
  int SaveCount() const;

 protected:
  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> values_;
  int saves_ = 0;
};

}  // namespace engine
