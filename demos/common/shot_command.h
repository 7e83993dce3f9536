#pragma once
// The command line the screenshot demos share and what they do around their tour: read
// "--name value" pairs, make the output folder, and play in a scratch data folder (removed at the
// end) unless --data-dir names one, so the player's own progress is never touched.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace crowdpull::demos {

struct ShotArgs {
  int width = 540, height = 960;
  long frames = 20000;
  unsigned seed = 3;
  std::filesystem::path out, dataDir;
};

// Reads the options; --frames and --seed only where `runOptions` is set. False with `error` set
// on an unknown option, a missing or malformed value, or no --out.
bool ParseShotArgs(const std::vector<std::string>& args, bool runOptions, ShotArgs& a,
                   std::string& error);

// Parses argv (exit status 2 with the usage on a bad command line), prepares the folders, runs
// `play` and returns its status. Messages start with `program`.
int RunShotCommand(const char* program, const char* usage, bool runOptions, int argc, char** argv,
                   const std::function<int(const ShotArgs&)>& play);

}  // namespace crowdpull::demos
