#include "engine/core/PreferenceStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/DurableFile.h"
#include "engine/core/ErrnoText.h"
#include "engine/core/FileBytes.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Quoted.h"

namespace wp {

namespace fs = std::filesystem;

namespace {

/// Which call failed and why; empty when all went well.
using Failure = std::optional<std::string>;

using Values = std::map<std::string, PreferenceStore::Value, std::less<>>;

/// The values of a store's text; a text that is not a JSON object is a failure. A value that is
/// neither a 32-bit integer nor a string is left out and its key, with why, put in `dropped`.
Failure ParseValues(const std::string& bytes, Values& values, std::vector<std::string>& dropped) {
  nlohmann::json doc;
  std::vector<std::string> repeated;
  if (const auto fault = ParseJsonText(bytes, doc, &repeated)) {
    return fault->what + " at byte " + std::to_string(fault->offset);
  }
  if (!doc.is_object()) return std::string("not a JSON object");
  // Which of two values is the player's cannot be told: neither is taken, and the file is
  // copied aside with both.
  for (const std::string& key : repeated) {
    if (doc.erase(key) > 0) dropped.push_back(Quoted(key) + " (given twice)");
  }
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::uint64_t{kMax}) {
      values.emplace(key, static_cast<int>(value.get<std::uint64_t>()));
    } else if (value.is_number_integer() && !value.is_number_unsigned() &&
               value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax) {
      values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
    } else if (value.is_number_integer()) {
      dropped.push_back(Quoted(key) + " (out of int range)");
    } else {
      dropped.push_back(Quoted(key) + " (neither an integer nor a string)");
    }
  }
  return std::nullopt;
}

