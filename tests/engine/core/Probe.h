#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace wp::test {

/// A component with no behaviour, for references to a component of another class.
class Marker final : public Component {
  WP_REFLECTED_CLASS()
};

inline const ClassInfo& Marker::StaticClass() {
  static const ClassInfo info = ClassBuilder<Marker>("Marker").Build();
  return info;
}

/// A component for runtime tests: it counts its calls, notes them in a shared journal as
/// "tag:start", "tag:update", ..., and runs whatever hook a test gives it.
class Probe final : public Component {
  WP_REFLECTED_CLASS()
 public:
  using Hook = std::function<void(Probe&)>;

  std::string tag;
  int value = 0;
  ObjectRef target;
  std::vector<ObjectRef> targets;
  Ref<Marker> peer;

  std::vector<std::string>* journal = nullptr;
  Hook onStart;
  Hook onUpdate;
  Hook onTap;
  Hook onPoke;
  int starts = 0;
  int updates = 0;

  void Start() override {
    ++starts;
    Note("start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    ++updates;
    Note("update");
    if (onUpdate) onUpdate(*this);
  }
  void OnTap() override {
    Note("tap");
    if (onTap) onTap(*this);
  }
  /// The operation that tests bind to buttons and invoke.
  void Poke(int amount) {
    value += amount;
    Note("poke");
    if (onPoke) onPoke(*this);
  }

  void Note(const std::string& what) const {
    if (journal != nullptr) journal->push_back(tag + ":" + what);
  }
};

inline const ClassInfo& Probe::StaticClass() {
  static const ClassInfo info = ClassBuilder<Probe>("Probe")
                                    .Field("tag", &Probe::tag)
                                    .Field("value", &Probe::value)
                                    .Field("target", &Probe::target)
                                    .Field("targets", &Probe::targets)
                                    .Field("peer", &Probe::peer)
                                    .Operation("Poke", &Probe::Poke)
                                    .Build();
  return info;
}

/// Adds a Probe noting into `journal` under `tag`.
inline Ref<Probe> AddProbe(ObjectRef object, std::string tag, std::vector<std::string>* journal) {
  Ref<Probe> probe = object->AddComponent<Probe>();
  probe->tag = std::move(tag);
  probe->journal = journal;
  return probe;
}

}  // namespace wp::test
