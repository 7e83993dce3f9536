#pragma once
// The rising challenge of "Main": the level tuning table the level spawner builds each level by
// (an easy first level, then more enemies' pace and fewer men to start with, level by level).

#include <vector>

#include "game/level/level_tuning.h"

namespace crowdpull::content {

std::vector<LevelTuningRow> MainLevelTable();

}  // namespace crowdpull::content
