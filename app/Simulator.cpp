#include "app/Simulator.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

#include "app/Script.h"
#include "app/SimPrinter.h"
#include "app/ValuePath.h"
#include "engine/core/DateService.h"
#include "engine/core/DurableFile.h"
#include "engine/core/FileBytes.h"
#include "engine/core/JsonText.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Quoted.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/platform/sdl/AssetCheck.h"
#include "engine/platform/sdl/OffscreenFrame.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneError.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FingerRules.h"

namespace wp::app {

namespace {

/// Bad input found before or during the run: one message, exit status 2.
class SimInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ReadScript is given a label along with the text, so standard input goes in as "<stdin>", the
// label scriptName_ also uses for "-". A file is read whole first, so a read failure surfaces as a
// ScriptError before any line is parsed.
std::vector<ScriptLine> LoadScript(const std::string& source, std::istream& stdinStream) {
  if (source == "-") return ReadScript(stdinStream, "<stdin>");
  const FileBytes read = FileBytes::Read(source);
  if (read.status != FileBytes::Status::kRead) throw ScriptError(source + ": " + read.failure);
  std::istringstream text(read.bytes);
  return ReadScript(text, source);
}

/// "WxH", both from 1 to 8192.
std::pair<int, int> ParseRenderSize(const std::string& text) {
  // Splits at the first 'x'. For "1080x1920" that is index 4, giving 1080 and 1920; "1x2x3" leaves
  // "2x3" as the height, which the digit test turns down.
  const auto x = text.find('x');
  const auto number = [&](const std::string& part) {
    // The four-digit cap comes before std::stoi, which would throw std::out_of_range on a long run
    // of digits. 0 marks a malformed part and fails the range test below, as a genuine 0 does.
    if (part.empty() || part.size() > 4 ||
        part.find_first_not_of("0123456789") != std::string::npos) {
      return 0;
    }
    return std::stoi(part);
  };
  const int w = x == std::string::npos ? 0 : number(text.substr(0, x));
  const int h = x == std::string::npos ? 0 : number(text.substr(x + 1));
  if (w < 1 || h < 1 || w > 8192 || h > 8192) {
    throw SimInputError("--render-size " + text +
                        ": expected WIDTHxHEIGHT in pixels, such as 1080x1920");
  }
  return {w, h};
}

/// The picture goes into a folder that is there, as a file of its own or into a device; a
/// folder in its place is refused before the run rather than found at its end.
void CheckRenderPlace(const std::string& file) {
  const std::filesystem::path path(file);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    throw SimInputError("--render " + file + ": no such folder " + folder.string());
  }
  if (std::filesystem::is_directory(path, error)) {
    throw SimInputError("--render " + file + ": a folder, not a picture file");
  }
}

/// Whether two paths reach one file: the same inode, or, for a file not made yet, the same
/// place once links are followed.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  const auto place = [](const std::filesystem::path& p) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(DurableFile::Resolve(p), ignored);
  };
  return place(a) == place(b);
}

/// A picture written over one of the run's own inputs would destroy it: the store would be set
/// aside at the next start as unreadable.
void CheckRenderIsNoInput(const SimOptions& options) {
  const SessionOptions& session = options.session;
  std::vector<std::pair<std::string, std::filesystem::path>> inputs = {{"--scene", session.scene}};
  if (session.prefs) inputs.emplace_back("--prefs", *session.prefs);
  if (session.prefs) inputs.emplace_back("--prefs", StoreLock::LockFileOf(*session.prefs));
  if (session.accelTrace) inputs.emplace_back("--accel-trace", *session.accelTrace);
  if (options.script && *options.script != "-") inputs.emplace_back("--script", *options.script);
  for (const auto& [option, input] : inputs) {
    if (SameFile(*options.render, input)) {
      throw SimInputError("--render " + *options.render + ": the run reads that file (" + option +
                          " " + input.string() + "); draw into another");
    }
  }
}

class Run {
 public:
  Run(const SimOptions& options, std::ostream& out, std::ostream& err)
      : options_(options), session_(options.session), printer_(out) {
    // The log line goes out with the next frame's line, if there is one; the player must hear
    // of a lost save even when the run is over.
    session_.runtime().prefs().OnSaveFailed(
        [&err](const std::string& message) { err << "wanderpet sim: " << message << '\n'; });
  }