// A name beside `file` that nothing has yet: the time it was set aside, and a counter after.
fs::path FreeAsideName(const fs::path& file, const std::string& tag) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = file.string() + tag + stamp;
  fs::path candidate = base;
  std::error_code error;
  for (int n = 2; fs::exists(fs::symlink_status(candidate, error)); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// A save killed between mkstemp and rename leaves its temporary file; the rename is the
// commit, so such a file never holds anything the store has not also kept, or lost, as a whole.
void RemoveLeftoverTemporaries(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (DurableFile::IsTemporaryOf(file, it->path().filename().string()) &&
        it->is_regular_file(error)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

double PreferenceStore::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The log is kept by pointer and the destructor may still write to it, so it must outlive the
// store. An empty clock is replaced by the steady one.
PreferenceStore::PreferenceStore(std::filesystem::path file, const Log& log, Clock clock)
    : file_(std::move(file)), log_(&log), clock_(clock ? std::move(clock) : Clock(SteadySeconds)) {
  Load();
}

PreferenceStore::~PreferenceStore() {
  Save();
}

// A key that holds a string gives the fallback, just as a missing key does.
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
    // Setting the value already held leaves the store clean, so no save follows. A string under
    // this key does not match and is replaced by the integer.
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
    if (auto* old = std::get_if<std::string>(&it->second)) {
      if (*old == value) return;
      old->assign(value);  // reuses the buffer
    } else {
      it->second = std::string(value);
    }
  } else {
    values_.emplace(std::string(key), std::string(value));
  }
  MarkDirty();
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::MarkDirty() {
  // Keeps the time of the first unsaved change: after changes at 10 s and 12 s it is still 10, so
  // steady changes cannot put off the save forever.
  if (!dirtySince_) dirtySince_ = clock_ ? clock_() : 0.0;
}

void PreferenceStore::Load() {
  // Only a regular file is ever set aside or replaced: a folder or a device named by mistake
  // must never be moved.
  if (!file_->has_filename())
    throw PrefsFileError(file_->string() + ": names a folder, not a file");
  // The store is the file its path names: a link is followed once, here, so that saves replace
  // the file and not the link, and every path to one file shares one lock.
  file_ = DurableFile::Resolve(*file_);
  std::error_code error;
  const fs::file_status status = fs::symlink_status(*file_, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    throw PrefsFileError(file_->string() + ": not a regular file");
  }
  lock_.emplace(*file_);
  // Another process's save in flight is not ours to remove: only the owner, or the next one
  // once the owner has died, knows that nothing will rename it.
  if (lock_->held()) RemoveLeftoverTemporaries(*file_);
  FileBytes read = FileBytes::Read(*file_);
  switch (read.status) {
    case FileBytes::Status::kMissing:
      return;
    case FileBytes::Status::kFailed:
      // Nothing says the file is broken: it may read again once the disk or its mode is mended.
      throw PrefsReadError(file_->string() + ": " + read.failure + "; nothing was moved");
    case FileBytes::Status::kRead:
      break;
  }
  Values loaded;
  std::vector<std::string> dropped;
  if (const Failure parseFailure = ParseValues(read.bytes, loaded, dropped)) {
    SetAside(*parseFailure);
    return;
  }
  values_ = std::move(loaded);
  if (!dropped.empty()) CopyAside(dropped);
}

void PreferenceStore::SetAside(const std::string& reason) {
  const std::string problem = "prefs: cannot read " + file_->string() + " (" + reason + ")";
  fs::path aside;
  if (const Failure failure = KeepAside(Aside::kMove, aside)) {
    asidePending_ = Aside::kMove;
    log_->Warning(problem + " nor move it to " + aside.string() + " (" + *failure +
                  "); it is kept as it is and not saved over");
    return;
  }
  log_->Warning(problem + "; moved it to " + aside.string() + " and started empty");
}

void PreferenceStore::CopyAside(const std::vector<std::string>& dropped) {
  std::string keys;
  for (const std::string& key : dropped) keys += (keys.empty() ? "" : ", ") + key;
  const std::string problem = "prefs: " + file_->string() + ": left out " + keys;
  fs::path aside;
  if (const Failure failure = KeepAside(Aside::kCopy, aside)) {
    asidePending_ = Aside::kCopy;
    log_->Warning(problem + " and kept every other key; it cannot be copied to " + aside.string() +
                  " (" + *failure + "), so it is not saved over");
    return;
  }
  log_->Warning(problem + " and kept every other key; the file as it was is copied to " +
                aside.string());
}

Failure PreferenceStore::KeepAside(Aside how, fs::path& aside) const {
  if (how == Aside::kMove) {
    aside = FreeAsideName(*file_, ".unreadable-");
    if (::rename(file_->c_str(), aside.c_str()) != 0) return ErrnoText("rename");
    return std::nullopt;
  }
  aside = FreeAsideName(*file_, ".original-");
  const FileBytes read = FileBytes::Read(*file_);
  if (read.status != FileBytes::Status::kRead) return read.failure;
  return DurableFile::Replace(aside, read.bytes);
}

std::string PreferenceStore::Serialize() const {
  // Starting from an object makes an empty store print {} rather than null, which ParseValues
  // would refuse.
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&doc, &entry](const auto& v) { doc[entry.first] = v; }, entry.second);
  }
  // Strings are meant to be UTF-8; a stray byte must not make the save throw.
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::Save() {
  if (!dirtySince_) return true;
  if (!file_) {
    dirtySince_.reset();
    return true;
  }
  Failure failure;
  if (asidePending_ != Aside::kNone) {
    fs::path aside;
    const bool move = asidePending_ == Aside::kMove;
    failure = KeepAside(asidePending_, aside);
    if (failure) {
      *failure = std::string(move ? "the unreadable file cannot be moved to "
                                  : "the file as it was cannot be copied to ") +
                 aside.string() + " (" + *failure + ")";
    } else {
      asidePending_ = Aside::kNone;
      log_->Warning(std::string(move ? "prefs: moved unreadable " : "prefs: copied ") +
                    file_->string() + " to " + aside.string());
    }
  }
  if (!failure) failure = DurableFile::Replace(*file_, Serialize());
  if (failure) {
    const std::string message = "prefs: could not save " + file_->string() + ": " + *failure;
    log_->Warning(message);
    if (onSaveFailed_) onSaveFailed_(message);
    // Start the wait over, so a broken disk is retried every few seconds, not every frame.
    dirtySince_ = clock_();
    return false;
  }
  dirtySince_.reset();
  return true;
}

void PreferenceStore::Tick() {
  // The file is tested first: a store without one may have no clock to call.
  if (file_ && dirtySince_ && clock_() - *dirtySince_ >= kAutoSaveSeconds) Save();
}

}  // namespace wp
