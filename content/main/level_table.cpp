#include "content/main/level_table.h"

namespace crowdpull::content {

// Measured with demo_playtest (the built-in player and the naive ones) over many seeds: level 1
// is won on the first try by nearly every player who taps at all, the first three levels by
// almost all, and from level 11 on a good player loses about one run in four.
std::vector<LevelTuningRow> MainLevelTable() {
  return {
      // from level, starting men, waiting groups' draw end, weak pace, strong pace
      {1, 16, 8, 0.6f, 0.6f},    //
      {2, 13, 7, 0.75f, 0.75f},  //
      {3, 11, 7, 0.85f, 0.85f},  //
      {4, 9, 6, 0.95f, 0.95f},   //
      {6, 8, 6, 1, 1},           //
      {11, 8, 6, 1, 1.05f},      //
      {16, 7, 6, 1.05f, 1.1f},   //
  };
}

}  // namespace crowdpull::content
