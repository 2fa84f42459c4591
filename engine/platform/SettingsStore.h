#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's key-value settings store: under each key one 32-bit integer, 32-bit float or string.
// Reads come from memory; writes are committed by `Save`, which the engine calls once per frame and
// when the application pauses or quits. Thread-safe.
class SettingsStore {
 public:
  enum class Kind { None, Int, Float, String };

  virtual ~SettingsStore() = default;

  virtual bool Has(std::string_view key) const = 0;
  virtual Kind KindOf(std::string_view key) const = 0;
  // A missing key, or one holding another kind, answers `fallback`.
  virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual std::vector<std::string> Keys() const = 0;
  // Commits everything written since the last save.
  virtual void Save() = 0;
};

}  // namespace engine