  /// Whether the store holds the run's values at the end.
  [[nodiscard]] bool SaveAtEnd() {
    // Stops at the first save that succeeds; false means that all the attempts failed in a row.
    for (int attempt = 0; attempt < kFinalSaveAttempts; ++attempt) {
      if (session_.runtime().prefs().Save()) return true;
    }
    return false;
  }

  void Prepare(const std::vector<ScriptLine>& script) {
    session_.LoadScene();
    Runtime& rt = session_.runtime();
    watches_ = ValuePath::ParseLists(options_.watches, rt.classes());
    for (const std::string& set : options_.sets) ApplySet(set);
    for (const ScriptLine& line : script) CheckLine(line);
    if (options_.render) PrepareRender();
  }

  void Execute(const std::vector<ScriptLine>& script) {
    Runtime& rt = session_.runtime();
    // Set ahead of the start phase, which runs before the first Step has passed dt_ in.
    rt.SetDeltaTime(static_cast<float>(dt_));
    rt.StartPhase();
    // Resolved once the starts have run: they may create the instances watched.
    for (const ValuePath& path : watches_) {
      try {
        // `path` must be the element itself, not a copy, because its address is kept. The elements
        // stay put since watches_ stops growing after Prepare.
        printer_.Watch(path, rt);
      } catch (const PathError& e) {
        throw SimInputError(std::string("--watch ") + e.what());
      }
    }
    Print();
    for (const ScriptLine& line : script) Apply(line);
    // The frames from the options follow the script and use whatever dt its last change left.
    RunFrames(options_.frames);
  }

  /// Draws the frame after the last step into the --render picture, if one is asked for;
  /// whether the picture is written whole.
  [[nodiscard]] bool Render(std::ostream& err) {
    if (!frame_) return true;
    frame_->Draw(session_.runtime());
    if (const auto failure = frame_->SavePng(*options_.render)) {
      err << "wanderpet sim: --render " << *options_.render
          << ": cannot write the picture: " << *failure << '\n';
      return false;
    }
    return true;
  }

 private:
  // SimInputError and PathError are separate children of std::runtime_error, so a Fail called
  // inside the try blocks of CheckLine and Apply passes their catch and is not wrapped twice.
  [[noreturn]] void Fail(const ScriptLine& line, const std::string& fault) const {
    throw SimInputError(scriptName_ + ":" + std::to_string(line.line) + ": " + fault);
  }

  void ApplySet(const std::string& set) {
    const std::string named = "--set " + Quoted(set);
    // The first '=' ends the PATH, which cannot hold one itself, so the JSON after it may contain
    // more.
    const auto eq = set.find('=');
    if (eq == std::string::npos || eq == 0) {
      throw SimInputError(named + ": expected PATH=JSON, e.g. GameLogic.orange=0.5");
    }
    std::optional<ValuePath> parsed;
    try {
      parsed = ValuePath::Parse(set.substr(0, eq), session_.runtime().classes());
    } catch (const PathError& e) {
      throw SimInputError(named + ": " + e.what());
    }
    const ValuePath& path = *parsed;
    nlohmann::json value;
    // Columns count from 1 over the whole PATH=JSON text: with '=' at index 3 the value starts at
    // index 4, so a fault at offset 0 is reported as column 5.
    if (const auto fault = ParseJsonText(std::string_view(set).substr(eq + 1), value)) {
      throw SimInputError(named + ": the value is not JSON (column " +
                          std::to_string(eq + 2 + fault->offset) + ": " + fault->what + ")");
    }
    // Without this, a bare class that has no instance would resolve to null and be reported as
    // naming no field, which hides the real reason.
    RequireInstance(path, named + ": ");
    const PathTarget target = path.Resolve(session_.runtime());
    // Only a whole field can be set: a list element, a component, an object property, a count or
    // an indexed instance that does not exist is refused here.
    if (target.kind != PathTarget::Kind::kField) {
      throw SimInputError(named + ": " + path.text() + " names no field");
    }
    try {
      ReadField(*target.field, *target.owner, value,
                ReferenceContext{&session_.runtime().scene(), &session_.assets()});
    } catch (const FieldError& e) {
      throw SimInputError(named + ": " + e.what());
    }
  }

