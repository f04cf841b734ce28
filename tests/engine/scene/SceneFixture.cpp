/*
 * Supplies what the scene tests share: reflected classes to load and inspect, and a folder of
 * assets that lasts as long as its object. Each StaticClass builds its description on the first
 * call and returns that same object from then on. TempAssets makes an empty folder, Write fills
 * it, and the destructor removes it with its contents.
 */
#include "tests/engine/scene/SceneFixture.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

#include "engine/core/ClassBuilder.h"

namespace wp::scenetest {

const ClassInfo& ProbeConfig::StaticClass() {
  static const ClassInfo info = ClassBuilder<ProbeConfig>("ProbeConfig")
                                    .Field("stepLength", &ProbeConfig::stepLength)
                                    .Field("threshold", &ProbeConfig::threshold)
                                    .Build();
  return info;
}

// Has no fields or operations: it serves as a component that is simply there.
const ClassInfo& Marker::StaticClass() {
  static const ClassInfo info = ClassBuilder<Marker>("Marker").Build();
  return info;
}

// The strings are the names by which tests and JSON reach the members, so renaming one here breaks
// the lookups that use it. The member secret_ is registered as "secret", through PrivateField.
const ClassInfo& Probe::StaticClass() {
  static const ClassInfo info = ClassBuilder<Probe>("Probe")
                                    .Field("count", &Probe::count)
                                    .Field("rate", &Probe::rate)
                                    .Field("flag", &Probe::flag)
                                    .Field("label", &Probe::label)
                                    .Field("v2", &Probe::v2)
                                    .Field("v3", &Probe::v3)
                                    .Field("tint", &Probe::tint)
                                    .Field("ids", &Probe::ids)
                                    .Field("target", &Probe::target)
                                    .Field("targets", &Probe::targets)
                                    .Field("peer", &Probe::peer)
                                    .Field("sprite", &Probe::sprite)
                                    .Field("sprites", &Probe::sprites)
                                    .Field("material", &Probe::material)
                                    .Field("materials", &Probe::materials)
                                    .Field("clip", &Probe::clip)
                                    .Field("config", &Probe::config)
                                    .Field("prefab", &Probe::prefab)
                                    .Field("onPress", &Probe::onPress)
                                    .PrivateField("secret", &Probe::secret_)
                                    .Operation("Add", &Probe::Add)
                                    .Operation("Scale", &Probe::Scale)
                                    .Operation("Rename", &Probe::Rename)
                                    .Operation("Aim", &Probe::Aim)
                                    .Operation("Reset", &Probe::Reset)
                                    .Build();
  return info;
}

TempAssets::TempAssets() {
  static std::atomic<int> counter{0};
  // The process id keeps test processes running side by side apart, and the counter does so for
  // folders within one process: process 4242 gets wanderpet-scene-4242-0, then -1.
  root_ = std::filesystem::temp_directory_path() /
          ("wanderpet-scene-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // An earlier process with the same id may have left a folder behind, and its files must not show
  // up in this one.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
}

TempAssets::~TempAssets() {
  std::error_code ignored;
  // The overload with an error code reports failure without throwing, which matters in a
  // destructor.
  std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TempAssets::Write(const std::string& relative,
                                        const std::string& text) const {
  // The path must be relative: joining an absolute one would discard root_ and write outside the
  // folder.
  std::filesystem::path file = root_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, closed at the end of this statement, so the text is written out
  // before the path is returned. A file already there is replaced.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

}  // namespace wp::scenetest
