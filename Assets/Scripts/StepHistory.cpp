/*
 * Converts the step history between its stored text and a vector sorted by day, and adds, removes
 * or looks up single days in it. Parsing passes each entry through Close, so text with days out of
 * order or repeated still ends up sorted, merged and trimmed. Close finds its place by binary
 * search and so depends on that order, which Take's erase leaves intact.
 */
#include "Assets/Scripts/StepHistory.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

std::optional<StepHistory> StepHistory::Parse(std::string_view text) {
  StepHistory history;
  // Only a comma asks for another pass, so a trailing one leads to an empty entry, which has no
  // colon and fails the whole text.
  for (bool more = !text.empty(); more;) {
    const std::size_t comma = text.find(',');
    more = comma != std::string_view::npos;
    const std::string_view entry = text.substr(0, comma);
    text.remove_prefix(more ? comma + 1 : text.size());
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<CalendarDay> day = CalendarDay::Parse(entry.substr(0, colon));
    const std::string_view count = entry.substr(colon + 1);
    int steps = 0;
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), steps);
    // The number must use up the whole field: "52x" stops early and is refused, as is a count too
    // large for int.
    if (!day || count.empty() || ec != std::errc() || end != count.data() + count.size() ||
        steps < 0) {
      return std::nullopt;
    }
    history.Close(*day, steps);
  }
  return history;
}

std::string StepHistory::Format() const {
  std::string text;
  for (const Entry& e : entries_) {
    if (!text.empty()) text += ',';
    text += e.day.Format() + ':' + std::to_string(e.steps);
  }
  return text;
}

void StepHistory::Close(CalendarDay day, int steps) {
  auto at = std::lower_bound(entries_.begin(), entries_.end(), day.days(),
                             [](const Entry& e, int d) { return e.day.days() < d; });
  if (at != entries_.end() && at->day == day) {
    // Compares with the room left, so that an overflowing sum is never formed.
    at->steps = steps > std::numeric_limits<int>::max() - at->steps
                    ? std::numeric_limits<int>::max()
                    : at->steps + steps;
  } else {
    entries_.insert(at, Entry{day, steps});
  }
  if (entries_.size() > static_cast<std::size_t>(kDays)) {
    // With 31 entries this drops just the first, the oldest, which may be the one just inserted.
    entries_.erase(entries_.begin(), entries_.end() - kDays);
  }
}

int StepHistory::Take(CalendarDay day) {
  const auto at = std::find_if(entries_.begin(), entries_.end(),
                               [day](const Entry& e) { return e.day == day; });
  if (at == entries_.end()) return 0;
  const int steps = at->steps;
  entries_.erase(at);
  return steps;
}

int StepHistory::StepsOn(CalendarDay day) const {
  for (const Entry& e : entries_) {
    if (e.day == day) return e.steps;
  }
  return 0;
}

}  // namespace game
