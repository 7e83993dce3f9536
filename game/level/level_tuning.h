#pragma once
// LevelTuning: how hard a level is, by its number, as a table of scene data beside the level
// spawner. A row holds from its level on until the next row's: how many men the crowd starts
// with, how large the waiting groups may grow, and how fast the enemy groups pull (their men's
// animation pace, which sets the rhythm of their pulls). The spawner asks it once per build; the
// level's algorithms stay as they are, only these values move. A spawner without one, or an
// empty table, builds every level with the templates' own values.

#include <vector>

#include "game/frame/mb.h"

namespace crowdpull {

class LevelSpawner;

struct LevelTuningRow {
  int fromLevel = 1;         // the row holds from this level number on
  int startingMen = 0;       // men the crowd starts with; 0 keeps the crowd template's
  int allyDrawEnd = 0;       // the spawner's allyDrawEnd (waiting groups); 0 keeps the spawner's
  float weakPullPace = 1;    // animation pace of weak enemy men: 2 pulls twice as often
  float strongPullPace = 1;  // the same for strong enemy men
};

class LevelTuning : public MB {
 public:
  std::vector<LevelTuningRow> rows;  // in rising fromLevel order

  // The row for `level`: the last one whose fromLevel is at most `level`, or nullptr.
  const LevelTuningRow* RowFor(int level) const;

  // Before the spawner builds level `level`: its waiting groups and the crowd's starting men.
  void BeforeBuild(LevelSpawner& spawner, int level) const;
  // After the build: the enemy groups' pull pace.
  void AfterBuild(const LevelSpawner& spawner, int level) const;
};

// Grows or shrinks the crowd's line of men (the children of its "Parent") to `men`: new men are
// copies of `ally` added behind the tail, one unit apart; surplus men leave from the tail. The
// crowd's counts and head follow.
void SetStartingMen(int men, const Template* ally);

}  // namespace crowdpull
