#include "engine/core/JsonText.h"

#include <iterator>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Quoted.h"

namespace wp {

namespace {

/// The library's "last read: '…'" names what it read of the faulty token, which may be a whole
/// string of any length: quoted again, short and with its control characters escaped.
std::string ShortLastRead(std::string text) {
  static constexpr std::string_view kLastRead = "last read: '";
  const auto at = text.find(kLastRead);
  if (at == std::string::npos) return text;
  const std::size_t from = at + kLastRead.size();
  std::size_t to = text.rfind("'; expected ");
  if (to == std::string::npos || to < from)
    to = text.back() == '\'' ? text.size() - 1 : text.size();
  const std::string token = text.substr(from, to - from);
  return text.substr(0, at) + "last read: " + Quoted(token) +
         (to < text.size() ? text.substr(to + 1) : std::string());
}

/// The library's text less its tag, its own position (callers give theirs) and its prefix.
std::string SyntaxFault(const std::string& what) {
  const auto parsing = what.find("syntax error while parsing ");
  if (parsing != std::string::npos) {
    const auto dash = what.find(" - ", parsing);
    if (dash != std::string::npos) return "syntax error: " + ShortLastRead(what.substr(dash + 3));
  }
  const auto colon = what.find(": ");
  return "syntax error: " +
         ShortLastRead(colon == std::string::npos ? what : what.substr(colon + 2));
}

/// The offset of the bracket that opens level kMaxJsonDepth + 1; only called once a text is
/// known to nest too deep.
std::size_t TooDeepOffset(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so that an escaped quote does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return text.size();
}

/// The text's characters as the library reads them, one at a time, telling `read` how far it
/// has gone: the reader's events carry no place of their own.
class TrackedChars {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedChars(const char* at, const char** read) : at_(at), read_(read) {}
  reference operator*() const { return *at_; }
  TrackedChars& operator++() {
    *read_ = ++at_;
    return *this;
  }
  TrackedChars operator++(int) {
    TrackedChars before = *this;
    ++*this;
    return before;
  }
  [[maybe_unused]] friend bool operator==(const TrackedChars& a, const TrackedChars& b) {
    return a.at_ == b.at_;
  }
  friend bool operator!=(const TrackedChars& a, const TrackedChars& b) { return a.at_ != b.at_; }

 private:
  const char* at_;
  const char** read_;
};

template <class Json>
class DomBuilder {
 public:
  using number_integer_t = typename Json::number_integer_t;
  using number_unsigned_t = typename Json::number_unsigned_t;
  using number_float_t = typename Json::number_float_t;
  using string_t = typename Json::string_t;
  using binary_t = typename Json::binary_t;

  DomBuilder(std::string_view text, Json& root, std::vector<std::string>* repeated)
      : text_(text), root_(root), repeated_(repeated), read_(text.data()) {}

  /// Where the reader is, for the events to place themselves.
  [[nodiscard]] const char** read() { return &read_; }

  bool null() { return Put(Json(nullptr)) != nullptr; }
  bool boolean(bool v) { return Put(Json(v)) != nullptr; }
  bool number_integer(number_integer_t v) { return Put(Json(v)) != nullptr; }
  bool number_unsigned(number_unsigned_t v) { return Put(Json(v)) != nullptr; }
  bool number_float(number_float_t v, const string_t& /*text*/) { return Put(Json(v)) != nullptr; }
  bool string(string_t& v) { return Put(Json(std::move(v))) != nullptr; }
  bool binary(binary_t& v) { return Put(Json::binary(std::move(v))) != nullptr; }
  bool start_object(std::size_t /*size*/) { return Open(Json::object()); }
  bool start_array(std::size_t /*size*/) { return Open(Json::array()); }
  bool key(string_t& k) {
    OpenContainer& top = open_.back();
    // Two values for one key contradict each other: neither is taken on trust.
    if (!top.keys.try_emplace(k, top.keys.size()).second) {
      if (repeated_ == nullptr) {
        fault_ = JsonTextFault{KeyStart(), "the key " + Quoted(k) + " is given twice"};
        return false;
      }
      if (open_.size() == 1) repeated_->push_back(k);
    }
    top.key = std::move(k);
    return true;
  }
  bool end_object() {
    open_.pop_back();
    return true;
  }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& ex) {
    if (const auto* syntax = dynamic_cast<const nlohmann::detail::parse_error*>(&ex)) {
      fault_ = JsonTextFault{syntax->byte == 0 ? 0 : syntax->byte - 1, SyntaxFault(ex.what())};
    } else {
      // The only other fault the reader raises: a number beyond double range.
      const std::size_t end = position == 0 ? 0 : position - 1;
      const std::size_t start = end >= lastToken.size() ? end + 1 - lastToken.size() : 0;
      fault_ = JsonTextFault{start, "number out of range: " + Quoted(lastToken)};
    }
    return false;
  }

