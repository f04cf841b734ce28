#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/SceneLoader.h"

namespace wp {

/// Collects the errors and warnings of one file, each as "FILE: LOCATION: TEXT".
class SceneDiagnostics {
 public:
  explicit SceneDiagnostics(std::string file) : file_(std::move(file)) {}

  [[nodiscard]] const std::string& file() const { return file_; }
  void Error(std::string_view location, std::string_view fault);
  void Warning(std::string_view location, std::string_view text);
  /// A whole message from elsewhere (another file's SceneError), one error per line.
  void AddErrorLines(std::string_view message);

  [[nodiscard]] bool HasErrors() const { return !report_.errors.empty(); }
  [[nodiscard]] const SceneReport& report() const { return report_; }
  /// Hands over what was collected.
  SceneReport Take() { return std::move(report_); }

 private:
  [[nodiscard]] std::string Line(std::string_view location, std::string_view text) const;

  std::string file_;
  SceneReport report_;
};

}  // namespace wp
