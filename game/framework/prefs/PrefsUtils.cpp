/*
 * Routes typed reads and writes to the current engine's settings store. Ints, floats and strings
 * map directly onto store values, while longs and big integers share one decimal-text form, so a
 * key written as one can be read as the other while the number fits 64 bits. ReadBigInteger parses
 * for both, and ReadLong adds the range check.
 */
#include "game/framework/prefs/PrefsUtils.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"

namespace {

// Looked up on each call rather than cached, so it follows whichever engine is current.
engine::SettingsStore& Store() { return engine::Engine::Current().GetSettings(); }

}  // namespace

bool PrefsUtils::IsExist(std::string_view key) { return Store().Has(key); }

void PrefsUtils::DeleteKey(std::string_view key) { Store().Delete(key); }

int32_t PrefsUtils::GetInt(std::string_view key, int32_t defaultValue) {
  if (!Store().Has(key)) Store().SetInt(key, defaultValue);
  return Store().GetInt(key, defaultValue);
}

void PrefsUtils::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

bool PrefsUtils::AddInt(std::string_view key, int32_t number, int32_t defaultValue) {
  if (!Store().Has(key)) {
    // With kNoDefault the key stays missing, so the next AddInt answers false again.
    if (defaultValue != kNoDefault) Store().SetInt(key, defaultValue);
    return false;
  }
  // Added as unsigned because signed overflow is undefined: 2147483647 + 1 becomes -2147483648.
  const auto sum = static_cast<uint32_t>(Store().GetInt(key, 0)) + static_cast<uint32_t>(number);
  Store().SetInt(key, static_cast<int32_t>(sum));
  return true;
}

float PrefsUtils::GetFloat(std::string_view key, float defaultValue) {
  if (!Store().Has(key)) Store().SetFloat(key, defaultValue);
  return Store().GetFloat(key, defaultValue);
}

void PrefsUtils::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

// A stored 2 reads as false; a missing key gets 1 or 0 written by GetInt.
bool PrefsUtils::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void PrefsUtils::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

std::string PrefsUtils::GetString(std::string_view key, std::string_view defaultValue) {
  if (!Store().Has(key)) Store().SetString(key, defaultValue);
  return Store().GetString(key, defaultValue);
}

void PrefsUtils::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

std::optional<engine::BigInteger> PrefsUtils::ReadBigInteger(std::string_view key) {
  if (!Store().Has(key)) return std::nullopt;
  const std::string text = Store().GetString(key, "");
  // Empty text is missing without a log line, unlike text that fails to parse.
  if (text.empty()) return std::nullopt;
  auto value = engine::BigInteger::TryParse(text);
  if (!value)
    engine::Log::Errorf("PrefsUtils: \"{}\" holds \"{}\", not a decimal number; it reads as missing", key, text);
  return value;
}

std::optional<int64_t> PrefsUtils::ReadLong(std::string_view key) {
  auto value = ReadBigInteger(key);
  if (!value) return std::nullopt;
  // 9223372036854775807 still fits; one more is logged and reads as missing here, though
  // GetBigInteger returns it.
  if (value->FitsInt64()) return value->ToInt64();
  engine::Log::Errorf("PrefsUtils: \"{}\" holds {}, beyond a long; it reads as missing", key, *value);
  return std::nullopt;
}

int64_t PrefsUtils::GetLong(std::string_view key, int64_t defaultValue) {
  if (auto value = ReadLong(key)) return *value;
  // Also replaces empty, damaged or out-of-range text, so the next read finds a valid number.
  SetLong(key, defaultValue);
  return defaultValue;
}

void PrefsUtils::SetLong(std::string_view key, int64_t value) { Store().SetString(key, std::to_string(value)); }

bool PrefsUtils::AddLong(std::string_view key, int64_t number, int64_t defaultValue) {
  auto value = ReadLong(key);
  if (!value) {
    // Adding 5 with a default of 10 to a missing key stores 10, not 15.
    SetLong(key, defaultValue);
    return false;
  }
  SetLong(key, static_cast<int64_t>(static_cast<uint64_t>(*value) + static_cast<uint64_t>(number)));
  return true;
}

engine::BigInteger PrefsUtils::GetBigInteger(std::string_view key, int64_t defaultValue) {
  if (auto value = ReadBigInteger(key)) return *value;
  SetLong(key, defaultValue);
  return defaultValue;
}

bool PrefsUtils::AddBigInteger(std::string_view key, const engine::BigInteger& number, int64_t defaultValue) {
  auto value = ReadBigInteger(key);
  if (!value) {
    SetLong(key, defaultValue);
    return false;
  }
  // The sum does not wrap; once it outgrows 64 bits, ReadLong rejects the key.
  Store().SetString(key, (*value + number).ToString());
  return true;
}
