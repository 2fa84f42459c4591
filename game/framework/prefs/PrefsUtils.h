#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/math/BigInteger.h"

// The game's typed layer over the engine's settings store (32-bit ints, floats and strings per key).
// Reading a missing key first writes the caller's default, so every key once read exists afterwards;
// booleans are the ints 1 and 0; longs and big integers are decimal text; records are compact JSON
// text with their members in declaration order. The "Add" operations initialise or add: on a missing
// key they store the default and do not add.
//
// Text under a long or big-integer key that is not a decimal number (a damaged store; the game never
// writes such text) is logged and treated like a missing key.
class PrefsUtils {
 public:
  // The smallest int: as AddInt's default it means "store nothing".
  static constexpr int32_t kNoDefault = std::numeric_limits<int32_t>::min();

  static bool IsExist(std::string_view key);
  static void DeleteKey(std::string_view key);

  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static void SetInt(std::string_view key, int32_t value);
  // Present: stores old + number (wrapping) and answers true. Missing: stores defaultValue unless it is
  // kNoDefault, adds nothing and answers false.
  static bool AddInt(std::string_view key, int32_t number, int32_t defaultValue);

  static float GetFloat(std::string_view key, float defaultValue);
  static void SetFloat(std::string_view key, float value);

  // True exactly when the stored int is 1.
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);

  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);

  // A missing key or an empty text counts as missing.
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static void SetLong(std::string_view key, int64_t value);
  static bool AddLong(std::string_view key, int64_t number, int64_t defaultValue);

  static engine::BigInteger GetBigInteger(std::string_view key, int64_t defaultValue);
  static bool AddBigInteger(std::string_view key, const engine::BigInteger& number, int64_t defaultValue);

  // The record under `key` (stored as "" when missing, like any read); nullopt for the empty text or a
  // text that is not the record's JSON (logged). `defaultValue` is not used.
  template <class T>
  static std::optional<T> GetObject(std::string_view key, std::string_view defaultValue = {}) {
    (void)defaultValue;
    const std::string text = GetString(key, "");
    if (text.empty()) return std::nullopt;
    try {
      return engine::Json::parse(text).get<T>();
    } catch (const std::exception& e) {
      engine::Log::Errorf("PrefsUtils: the record under \"{}\" does not read: {}", key, e.what());
      return std::nullopt;
    }
  }
  template <class T>
  static void SetObject(std::string_view key, const T& value) {
    SetString(key, engine::Json(value).dump(-1, ' ', false, engine::Json::error_handler_t::replace));
  }

 private:
  // The number under `key`; nullopt when missing, empty or damaged (then logged).
  static std::optional<engine::BigInteger> ReadBigInteger(std::string_view key);
  static std::optional<int64_t> ReadLong(std::string_view key);
};
