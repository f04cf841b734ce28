#include "engine/platform/sdl/SvgRoot.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace wp::sdl {

namespace {

/// As the rasteriser's reader tells blanks.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct Attribute {
  std::string name;
  std::string value;
};

/// One tag, from after its '<' to before the first '>' (the reader knows no quotes there).
struct Tag {
  std::size_t open = 0;  ///< where its '<' is
  std::size_t end = 0;   ///< where its '>' is, or the end of the text
  std::string_view text;
};

/// The element name of a start tag, as the reader takes it; empty for an end tag, a comment,
/// a declaration or an instruction.
std::string_view ElementName(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at == text.size() || text[at] == '/' || text[at] == '?' || text[at] == '!') return {};
  std::size_t end = at;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return text.substr(at, end - at);
}

/// The tag's attributes as the reader pairs them, and whether it closes itself.
std::vector<Attribute> Attributes(std::string_view text, bool& closes) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  while (at < text.size() && !IsBlank(text[at])) ++at;  // the name
  std::vector<Attribute> found;
  closes = false;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size()) break;
    if (text[at] == '/') {
      closes = true;
      break;
    }
    const std::size_t name = at;
    while (at < text.size() && !IsBlank(text[at]) && text[at] != '=') ++at;
    const std::string_view key = text.substr(name, at - name);
    if (at < text.size()) ++at;
    while (at < text.size() && text[at] != '"' && text[at] != '\'') ++at;
    if (at == text.size()) break;
    const char quote = text[at++];
    const std::size_t value = at;
    while (at < text.size() && text[at] != quote) ++at;
    found.push_back({std::string(key), std::string(text.substr(value, at - value))});
    if (at < text.size()) ++at;
  }
  return found;
}

/// Positive finite numbers, in pixels where a unit is given, as many as asked.
template <std::size_t N>
bool Numbers(const std::string& text, std::array<double, N>& out, bool allowPx) {
  const char* at = text.c_str();
  for (std::size_t i = 0; i < N; ++i) {
    while (*at == ' ' || *at == ',' || IsBlank(*at)) ++at;
    char* end = nullptr;
    out[i] = std::strtod(at, &end);
    if (end == at || !std::isfinite(out[i])) return false;
    at = end;
    if (allowPx && at[0] == 'p' && at[1] == 'x') at += 2;
  }
  while (IsBlank(*at)) ++at;
  return *at == '\0';
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

/// `value` between the quotes it can sit in.
std::string QuotedValue(const std::string& value) {
  const char quote = value.find('"') == std::string::npos ? '"' : '\'';
  return quote + value + quote;
}

}  // namespace

SvgRoot::Sized SvgRoot::Stretch(std::string_view svg, int width, int height) {
  // Its gradient paint reads past the stops it has for a gradient of one stop, or for a
  // reference to none; the game's art is plain paths and shapes.
  if (svg.find("@import") != std::string_view::npos) {
    return {{}, "it imports a style sheet (@import)"};
  }
  if (svg.find("url(") != std::string_view::npos) return {{}, "it paints with a gradient"};
  std::vector<Tag> roots;
  bool first = true;
  bool rootFirst = false;
  for (std::size_t at = svg.find('<'); at != std::string_view::npos;) {
    const std::size_t end = std::min(svg.find('>', at + 1), svg.size());
    const Tag tag{at, end, svg.substr(at + 1, end - at - 1)};
    const std::string_view name = ElementName(tag.text);
    if (!name.empty()) {
      if (name == "svg") roots.push_back(tag);
      if (first) rootFirst = name == "svg";
      first = false;
    }
    at = end == svg.size() ? std::string_view::npos : svg.find('<', end + 1);
  }
  if (roots.empty() || !rootFirst) return {{}, "no <svg> element first"};
  if (roots.size() > 1) return {{}, "more than one <svg> element"};
  const Tag& root = roots.front();

  bool closes = false;
  const std::vector<Attribute> attributes = Attributes(root.text, closes);
  std::string rebuilt = "<svg";
  std::optional<std::array<double, 4>> box;
  std::array<double, 2> size{};
  bool sized[2] = {false, false};
  for (const Attribute& a : attributes) {
    if (a.name == "viewBox") {
      std::array<double, 4> v{};
      if (Numbers(a.value, v, false) && v[2] > 0 && v[3] > 0) box = v;
    } else if (a.name == "width" || a.name == "height") {
      std::array<double, 1> v{};
      const std::size_t i = a.name == "width" ? 0 : 1;
      sized[i] = Numbers(a.value, v, true) && v[0] > 0;
      size[i] = v[0];
    } else if (a.name != "preserveAspectRatio") {
      rebuilt += " " + a.name + "=" + QuotedValue(a.value);
    }
  }
  if (!box && sized[0] && sized[1]) box = std::array<double, 4>{0, 0, size[0], size[1]};
  if (!box) return {{}, "its <svg> element gives no size (a view box, or a width and height)"};
  const std::array<double, 4>& b = *box;
  rebuilt += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
             "\" viewBox=\"" + Number(b[0]) + " " + Number(b[1]) + " " + Number(b[2]) + " " +
             Number(b[3]) + "\" preserveAspectRatio=\"none\"" + (closes ? "/" : "") + ">";
  std::string out(svg.substr(0, root.open));
  out += rebuilt;
  if (root.end < svg.size()) out += svg.substr(root.end + 1);
  return {out, {}};
}

}  // namespace wp::sdl
