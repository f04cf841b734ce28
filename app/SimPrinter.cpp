#include "app/SimPrinter.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <iostream>

#include "engine/core/NumberText.h"
#include "engine/core/Runtime.h"
#include "engine/scene/FieldCodec.h"

namespace wp::app {

namespace {

/// Text that JSON takes as it stands: printable ASCII without quotes or backslashes.
bool IsPlainText(const std::string& text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

SimPrinter::SimPrinter(std::ostream& out)
    : out_(out),
      scalars_(nlohmann::detail::output_adapter<char>(line_), ' ',
               nlohmann::json::error_handler_t::replace) {
  if (&out == &std::cout) {
    std::cout.flush();
    fd_ = STDOUT_FILENO;
  }
  line_.reserve(4096);
}

void SimPrinter::Watch(const ValuePath& path, Runtime& runtime) {
  // A PATH watched twice is one key of the line.
  for (const Watched& w : watches_) {
    if (w.cursor.path().text() == path.text()) return;
  }
  watches_.push_back(
      Watched{PathCursor(path, runtime), nlohmann::ordered_json(path.text()).dump() + ": "});
}

void SimPrinter::Print(const Runtime& runtime, LogCollector& log) {
  line_.clear();
  line_ += "{\"frame\": ";
  Append(runtime.frameCount());
  line_ += ", \"time\": ";
  // The shortest float text is what the JSON printer would show of it, without the round trip.
  const auto time = static_cast<float>(runtime.time());
  if (std::isfinite(time)) {
    line_ += FormatFloat(time);
  } else {
    line_ += "null";
  }
  line_ += ", \"watch\": {";
  for (std::size_t i = 0; i < watches_.size(); ++i) {
    if (i > 0) line_ += ", ";
    line_ += watches_[i].key;
    try {
      Append(watches_[i].cursor.Value());
    } catch (const PathError& e) {
      throw PathError(std::string("--watch ") + e.what());
    }
  }
  line_ += "}, \"log\": [";
  bool first = true;
  for (const LogEntry& entry : log.entries()) {
    if (!first) line_ += ", ";
    first = false;
    line_ += "{\"level\": \"";
    line_ += LogLevelName(entry.level);
    line_ += "\", \"text\": ";
    AppendString(entry.text);
    line_ += '}';
  }
  log.Clear();
  line_ += "]}\n";
  Emit();
}

void SimPrinter::Append(const nlohmann::json& value) {
  // One line with a space after every colon and comma, as the contract shows it.
  if (value.is_object()) {
    line_ += '{';
    bool first = true;
    for (const auto& [key, item] : value.items()) {
      if (!first) line_ += ", ";
      first = false;
      AppendString(key);
      line_ += ": ";
      Append(item);
    }
    line_ += '}';
  } else if (value.is_array()) {
    line_ += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) line_ += ", ";
      first = false;
      Append(item);
    }
    line_ += ']';
  } else {
    scalars_.dump(value, false, false, 0);
  }
}

void SimPrinter::AppendString(const std::string& text) {
  if (IsPlainText(text)) {
    line_ += '"';
    line_ += text;
    line_ += '"';
  } else {
    line_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

void SimPrinter::Emit() {
  if (fd_ < 0) {
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    out_.flush();
    return;
  }
  // A pipe may take a long line in parts.
  const char* at = line_.data();
  std::size_t left = line_.size();
  while (left > 0) {
    const ssize_t written = ::write(fd_, at, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      out_.setstate(std::ios::badbit);
      return;
    }
    at += written;
    left -= static_cast<std::size_t>(written);
  }
}

}  // namespace wp::app