  /// Names are checked before the run so that a typo never wastes one.
  void CheckLine(const ScriptLine& line) {
    const ClassRegistry& classes = session_.runtime().classes();
    try {
      if (line.call) {
        const auto dot = line.call->rfind('.');
        const ValuePath target = ValuePath::Parse(line.call->substr(0, dot), classes);
        const ClassInfo* cls = target.componentClass();
        if (cls == nullptr) Fail(line, "\"call\": " + target.text() + " names no component");
        const OperationInfo* op = cls->FindOperation(line.call->substr(dot + 1));
        if (op == nullptr)
          Fail(line, "\"call\": " + cls->name + " has no operation " +
                         Quoted(line.call->substr(dot + 1)));
        CheckArg(line, *op);
        if (op->arg == ArgType::kObject)
          (void)ValuePath::Parse(line.arg->get<std::string>(), classes);
      }
      if (line.click) (void)ValuePath::Parse(*line.click, classes);
      if (line.tap) (void)ValuePath::Parse(*line.tap, classes);
    } catch (const PathError& e) {
      Fail(line, e.what());
    }
  }

  void CheckArg(const ScriptLine& line, const OperationInfo& op) const {
    const bool has = line.arg.has_value();
    const nlohmann::json& a = has ? *line.arg : nlohmann::json();
    // is_number_integer() also holds for unsigned values, and one beyond the int64 range wraps
    // when read as int64: 18446744073709551615 comes out as -1 and would pass both int bounds. The
    // last condition of the kInt case reads it as unsigned and refuses it. kFloat takes whole
    // numbers too, so 1 fits as well as 1.5.
    const bool fits =
        (op.arg == ArgType::kNone && !has) ||
        (op.arg == ArgType::kInt && has && a.is_number_integer() &&
         a.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
         a.get<std::int64_t>() <= std::numeric_limits<int>::max() &&
         !(a.is_number_unsigned() && a.get<std::uint64_t>() > std::numeric_limits<int>::max())) ||
        (op.arg == ArgType::kFloat && has && a.is_number()) ||
        (op.arg == ArgType::kString && has && a.is_string()) ||
        (op.arg == ArgType::kObject && has && a.is_string());
    if (!fits) {
      Fail(line, "\"call\": " + op.name + " takes " + std::string(ArgTypeName(op.arg)) +
                     (op.arg == ArgType::kObject ? " (a PATH)" : "") + " as \"arg\"");
    }
  }

  // Relies on CheckArg having matched the argument to op.arg: the reads below use line.arg without
  // testing it.
  OpArg Arg(const ScriptLine& line, const OperationInfo& op) {
    switch (op.arg) {
      case ArgType::kNone:
        return std::monostate{};
      case ArgType::kInt:
        return line.arg->get<int>();
      case ArgType::kFloat:
        return line.arg->get<float>();
      case ArgType::kString:
        return line.arg->get<std::string>();
      case ArgType::kObject: {
        const ValuePath path =
            ValuePath::Parse(line.arg->get<std::string>(), session_.runtime().classes());
        GameObject* object = path.ResolveObject(session_.runtime());
        // An object that is not there now is passed as an empty reference, and the call still
        // takes place.
        return object == nullptr ? ObjectRef() : object->ref();
      }
    }
    return std::monostate{};
  }

  void Apply(const ScriptLine& line) {
    Runtime& rt = session_.runtime();
    try {
      if (line.dt) dt_ = *line.dt;
      if (line.accel) rt.input().SetAcceleration(*line.accel);
      if (line.touch && options_.phoneTouch) {
        fingers_.Take(RawTouch{0, line.touch->phase, line.touch->position});
      } else if (line.touch) {
        pendingTouch_ = *line.touch;
      }
      if (line.call) {
        const auto dot = line.call->rfind('.');
        const ValuePath target = ValuePath::Parse(line.call->substr(0, dot), rt.classes());
        // A PATH that prints null now (an instance gone or not there yet) takes no call, click
        // or tap, so that a recorded script replays whatever came and went.
        if (Component* component = target.ResolveComponent(rt)) {
          const OperationInfo& op = *component->Class().FindOperation(line.call->substr(dot + 1));
          rt.Invoke(*component, op, Arg(line, op));
        }
      }
      if (line.click) {
        if (GameObject* object = ValuePath::Parse(*line.click, rt.classes()).ResolveObject(rt)) {
          const Ref<Button> button = object->GetComponent<Button>();
          if (!button.IsValid())
            Fail(line, "\"click\": " + Quoted(object->Path()) + " has no button");
          button->Press();
        }
      }
      if (line.tap) {
        if (GameObject* object = ValuePath::Parse(*line.tap, rt.classes()).ResolveObject(rt)) {
          rt.Tap(object->ref());
        }
      }
      if (line.today) rt.SetDate(std::make_unique<FixedDateService>(*line.today));
    } catch (const PathError& e) {
      Fail(line, e.what());
    }
    if (line.frames) RunFrames(*line.frames);
  }