  [[nodiscard]] const std::optional<JsonTextFault>& fault() const { return fault_; }

 private:
  struct OpenContainer {
    Json* value = nullptr;
    string_t key;
    /// Each key of the object and its place, so that a repeated key is found without a scan.
    std::unordered_map<string_t, std::size_t> keys;
  };

  /// The offset of the opening quote of the key just read: the reader stands just past its
  /// closing one.
  [[nodiscard]] std::size_t KeyStart() const {
    std::size_t at = static_cast<std::size_t>(read_ - text_.data());
    at = at < 2 ? 0 : at - 2;
    while (at > 0 && !(text_[at] == '"' && text_[at - 1] != '\\')) --at;
    return at;
  }

  bool Open(Json container) {
    // With 100 containers open, this one would be level 101. The fault is recorded here because
    // the reader does not call parse_error when a callback refuses.
    if (open_.size() >= kMaxJsonDepth) {
      fault_ = JsonTextFault{TooDeepOffset(text_),
                             "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
      return false;
    }
    // The pointer stays valid while it is on the stack: only the innermost container grows, so the
    // elements that hold an open container are not reallocated.
    Json* placed = Put(std::move(container));
    open_.push_back(OpenContainer{placed, {}, {}});
    return true;
  }

  Json* Put(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    OpenContainer& top = open_.back();
    if (top.value->is_array()) {
      auto& array = top.value->template get_ref<typename Json::array_t&>();
      array.push_back(std::move(value));
      return &array.back();
    }
    auto& object = top.value->template get_ref<typename Json::object_t&>();
    if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
      auto& entries = static_cast<typename Json::object_t::Container&>(object);
      // key() numbered the keys in order of their first appearance.
      const std::size_t at = top.keys.find(top.key)->second;
      if (at < entries.size()) {
        entries[at].second = std::move(value);
        return &entries[at].second;
      }
      entries.emplace_back(std::move(top.key), std::move(value));
      return &entries.back().second;
    } else {
      Json& slot = object[std::move(top.key)];
      slot = std::move(value);
      return &slot;
    }
  }

  std::string_view text_;
  Json& root_;
  std::vector<std::string>* repeated_;
  const char* read_;
  std::vector<OpenContainer> open_;
  std::optional<JsonTextFault> fault_;
};

}  // namespace

template <class Json>
std::optional<JsonTextFault> ParseJsonText(std::string_view text, Json& out,
                                           std::vector<std::string>* repeatedKeys) {
  DomBuilder<Json> builder(text, out, repeatedKeys);
  const TrackedChars begin(text.data(), builder.read());
  const TrackedChars end(text.data() + text.size(), builder.read());
  if (Json::sax_parse(begin, end, &builder)) return std::nullopt;
  if (builder.fault()) return builder.fault();
  return JsonTextFault{0, "syntax error"};
}

template std::optional<JsonTextFault> ParseJsonText(std::string_view, nlohmann::json&,
                                                    std::vector<std::string>*);
template std::optional<JsonTextFault> ParseJsonText(std::string_view, nlohmann::ordered_json&,
                                                    std::vector<std::string>*);

}  // namespace wp
