/*
 * Turns a command line into checked options, prepares the folders and hands over to a callback
 * whose result becomes the exit status. Parsing stops at the first error and comes before any
 * folder is touched, so a bad command line leaves the disk as it was.
 */
#include "demos/common/shot_command.h"

#include <unistd.h>

#include <charconv>
#include <iostream>
#include <system_error>

namespace crowdpull::demos {
namespace fs = std::filesystem;
namespace {

// Writes `out` only on success, so a rejected value leaves the default in place. The bounds are
// inclusive.
template <class T>
bool ParseNumber(const std::string& text, T& out, T low, T high) {
  const char* end = text.data() + text.size();
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "64px" stops at the p and fails, and so does an empty string.
  if (ec != std::errc() || ptr != end || value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace

bool ParseShotArgs(const std::vector<std::string>& args, bool runOptions, ShotArgs& a,
                   std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Each option takes a value, so this test comes before the name is looked at.
    if (i + 1 >= args.size()) {
      error = "option " + arg + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    bool ok = true;
    if (arg == "--width" || arg == "--height") {
      if (!ParseNumber(value, arg == "--width" ? a.width : a.height, 64, 8192)) {
        error = arg + " must be a whole number of pixels from 64 to 8192, not '" + value + "'";
        return false;
      }
    } else if (runOptions && arg == "--frames") {
      // The suffixes matter: the field and both bounds must have the same type for the template to
      // deduce it.
      ok = ParseNumber(value, a.frames, 1L, 10000000L);
    } else if (runOptions && arg == "--seed") {
      ok = ParseNumber(value, a.seed, 0u, 4294967295u);
    } else if (arg == "--out") {
      a.out = value;
    } else if (arg == "--data-dir") {
      a.dataDir = value;
    } else {
      error = "unknown option " + arg;
      return false;
    }
    if (!ok) {
      error = "option " + arg + " does not take '" + value + "'";
      return false;
    }
  }
  if (a.out.empty()) error = "--out DIR is required";
  // The result is read from `error`, so the caller must pass it in empty.
  return error.empty();
}

int RunShotCommand(const char* program, const char* usage, bool runOptions, int argc, char** argv,
                   const std::function<int(const ShotArgs&)>& play) {
  ShotArgs args;
  std::string error;
  if (!ParseShotArgs(std::vector<std::string>(argv + 1, argv + argc), runOptions, args, error)) {
    std::cerr << program << ": " << error << "\n" << usage;
    return 2;
  }
  std::error_code ec;
  // A folder that already exists is not an error.
  fs::create_directories(args.out, ec);
  if (ec) {
    std::cerr << program << ": cannot create " << args.out.string() << ": " << ec.message() << "\n";
    return 1;
  }
  // The process id in the scratch name keeps demos running side by side apart. A folder named by
  // the user is never removed.
  const bool scratch = args.dataDir.empty();
  if (scratch)
    args.dataDir =
        fs::temp_directory_path() / (std::string(program) + "-data-" + std::to_string(getpid()));
  const int status = play(args);
  // Removed whether play succeeded or not; a failure to remove is ignored so that the status
  // returned stays play's own.
  if (scratch) fs::remove_all(args.dataDir, ec);
  return status;
}

}  // namespace crowdpull::demos
