/*
 * Keeps integer and string preferences in memory and mirrors them to one JSON file. The
 * constructor loads the file; a setter that changes something marks the store dirty, and Tick,
 * called regularly, saves once the change is old enough, as does the destructor at the end. A save
 * writes a temporary file and renames it over the old one. A file that cannot be read is moved
 * aside rather than overwritten, and if the move fails, each save tries it again before writing. A
 * store without a file lives in memory only.
 */
#include "engine/core/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/FileBytes.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace wp {

namespace fs = std::filesystem;

namespace {

/// Which call failed and why; empty when all went well.
using Failure = std::optional<std::string>;

// Call it right after the failed call, before another one changes errno.
std::string ErrnoText(std::string_view call) {
  return std::string(call) + ": " + std::strerror(errno);
}

// The steady clock does not jump when the wall time is changed, so the auto-save wait keeps its
// length.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part: if 4 of 10 bytes went out, the loop goes on with the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

Failure SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return ErrnoText("open folder");
  Failure failure;
  // The message is built before close, which may change errno.
  if (::fsync(fd) != 0) failure = ErrnoText("fsync folder");
  ::close(fd);
  return failure;
}

// The rename is atomic and the temporary file is on disk before it, so a crash leaves either
// file whole; syncing the folder makes the rename itself survive a power cut.
Failure ReplaceFileDurably(const fs::path& file, std::string_view bytes) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "create_directories " + folder.string() + ": " + error.message();

  // The temporary file sits in the target's own folder because a rename cannot cross file systems.
  // mkstemp replaces the six X characters in place, so temp then holds the real name.
  std::string temp = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return ErrnoText("mkstemp");
  Failure failure;
  if (!WriteAll(fd, bytes)) {
    failure = ErrnoText("write");
  } else if (::fsync(fd) != 0) {
    failure = ErrnoText("fsync");
  }
  // Close runs in either case to free the descriptor, but its error is reported only if nothing
  // failed earlier.
  if (::close(fd) != 0 && !failure) failure = ErrnoText("close");
  if (!failure && ::rename(temp.c_str(), file.c_str()) != 0) failure = ErrnoText("rename");
  if (failure) {
    ::unlink(temp.c_str());
    return failure;
  }
  // If this fails, the new file is already in place, yet the save counts as failed and will be
  // repeated.
  return SyncFolder(folder);
}

using Values = std::map<std::string, PreferenceStore::Value, std::less<>>;

// Fills values from the text, or says why it cannot. One unsuitable entry rejects the whole text,
// and the entries before it are already in values, so the caller must drop them after a failure.
Failure ParseValues(const std::string& bytes, Values& values) {
  nlohmann::json doc;
  if (const auto fault = ParseJsonText(bytes, doc)) {
    return fault->what + " at byte " + std::to_string(fault->offset);
  }
  if (!doc.is_object()) return std::string("not a JSON object");
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (value.is_number_unsigned()) {
      // Unsigned numbers are tested first because is_number_integer accepts them too.
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(kMax)) return "\"" + key + "\" is out of int range";
      values.emplace(key, static_cast<int>(number));
    } else if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      if (number < kMin || number > kMax) return "\"" + key + "\" is out of int range";
      values.emplace(key, static_cast<int>(number));
    } else {
      // This refuses booleans, null, nested containers and numbers written with a fraction, even
      // 2.0.
      return "\"" + key + "\" is neither an integer nor a string";
    }
  }
  return std::nullopt;
}

// A name beside `file` that nothing has yet: the time it was set aside, and a counter after.
fs::path FreeAsideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = file.string() + ".unreadable-" + stamp;
  fs::path candidate = base;
  std::error_code error;
  // symlink_status looks at the link itself, so a dangling link also counts as taken. A second
  // file set aside within the same second gets the suffix -2.
  for (int n = 2; fs::exists(fs::symlink_status(candidate, error)); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// A save killed between mkstemp and rename leaves its temporary file; the rename is the
// commit, so such a file never holds anything the store has not also kept, or lost, as a whole.
void RemoveLeftoverTemporaries(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string prefix = file.filename().string() + ".tmp-";
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Only names with exactly six characters after the prefix match, as mkstemp makes them: for
    // prefs.json the prefix has 15 characters and the whole name 21.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
        it->is_regular_file(error)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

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
  std::error_code error;
  const fs::file_status status = fs::status(*file_, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    throw PrefsFileError(file_->string() + ": not a regular file");
  }
  RemoveLeftoverTemporaries(*file_);
  FileBytes read = FileBytes::Read(*file_);
  switch (read.status) {
    case FileBytes::Status::kMissing:
      // No file yet is the normal first run: the store starts empty and nothing is logged.
      return;
    case FileBytes::Status::kFailed:
      SetAside(read.failure);
      return;
    case FileBytes::Status::kRead:
      break;
  }
  // Parsing into a separate map keeps the entries of a half-read file out of the store.
  Values loaded;
  if (const Failure parseFailure = ParseValues(read.bytes, loaded)) {
    SetAside(*parseFailure);
    return;
  }
  values_ = std::move(loaded);
}

void PreferenceStore::SetAside(const std::string& reason) {
  const std::string problem = "prefs: cannot read " + file_->string() + " (" + reason + ")";
  fs::path aside;
  if (const Failure failure = MoveUnreadableAside(aside)) {
    // Makes Save try the move again before it writes, so the unread file is not overwritten.
    unreadableInPlace_ = true;
    log_->Warning(problem + " nor move it to " + aside.string() + " (" + *failure +
                  "); it is kept as it is and not saved over");
    return;
  }
  log_->Warning(problem + "; moved it to " + aside.string() + " and started empty");
}

Failure PreferenceStore::MoveUnreadableAside(fs::path& aside) const {
  // The name is set before the rename is tried, so callers can report it after a failure too.
  aside = FreeAsideName(*file_);
  if (::rename(file_->c_str(), aside.c_str()) != 0) return ErrnoText("rename");
  return std::nullopt;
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

// Returns true when nothing is left to write, also if nothing had changed or the store has no
// file. After a failure the store stays dirty.
bool PreferenceStore::Save() {
  if (!dirtySince_) return true;
  if (!file_) {
    dirtySince_.reset();
    return true;
  }
  Failure failure;
  if (unreadableInPlace_) {
    fs::path aside;
    failure = MoveUnreadableAside(aside);
    if (failure) {
      *failure = "the unreadable file cannot be moved to " + aside.string() + " (" + *failure + ")";
    } else {
      unreadableInPlace_ = false;
      log_->Warning("prefs: moved unreadable " + file_->string() + " to " + aside.string());
    }
  }
  // Skipped when the unreadable file could not be moved, since the rename would destroy it.
  if (!failure) failure = ReplaceFileDurably(*file_, Serialize());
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
