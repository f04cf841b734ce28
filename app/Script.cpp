/*
 * Turns the text of a simulator script into checked records, one for each line that holds an
 * object. ReadScript parses a line and walks its keys, and LineReader checks the values and raises
 * faults under the line's position. The first fault throws, so a caller gets the whole script or
 * nothing. Only the form is checked here: whether a path or an operation exists in the scene is
 * not looked up.
 */
#include "app/Script.h"

#include "Assets/Scripts/CalendarDay.h"

#include <cmath>
#include <limits>

#include "engine/core/JsonText.h"
#include "engine/core/PlausibleReading.h"
#include "engine/core/Quoted.h"

namespace wp::app {

namespace {

// Made anew for each script line, it holds just the prefix of that line's messages, such as
// "walk.jsonl:3: ".
class LineReader {
 public:
  LineReader(const std::string& file, int line)
      : where_(file + ":" + std::to_string(line) + ": ") {}

  // It never returns, so code after a failed check can rely on the value having passed.
  [[noreturn]] void Fail(const std::string& fault) const { throw ScriptError(where_ + fault); }

  float Number(const nlohmann::json& v, const char* key) const {
    if (!v.is_number()) Fail(std::string("\"") + key + "\" takes a number");
    return v.get<float>();
  }

  Vec3 Vector(const nlohmann::json& v) const {
    // The size is checked before indexing, because reading past the end of a const JSON array is
    // undefined.
    if (!v.is_array() || v.size() != 3) Fail("\"accel\" takes an array of 3 numbers");
    const Vec3 a(Number(v[0], "accel"), Number(v[1], "accel"), Number(v[2], "accel"));
    // This is the same test that the window host puts to a real sensor's readings.
    if (!IsPlausibleReading(a)) {
      Fail("\"accel\" takes readings in g from -" + std::to_string(static_cast<int>(kMaxReadingG)) +
           " to " + std::to_string(static_cast<int>(kMaxReadingG)));
    }
    return a;
  }

  Touch ReadTouch(const nlohmann::json& v) const {
    if (!v.is_object()) Fail("\"touch\" takes an object with \"phase\", \"x\" and \"y\"");
    // Unknown keys are looked for first, so a misspelt "phse" is reported by name and not as a
    // missing "phase".
    for (const auto& [key, _] : v.items()) {
      if (key != "phase" && key != "x" && key != "y")
        Fail("unknown key " + Quoted(key) + " in \"touch\"");
    }
    if (!v.contains("phase") || !v["phase"].is_string()) Fail("\"touch\" needs a \"phase\"");
    Touch t;
    const std::string phase = v["phase"];
    if (phase == "began") {
      t.phase = TouchPhase::kBegan;
    } else if (phase == "moved") {
      t.phase = TouchPhase::kMoved;
    } else if (phase == "stationary") {
      t.phase = TouchPhase::kStationary;
    } else if (phase == "ended") {
      t.phase = TouchPhase::kEnded;
    } else if (phase == "cancelled") {
      t.phase = TouchPhase::kCancelled;
    } else {
      Fail("unknown touch phase " + Quoted(phase) +
           " (began, moved, stationary, ended, cancelled)");
    }
    // Both keys must be known to exist before the lookups below, as operator[] on a const JSON
    // object may not be given an absent key. The position itself has no range check.
    if (!v.contains("x") || !v.contains("y")) Fail("\"touch\" needs \"x\" and \"y\"");
    t.position = {Number(v["x"], "x"), Number(v["y"], "y")};
    return t;
  }

  /// "yyyyMMdd" naming a day of the calendar, as --today takes it.
  std::string Date(const nlohmann::json& v) const {
    // Anything but a string becomes empty text and fails the length check, so an unquoted 20261223
    // gets the same message as a malformed date.
    std::string text = v.is_string() ? v.get<std::string>() : "";
    const bool digits =
        text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) Fail("\"today\" takes a date as \"YYYYMMDD\", e.g. \"20261223\"");
    // Eight digits may still name no day, as 20260230 does.
    if (!game::CalendarDay::Parse(text)) Fail("\"today\": no such date: " + text);
    return text;
  }

  std::string Text(const nlohmann::json& v, const char* key) const {
    if (!v.is_string()) Fail(std::string("\"") + key + "\" takes a PATH string");
    return v.get<std::string>();
  }

 private:
  std::string where_;
};

}  // namespace

std::vector<ScriptLine> ReadScript(std::istream& in, const std::string& name) {
  std::vector<ScriptLine> lines;
  std::string text;
  // Skipped lines are counted too, so the number matches the one an editor shows.
  for (int number = 1; std::getline(in, text); ++number) {
    // The \r lets a blank line with Windows line ends count as blank. An indented # also starts a
    // comment.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') continue;
    const LineReader reader(name, number);
    nlohmann::json object;
    if (const auto fault = ParseJsonText(text, object)) {
      // The offset counts from 0 and the column from 1: a fault at the first character is column
      // 1.
      reader.Fail("not JSON at column " + std::to_string(fault->offset + 1) + ": " + fault->what);
    }
    if (!object.is_object()) reader.Fail("a line must be a JSON object");
    ScriptLine line;
    line.line = number;
    // nlohmann::json keeps keys sorted, not in written order, so "arg" is met before "call". A
    // check that involves two keys must therefore wait until this loop is done.
    for (const auto& [key, value] : object.items()) {
      if (key == "dt") {
        if (!value.is_number()) reader.Fail("\"dt\" takes a number");
        line.dt = value.get<double>();
        // As --dt: a frame of 1e308 s would make the printed time infinite.
        if (!(*line.dt > 0) || !(*line.dt < 1e9)) {
          reader.Fail("\"dt\" takes seconds above 0 and below 1e9");
        }
      } else if (key == "accel") {
        line.accel = reader.Vector(value);
      } else if (key == "touch") {
        line.touch = reader.ReadTouch(value);
      } else if (key == "call") {
        line.call = reader.Text(value, "call");
        // Only the presence of a dot is checked here.
        if (line.call->find('.') == std::string::npos)
          reader.Fail("\"call\" takes \"Name.Operation\"");
      } else if (key == "arg") {
        // The value is kept as it is, whatever its JSON type.
        line.arg = value;
      } else if (key == "click") {
        line.click = reader.Text(value, "click");
      } else if (key == "tap") {
        line.tap = reader.Text(value, "tap");
      } else if (key == "today") {
        line.today = reader.Date(value);
      } else if (key == "frames") {
        // The value is compared as a long long before it is narrowed to int, so 5000000000 is
        // refused and not wrapped. 0 is allowed, while 3.0 is not, since JSON numbers with a
        // fraction part are stored as floating point.
        if (!value.is_number_integer() || value.get<long long>() < 0 ||
            value.get<long long>() > 100000000) {
          reader.Fail("\"frames\" takes a whole number from 0");
        }
        line.frames = value.get<int>();
      } else {
        reader.Fail("unknown key " + Quoted(key));
      }
    }
    if (line.arg && !line.call) reader.Fail("\"arg\" goes with \"call\"");
    lines.push_back(std::move(line));
  }
  // A read error ends getline as the end of the file would.
  if (in.bad()) throw ScriptError(name + ": cannot read the script");
  return lines;
}

}  // namespace wp::app
