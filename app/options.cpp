/*
 * Turns the argument list into either a full Options value or one error message, and builds the
 * usage text. ParseOptions finds switches and plain text options through two tables that point at
 * the fields of a local Options, and handles numbers by name with range checks. A new option
 * therefore needs a table entry or a branch, plus its line in UsageText.
 */
#include "app/options.h"

#include <charconv>
#include <functional>
#include <map>

#include "content/scene_list.h"

namespace crowdpull::app {
namespace {

// The whole text must be a number: "12x" stops early, "+5" and " 5" do not start, a value too
// large for T sets ec, and "-1" fails for an unsigned T. out may be overwritten even when the
// result is false.
template <class T>
bool ParseNumber(const std::string& text, T& out, T minimum) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= minimum;
}

std::string SceneList() {
  std::string list;
  for (const std::string& name : content::SceneNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

std::string UsageText() {
  return "usage: crowdpull [options]\n"
         "  --headless          run without a window at a fixed frame time of 1/60 s\n"
         "  --autoplay          let the built-in player play\n"
         "  --levels N          end after N finished runs\n"
         "  --frames N          end after N frames\n"
         "  --seed S            seed of the random sequence (an unsigned integer); without it a\n"
         "                      played launch draws one and logs it, a headless run uses 0\n"
         "  --data-dir DIR      where settings, saves and analytics live\n"
         "  --script FILE       timed input events, one JSON object per line\n"
         "  --record FILE       write the session's input and frame times to FILE as a script\n"
         "  --screenshot FILE   render offscreen and write the last frame as PNG\n"
         "  --width W --height H  screen size in pixels (default 540x960)\n"
         "  --editor            development mode\n"
         "  --project DIR       project folder the editor-time upkeep keeps (default: current)\n"
         "  --dump-scene FILE   write the scene hierarchy as JSON at exit\n"
         "  --scene NAME        open that scene instead of the start-up flow; the scenes:\n"
         "                      " +
         SceneList() +
         "\n"
         "  --sound-log FILE    write every sound the game starts, with its frame, as JSON lines\n"
         "  --help, --version\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options o;
  // The pointers lead into o, so both tables are valid only while this local exists.
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless},
      {"--autoplay", &o.autoplay},
      {"--editor", &o.editor},
      {"--help", &o.help},
      {"-h", &o.help},
      {"--version", &o.version},
  };
  const std::map<std::string, std::string*> texts = {
      {"--data-dir", &o.dataDir},      {"--script", &o.script},        {"--record", &o.record},
      {"--screenshot", &o.screenshot}, {"--dump-scene", &o.dumpScene}, {"--scene", &o.scene},
      {"--project", &o.project},       {"--sound-log", &o.soundLog},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Switches are tested first because they take no value and may stand last. --help does not end
    // the parsing, so a bad option after it is still an error.
    if (auto f = flags.find(arg); f != flags.end()) {
      *f->second = true;
      continue;
    }
    // An empty value counts as missing. Known names are listed here only to choose between the two
    // messages, so a new numeric option belongs in this test too.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      if (texts.contains(arg) || arg == "--frames" || arg == "--levels" || arg == "--seed" ||
          arg == "--width" || arg == "--height")
        return {std::nullopt, "option " + arg + " needs a value"};
      return {std::nullopt, "unknown option '" + arg + "'"};
    }
    // Takes the next argument whatever it looks like: "--script --headless" names a file
    // "--headless".
    const std::string& value = args[++i];
    if (auto t = texts.find(arg); t != texts.end()) {
      *t->second = value;
    } else if (arg == "--frames" || arg == "--levels") {
      long n = 0;
      // The minimum of 1 means the default -1, no limit, cannot be given on the command line.
      if (!ParseNumber(value, n, 1L))
        return {std::nullopt,
                "option " + arg + " needs a positive whole number, not '" + value + "'"};
      (arg == "--frames" ? o.frames : o.levels) = n;
    } else if (arg == "--seed") {
      if (!ParseNumber(value, o.seed, 0u))
        return {std::nullopt, "option --seed needs an unsigned whole number, not '" + value + "'"};
      // Tells an explicit --seed 0 from no seed at all, which o.seed alone cannot.
      o.seedGiven = true;
    } else if (arg == "--width" || arg == "--height") {
      int n = 0;
      // ParseNumber enforces the lower bound of 16, and the upper one is tested here.
      if (!ParseNumber(value, n, 16) || n > 16384)
        return {std::nullopt,
                "option " + arg + " needs a size from 16 to 16384, not '" + value + "'"};
      (arg == "--width" ? o.width : o.height) = n;
    } else {
      return {std::nullopt, "unknown option '" + arg + "'"};
    }
  }
  // Empty means --scene was not given, since empty values were refused above.
  if (!o.scene.empty() && !content::IsSceneName(o.scene))
    return {std::nullopt,
            "option --scene: there is no scene '" + o.scene + "'; the scenes are: " + SceneList()};
  return {o, {}};
}

}  // namespace crowdpull::app
