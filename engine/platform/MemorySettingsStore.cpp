#include "engine/platform/MemorySettingsStore.h"

namespace engine {

bool MemorySettingsStore::Has(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

SettingsStore::Kind MemorySettingsStore::KindOf(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return Kind::None;
  switch (it->second.index()) {
    case 0:
      return Kind::Int;
    case 1:
      return Kind::Float;
    default:
      return Kind::String;
  }
}

int32_t MemorySettingsStore::GetInt(std::string_view key, int32_t fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : fallback;
}

float MemorySettingsStore::GetFloat(std::string_view key, float fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void MemorySettingsStore::SetInt(std::string_view key, int32_t value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), std::string(value));
}

void MemorySettingsStore::Delete(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemorySettingsStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
}

std::vector<std::string> MemorySettingsStore::Keys() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [k, v] : values_) keys.push_back(k);
  return keys;
}

void MemorySettingsStore::Save() {
  std::lock_guard lock(mutex_);
  ++saves_;
}

int MemorySettingsStore::SaveCount() const {
  std::lock_guard lock(mutex_);
  return saves_;
}

}  // namespace engine
