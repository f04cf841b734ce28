/*
 * Parses the command line and hands over to the simulator, the scene check or the game. The
 * validators at the top reject bad text during parsing, so the code after it converts values that
 * are already checked. Options are bound to local variables, many of them plain strings where
 * empty means not given; after the parse, these are copied into the options of the chosen command.
 * With no subcommand the game is played. A parse error returns 2; otherwise the status comes from
 * the help exit or the command that ran.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>

#include "Assets/Scripts/CalendarDay.h"
#include "app/CheckScene.h"
#include "app/Paths.h"
#include "app/Play.h"
#include "app/Simulator.h"
#include "engine/core/Quoted.h"
#include "engine/core/WallClock.h"

namespace wp::app {

namespace {

/// "yyyyMMdd" naming a day of the calendar.
std::string CheckDate(const std::string& text) {
  // The shape is checked before the calendar, so each mistake gets its own message: 2026122 is not
  // eight digits, while 20260230 is well formed but no such date.
  const bool digits = text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) return "expected a date as YYYYMMDD, e.g. 20261223, got " + Quoted(text);
  return game::CalendarDay::Parse(text) ? std::string() : "no such date: " + text;
}

/// "YYYY-MM-DDTHH:MM:SS", a local date and time that exists.
std::string CheckLocalTime(const std::string& text) {
  // An empty string tells CLI11 that the value is valid; other text becomes the error message. The
  // validators here all follow this.
  if (WallClock::ParseLocal(text)) return {};
  return "expected a local date and time as YYYY-MM-DDTHH:MM:SS, e.g. 2026-12-23T18:30:00, got " +
         Quoted(text);
}

/// How a file option may name its file.
enum class FileUse {
  kRead,         ///< a regular file that is there
  kReadOrStdin,  ///< the same, or "-" for standard input
};

/// A file the run reads: a regular file, never a FIFO or a device, whose reading would block the
/// run for ever or never end. (The store checks its own file, which it may also create.)
CLI::Validator RegularFile(FileUse use) {
  return {[use](const std::string& text) -> std::string {
            // Standard input is not a file to look up, so it is accepted before the file system is
            // asked.
            if (use == FileUse::kReadOrStdin && text == "-") return {};
            std::error_code error;
            // The error code overload does not throw; a path whose status cannot be read counts as
            // not existing below. Links are followed, so a link to a regular file passes.
            const std::filesystem::file_status status = std::filesystem::status(text, error);
            if (!std::filesystem::exists(status)) return "no such file: " + text;
            return std::filesystem::is_regular_file(status) ? std::string()
                                                            : text + ": not a regular file";
          },
          "FILE"};
}

/// A file the run writes or creates: an empty name would leave the option silently unset.
const CLI::Validator kNamedFile(
    [](const std::string& text) {
      return text.empty() ? std::string("expected a file name, got ''") : std::string();
    },
    "FILE");

// Adds the options that sim and play share. The parser keeps references to these variables, so
// they must outlive the parse.
void AddSessionOptions(CLI::App& cmd, SessionOptions& session, std::string& scene,
                       std::string& prefs, std::string& trace) {
  cmd.add_option("--scene", scene, "the scene to load (default: the game's main scene)")
      ->check(RegularFile(FileUse::kRead));
  cmd.add_option("--prefs", prefs, "the preference store file; created when absent")
      ->check(kNamedFile);
  cmd.add_option("--accel-trace", trace,
                 "accelerometer readings from a recorded trace (CSV t,x,y,z)")
      ->check(RegularFile(FileUse::kRead));
  cmd.add_option("--camera", session.camera, "the camera feed: auto, test or a source description");
}

// Runs after the parse and fills the session from the strings. An empty scene falls back to the
// main scene, while an empty prefs or trace leaves its field as it was.
void FinishSession(SessionOptions& session, const std::string& scene, const std::string& prefs,
                   const std::string& trace) {
  session.assetsRoot = AssetsRoot();
  session.scene = scene.empty() ? MainScene() : std::filesystem::path(scene);
  if (!prefs.empty()) session.prefs = prefs;
  if (!trace.empty()) session.accelTrace = trace;
}

/// A whole number from 0 that fits a frame count.
std::string CheckCount(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so 12x fails although 12 parses. A number too large for int
  // sets ec, and -1 parses but fails the last test.
  const bool whole =
      !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= 0;
  return whole ? std::string()
               : "expected a whole number from 0 to " +
                     std::to_string(std::numeric_limits<int>::max()) + ", got " + Quoted(text);
}

/// A seed: any whole number from 0 that fits 64 bits.
std::string CheckSeed(const std::string& text) {
  // Parsing into an unsigned type makes from_chars refuse a minus sign, so no separate range test
  // is needed.
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool whole = !text.empty() && ec == std::errc() && end == text.data() + text.size();
  return whole ? std::string()
               : "expected a whole number from 0 to 18446744073709551615, got " + Quoted(text);
}

/// A finite number above 0.
std::string CheckPositive(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    // NaN fails both comparisons and infinity fails the upper one. Trailing text as in 0.5s leaves
    // used short of the size.
    if (used == text.size() && value > 0 && value < 1e9) return {};
  } catch (const std::exception&) {
  }
  // Reached both by values that fail the test and by text on which stod throws, either for not
  // being a number or for being out of range.
  return "expected a number of seconds above 0, got " + Quoted(text);
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  CLI::App app{
      "Wanderpet: keep your mascot happy by walking, collecting trash and meeting friends."};
  // None or one subcommand; none falls through to play at the end.
  app.require_subcommand(0, 1);

  SimOptions sim;
  std::string simScene, simPrefs, simTrace, today, script;
  // Set before the option is added, so it stays as the default when --camera is not given. Play
  // starts from auto instead.
  sim.session.camera = "test";
  CLI::App* simCmd =
      app.add_subcommand("sim", "run the game headless from a script, printing JSON lines");
  AddSessionOptions(*simCmd, sim.session, simScene, simPrefs, simTrace);
  simCmd->add_option("--script", script, "the input script (JSON Lines); - reads standard input")
      ->check(RegularFile(FileUse::kReadOrStdin));
  simCmd->add_option("--today", today, "the local date for the whole run, YYYYMMDD")
      ->check(CLI::Validator(CheckDate, "YYYYMMDD"));
  std::string now;
  simCmd->add_option("--now", now, "the local date and time at the start, YYYY-MM-DDTHH:MM:SS")
      ->check(CLI::Validator(CheckLocalTime, "YYYY-MM-DDTHH:MM:SS"));
  simCmd->add_option("--seed", sim.session.seed, "seed of the game's random source")
      ->check(CLI::Validator(CheckSeed, "N"));
  simCmd->add_option("--dt", sim.dt, "frame time in seconds")
      ->check(CLI::Validator(CheckPositive, "SECONDS"));
  simCmd->add_option("--frames", sim.frames, "frame steps to run after the script")
      ->check(CLI::Validator(CheckCount, "N"));
  simCmd->add_option("--set", sim.sets, "PATH=JSON: set a field before the start routines run");
  simCmd->add_option("--watch", sim.watches, "PATH[,PATH...]: values printed after every frame");
  std::string render;
  simCmd->add_option("--render", render, "FILE: draw the frame after the last step into a PNG")
      ->check(kNamedFile);
  simCmd->add_option("--render-size", sim.renderSize,
                     "WxH of the --render picture (default 1080x1920), the screen letterboxed");
  simCmd->add_option("--screen", sim.screen,
                     "WxH: the run laid out on a phone of this shape (16:9 to 21:9 fill it; "
                     "default 1080x1920)");
  // Kept as text for the parser's list of allowed words and turned into a flag after the parse.
  std::string touch = "raw";
  simCmd
      ->add_option("--touch", touch,
                   "raw: scripted touches as written; phone: through a finger's rules")
      ->check(CLI::IsMember({"raw", "phone"}));

  std::string checkFile;
  CLI::App* checkCmd =
      app.add_subcommand("check-scene", "check a scene file and list empty references");
  checkCmd->add_option("FILE", checkFile, "the scene file (default: the game's main scene)")
      ->check(RegularFile(FileUse::kRead));

  PlayOptions play;
  std::string playScene, playPrefs, playTrace;
  play.session.camera = "auto";
  CLI::App* playCmd = app.add_subcommand("play", "play the game (the default)");
  AddSessionOptions(*playCmd, play.session, playScene, playPrefs, playTrace);
  playCmd->add_option("--watch", play.watches,
                      "PATH[,PATH...]: values logged at the start and whenever they change");

  try {
    // Fills the bound variables and runs the validators; problems come back as exceptions.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // The help exceptions derive from ParseError, so they must be caught before it, or asking for
    // help would end as an error with status 2.
    return app.exit(e, out, err);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    err << "wanderpet: " << e.what() << '\n';
    return 2;
  }

  // A subcommand converts to true when it was given on the command line.
  if (*simCmd) {
    FinishSession(sim.session, simScene, simPrefs, simTrace);
    // The optional session fields are set only when the option was given, so the simulator can
    // tell a missing value from a chosen one.
    if (!today.empty()) sim.session.today = today;
    // CheckLocalTime has already parsed this same text successfully.
    if (!now.empty()) sim.session.now = WallClock::ParseLocal(now);
    if (!script.empty()) sim.script = script;
    if (!render.empty()) sim.render = render;
    sim.phoneTouch = touch == "phone";
    return RunSim(sim, in, out, err);
  }
  if (*checkCmd) {
    // The check takes no session options, only the scene and the assets root.
    return RunCheckScene(checkFile.empty() ? MainScene() : std::filesystem::path(checkFile),
                         AssetsRoot(), out, err);
  }
  // Unlike sim, which leaves the store unset without --prefs, play falls back to the saved game
  // file.
  FinishSession(play.session, playScene, playPrefs.empty() ? SavedGameFile().string() : playPrefs,
                playTrace);
  // Play has no --seed option, so its seed is always set here.
  play.session.seed = SessionOptions::FreshSeed();
  return RunPlay(play, out, err);
}

}  // namespace wp::app
