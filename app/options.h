#pragma once
// The command line of crowdpull.

#include <optional>
#include <string>
#include <vector>

namespace crowdpull::app {

struct Options {
  bool headless = false;
  bool autoplay = false;
  bool editor = false;
  bool help = false;
  bool version = false;
  long frames = -1;  // end after this many frames; -1: no limit
  long levels = -1;  // end after this many finished runs; -1: no limit
  unsigned seed = 0;
  bool seedGiven = false;  // without --seed a played launch draws a seed; a headless one uses 0
  int width = 540;
  int height = 960;
  std::string dataDir;
  std::string script;
  std::string record;  // write the session's input and frame times here, as a script
  std::string screenshot;
  std::string dumpScene;
  std::string scene;     // open this scene instead of the start-up flow; empty: the start-up scene
  std::string project;   // the project folder of the editor-time upkeep; empty: the current one
  std::string soundLog;  // every sound started, as JSON lines; empty: none
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace crowdpull::app
