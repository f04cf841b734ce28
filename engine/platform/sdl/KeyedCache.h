#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace wp::sdl {

/// What is made once for a name at a size (a picture rasterised for a path at a width and
/// height, a text drawn at a pixel height and wrap width) and kept while it is drawn: made on
/// the first Get, released a while after its last. `Size` has `operator==` and `Hash()`;
/// `Traits` has `static void Release(Value&)`, which frees what a value holds, and
/// `static std::size_t Cost(const Value&)`, what it weighs against the budget.
template <typename Size, typename Value, typename Traits>
class KeyedCache {
 public:
  struct Rules {
    /// A value unused for more frames than this is released, once more than `keepAlways`
    /// values are kept...
    std::uint64_t keepFrames = 120;
    std::size_t keepAlways = 64;
    /// ...and beyond this total cost, every value not used in the frame ending.
    std::size_t costBudget = std::numeric_limits<std::size_t>::max();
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
      found = entries_.emplace(key, Entry{std::string(name), std::move(value), cost, 0}).first;
      cost_ += cost;
      ++made_;
    }
    found->second.lastUsed = frame_;
    return found->second.value;
  }

  /// Whether a value of `name` at `size` is kept, so that Get would not make one.
  [[nodiscard]] bool Has(std::string_view name, const Size& size) const {
    const auto found = entries_.find(Key{std::hash<std::string_view>{}(name), size});
    return found != entries_.end() && found->second.name == name;
  }

  /// Call once a frame, after drawing: releases what has not been drawn for a while.
  void EndFrame() {
    if (entries_.size() > rules_.keepAlways || cost_ > rules_.costBudget) {
      for (auto it = entries_.begin(); it != entries_.end();) {
        const std::uint64_t unused = frame_ - it->second.lastUsed;
        if (unused > rules_.keepFrames || (unused > 0 && cost_ > rules_.costBudget)) {
          it = Drop(it);
        } else {
          ++it;
        }
      }
    }
    ++frame_;
  }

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
    return entries_.erase(it);
  }

  Rules rules_;
  Entries entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
  std::size_t cost_ = 0;
};

}  // namespace wp::sdl
