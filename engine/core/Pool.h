#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Assert.h"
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
      WP_ASSERT(slots_.size() < std::numeric_limits<std::uint32_t>::max(),
                "a pool's slots are numbered by 32 bits");
      slots_.emplace_back();
      free_.push_back(static_cast<std::uint32_t>(slots_.size() - 1));
    }
    const std::uint32_t index = free_.back();
    return {index, slots_[index].generation};
  }

  void Fill(Id id, std::unique_ptr<T> item) {
    WP_ASSERT(!free_.empty() && free_.back() == id.index, "Fill takes the id of the last Reserve");
    WP_ASSERT(slots_[id.index].generation == id.generation && !slots_[id.index].item,
              "a slot is filled once per generation");
    WP_ASSERT(item != nullptr, "a slot is filled with an item");
    free_.pop_back();
    slots_[id.index].item = std::move(item);
  }

  /// The occupant, or nullptr when the id is empty or stale.
  [[nodiscard]] T* Get(Id id) const {
    // Slots are never dropped and generations only grow: an id past either came from
    // another pool.
    WP_ASSERT(id.IsNull() || id.index < slots_.size(), "an id's index lies within its pool");
    WP_ASSERT(
        id.IsNull() || id.index >= slots_.size() || id.generation <= slots_[id.index].generation,
        "an id's generation is one its slot has had");
    if (id.IsNull() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.item.get() : nullptr;
  }

  /// Destroys the occupant; its ids are dead from now on.
  void Release(Id id) {
    WP_ASSERT(Get(id) != nullptr, "only a live occupant is released, and once");
    Slot& slot = slots_[id.index];
    slot.item.reset();
    ++slot.generation;
    // Past the top the next occupant would get the empty id, and the one after it would answer
    // to the oldest dead ids.
    WP_ASSERT(slot.generation != 0, "a slot's generation never wraps");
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
