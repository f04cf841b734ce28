#include "engine/core/PreferenceStore.h"

#include "engine/core/Log.h"

namespace wp {

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file, const Log& log, Clock clock)
    : file_(std::move(file)), log_(&log), clock_(std::move(clock)) {}

PreferenceStore::~PreferenceStore() {
  Save();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (const int* old = std::get_if<int>(&it->second); old && *old == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  MarkDirty();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (const auto* old = std::get_if<std::string>(&it->second); old && *old == value) return;
    it->second = std::string(value);
  } else {
    values_.emplace(std::string(key), std::string(value));
  }
  MarkDirty();
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::MarkDirty() {
  if (!dirtySince_) dirtySince_ = clock_ ? clock_() : 0.0;
}

bool PreferenceStore::Save() {
  dirtySince_.reset();
  return true;
}

void PreferenceStore::Tick() {}

}  // namespace wp
