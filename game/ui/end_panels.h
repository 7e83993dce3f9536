#pragma once
// The end-of-run panels: the two game-over panels (complete and uncompleted), the new-best panel
// and the level-completed panel, which starts the next level by itself after `time` seconds.

#include <vector>

#include "game/frame/mb.h"
#include "game/ui/format_txt.h"
#include "game/ui/leader_board.h"
#include "game/ui/leader_board_data.h"

namespace crowdpull {

class GameOver : public MB {
 public:
  Ref<FormatTxt> score;
  Ref<FormatTxt> best;
  Ref<LeaderBoard> leaderBoard;

  // Shows the score, the best and the results list; the level is not shown.
  void Data(float score_, float best_, int level, const std::vector<LeaderBoardData>& datas);
};

class NewBest : public MB {
 public:
  Ref<FormatTxt> score;

  // Shows the score; the level and the list are not shown.
  void Data(float score_, int level, const std::vector<LeaderBoardData>& datas);
};

class LevelCompleted : public MB {
 public:
  Ref<FormatTxt> level;
  Ref<LeaderBoard> leaderBoard;
  float time = 1;  // seconds before the panel starts the next run; 0 or less: never

  void Data(int level_, const std::vector<LeaderBoardData>& datas);
};

}  // namespace crowdpull
