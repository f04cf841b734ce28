/*
 * Finds label texts worth announcing by comparing two snapshots: each call walks the live UI,
 * gathers what is visible now, checks it against the snapshot in shown_ and then replaces that.
 * The result therefore depends on when it was last called.
 */
#include "engine/widgets/ShownTexts.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiLayout.h"

namespace wp {

namespace {

bool Has(const std::string& text, int (*kind)(int)) {
  return std::any_of(text.begin(), text.end(),
                     [kind](char c) { return kind(static_cast<unsigned char>(c)) != 0; });
}

/// A caption: a label on a button or inside one.
bool InButton(const GameObject& object) {
  if (object.GetComponent<Button>().IsValid()) return true;
  for (ObjectRef up = object.parent(); up.IsValid(); up = up->parent()) {
    if (up->GetComponent<Button>().IsValid()) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ShownTexts::Fresh(Runtime& runtime) {
  std::vector<std::string> fresh;
  std::unordered_map<std::uint64_t, std::string> now;
  UiLayout::ForEachLive(runtime.scene(), [&](const UiNode& node) {
    const TextLabel* label = node.object->GetComponent<TextLabel>().TryGetT();
    if (label == nullptr || label->text.empty() || node.opacity <= 0 || InButton(*node.object)) {
      return;
    }
    const Id id = node.object->id();
    const std::uint64_t key = (std::uint64_t{id.index} << 32U) | id.generation;
    const auto before = shown_.find(key);
    const bool rise = label->text.front() == '+';
    const bool words = Has(label->text, std::isalpha);
    // A new label needs a letter or a leading '+': "+5" is reported, "12" is not. A changed one
    // needs letters and no digit, so "Day 1" turning into "Day 2" stays silent.
    if (before == shown_.end()
            ? (words || rise)
            : (before->second != label->text && words && !Has(label->text, std::isdigit))) {
      fresh.push_back(label->text);
    }
    now.emplace(key, label->text);
  });
  // Labels hidden, faded out or empty this time are forgotten, so they count as new when they
  // return.
  shown_ = std::move(now);
  return fresh;
}

}  // namespace wp
