#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace wp::sdl {

/// What is made once for a name at a size (a picture rasterised for a path at a width and
/// height, a text drawn at a pixel height and wrap width) and kept while it is drawn: made on
/// the first Get, released a while after its last. What is kept is sized to what the screen
/// draws: a value unused for `keepFrames` frames goes (the screen it belonged to was left), and
/// the values the frame did not use may together cost at most what the frame's own did (or
/// `spareFloor`, when that is more), the longest unused going first. `Size` has `operator==` and
/// `Hash()`; `Traits` has `static void Release(Value&)`, which frees what a value holds, and
/// `static std::size_t Cost(const Value&)`, what it weighs.
template <typename Size, typename Value, typename Traits>
class KeyedCache {
 public:
  struct Rules {
    std::uint64_t keepFrames = 120;
    std::size_t spareFloor = 0;
  };

  explicit KeyedCache(Rules rules) : rules_(rules) {}
  KeyedCache(const KeyedCache&) = delete;
  KeyedCache& operator=(const KeyedCache&) = delete;
  ~KeyedCache() {
    for (auto& [key, entry] : entries_) Traits::Release(entry.value);
  }

  /// The value of `name` at `size`; `make()` makes it when none is kept.
  template <typename Make>
  Value& Get(std::string_view name, const Size& size, Make&& make) {
    const Key key{std::hash<std::string_view>{}(name), size};
    auto found = entries_.find(key);
    if (found == entries_.end() || found->second.name != name) {
      if (found != entries_.end()) Drop(found);  // a hash clash: the newer takes the slot
      Value value = std::forward<Make>(make)();
      const std::size_t cost = Traits::Cost(value);
      found =
          entries_.emplace(key, Entry{std::string(name), std::move(value), cost, frame_ - 1}).first;
      cost_ += cost;
      ++made_;
    }
    Entry& entry = found->second;
    if (entry.lastUsed != frame_) usedCost_ += entry.cost;
    entry.lastUsed = frame_;
    return entry.value;
  }

  /// Whether a value of `name` at `size` is kept, so that Get would not make one.
  [[nodiscard]] bool Has(std::string_view name, const Size& size) const {
    const auto found = entries_.find(Key{std::hash<std::string_view>{}(name), size});
    return found != entries_.end() && found->second.name == name;
  }

  /// Call once a frame, after its values were asked for: releases what it leaves spare.
  void EndFrame() {
    // No value goes before the oldest one kept at the last sweep: most frames skip the sweep,
    // which would touch every entry.
    if (frame_ - oldestUsed_ > rules_.keepFrames) {
      oldestUsed_ = frame_;
      for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > rules_.keepFrames) {
          it = Drop(it);
        } else {
          oldestUsed_ = std::min(oldestUsed_, it->second.lastUsed);
          ++it;
        }
      }
    }
    const std::size_t spare = std::max(rules_.spareFloor, usedCost_);
    while (cost_ - usedCost_ > spare) {
      auto oldest = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const std::uint64_t used = it->second.lastUsed;
        if (used != frame_ && (oldest == entries_.end() || used < oldest->second.lastUsed)) {
          oldest = it;
        }
      }
      if (oldest == entries_.end()) break;
      Drop(oldest);
    }
    usedCost_ = 0;
    ++frame_;
  }

  /// What the values kept cost together.
  [[nodiscard]] std::size_t cost() const { return cost_; }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  /// How many values have been made so far: steady frames add none.
  [[nodiscard]] std::uint64_t made() const { return made_; }

 private:
  struct Key {
    std::size_t nameHash;
    Size size;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return k.nameHash ^ (k.size.Hash() * 0x9E3779B1U);
    }
  };
  struct Entry {
    std::string name;
    Value value;
    std::size_t cost = 0;
    std::uint64_t lastUsed = 0;
  };
  using Entries = std::unordered_map<Key, Entry, KeyHash>;

  typename Entries::iterator Drop(typename Entries::iterator it) {
    Traits::Release(it->second.value);
    cost_ -= it->second.cost;
    if (it->second.lastUsed == frame_) usedCost_ -= it->second.cost;
    return entries_.erase(it);
  }

  Rules rules_;
  Entries entries_;
  std::uint64_t frame_ = 1;  ///< from 1, so that a value made now was unused before
  std::uint64_t made_ = 0;
  std::size_t cost_ = 0;
  std::size_t usedCost_ = 0;  ///< of the values asked for in this frame
  /// At most the last use of any value kept: none is older, since uses only move it on.
  std::uint64_t oldestUsed_ = 0;
};

}  // namespace wp::sdl
