#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Id.h"

namespace wp {

/// Owns items in numbered slots; an Id names a slot and the generation of its occupant, so a
/// released item's ids stop resolving even after the slot is reused.
template <class T>
class Pool {
 public:
  /// The id the next item will get; Fill it before reserving again.
  [[nodiscard]] Id Reserve() {
    if (free_.empty()) {
      slots_.emplace_back();
      free_.push_back(static_cast<std::uint32_t>(slots_.size() - 1));
    }
    const std::uint32_t index = free_.back();
    return {index, slots_[index].generation};
  }

  void Fill(Id id, std::unique_ptr<T> item) {
    free_.pop_back();
    slots_[id.index].item = std::move(item);
  }

  /// The occupant, or nullptr when the id is empty or stale.
  [[nodiscard]] T* Get(Id id) const {
    if (id.IsNull() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.item.get() : nullptr;
  }

  /// Destroys the occupant; its ids are dead from now on.
  void Release(Id id) {
    Slot& slot = slots_[id.index];
    slot.item.reset();
    ++slot.generation;
    free_.push_back(id.index);
  }

  [[nodiscard]] std::size_t count() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<T> item;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace wp