  void RunFrames(int count) {
    Runtime& rt = session_.runtime();
    for (int i = 0; i < count; ++i) {
      if (options_.phoneTouch) fingers_.BeginFrame(dt_);
      if (pendingTouch_) {
        rt.input().SetTouch(*pendingTouch_);
        pendingTouch_.reset();
      }
      rt.Step(dt_);
      if (options_.phoneTouch) fingers_.EndFrame();
      rt.input().SetTouches({});
      Print();
    }
  }

  void RequireInstance(const ValuePath& path, const std::string& option) {
    try {
      path.RequireInstance(session_.runtime());
    } catch (const PathError& e) {
      throw SimInputError(option + e.what());
    }
  }

  void Print() { printer_.Print(session_.runtime(), session_.log()); }

  /// Everything the picture needs is tried before the first step, so a broken file stops the
  /// run at start rather than leaving a hole in the picture.
  void PrepareRender() {
    const auto [width, height] = ParseRenderSize(options_.renderSize);
    CheckRenderPlace(*options_.render);
    CheckRenderIsNoInput(options_);
    const std::string font = sdl::FrameDrawer::kDefaultFont;
    const std::vector<std::string> faults = sdl::AssetCheck::Faults(
        session_.runtime().scene(), session_.assets().root(), font, session_.runtime().log());
    if (!faults.empty()) {
      std::string all = "--render: " + faults.front();
      for (std::size_t i = 1; i < faults.size(); ++i) all += "\n" + faults[i];
      throw SimInputError(all);
    }
    try {
      frame_ = std::make_unique<sdl::OffscreenFrame>(width, height, session_.assets().root(), font);
    } catch (const std::runtime_error& e) {
      throw SimInputError(std::string("--render: ") + e.what());
    }
  }

  static constexpr int kFinalSaveAttempts = 3;

  const SimOptions& options_;
  GameSession session_;
  /// Kept for the whole run: the printer's cursors point at them.
  std::vector<ValuePath> watches_;
  SimPrinter printer_;
  std::optional<Touch> pendingTouch_;
  FingerRules fingers_{session_.runtime()};
  std::unique_ptr<sdl::OffscreenFrame> frame_;
  /// Kept exact, so that twelve frames of 1/60 s print a time of 0.2.
  double dt_ = options_.dt;
  std::string scriptName_ = !options_.script          ? ""
                            : *options_.script == "-" ? "<stdin>"
                                                      : *options_.script;
};

}  // namespace

int RunSim(const SimOptions& options, std::istream& stdinStream, std::ostream& out,
           std::ostream& err) {
  try {
    std::vector<ScriptLine> script;
    if (options.script) {
      script = LoadScript(*options.script, stdinStream);
    }
    Run run(options, out, err);
    run.Prepare(script);
    run.Execute(script);
    if (!run.SaveAtEnd()) {
      err << "wanderpet sim: the run's values could not be saved\n";
      return 1;
    }
    // After the save: a picture that cannot be written loses no saved values.
    const bool drawn = run.Render(err);
    // The printed lines are the run's result: a full disk or a closed output fails it.
    out.flush();
    if (!out) {
      err << "wanderpet sim: cannot write the output lines (standard output is full or closed)\n";
      return 1;
    }
    return drawn ? 0 : 1;
  } catch (const SimInputError& e) {
    err << "wanderpet sim: " << e.what() << '\n';
  } catch (const ScriptError& e) {
    err << "wanderpet sim: " << e.what() << '\n';
  } catch (const PathError& e) {
    err << "wanderpet sim: " << e.what() << '\n';
  } catch (const SceneError& e) {
    err << "wanderpet sim: " << e.what() << '\n';
  } catch (const TraceError& e) {
    err << "wanderpet sim: " << e.what() << '\n';
  } catch (const PrefsFileError& e) {
    err << "wanderpet sim: --prefs " << e.what() << '\n';
  } catch (const PrefsReadError& e) {
    // As a failed save: the run could not keep its values, and nothing in the way is bad input.
    err << "wanderpet sim: --prefs " << e.what() << '\n';
    return 1;
  } catch (const StoreInUseError& e) {
    // Like a save that fails: the run cannot keep its values.
    err << "wanderpet sim: --prefs " << e.what() << '\n';
    return 1;
  }
  return 2;
}

}  // namespace wp::app
