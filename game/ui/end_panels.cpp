/*
 * Passes an end panel's results on to whichever labels and lists are set and skips the rest;
 * LevelCompleted also asks for the replay.
 */
#include "game/ui/end_panels.h"

#include "game/frame/a.h"

namespace crowdpull {

void GameOver::Data(float score_, float best_, int /*level*/,
                    const std::vector<LeaderBoardData>& datas) {
  if (score) score->Data(score_);
  if (best) best->Data(best_);
  if (leaderBoard) leaderBoard->Data(datas);
}

void NewBest::Data(float score_, int /*level*/, const std::vector<LeaderBoardData>& /*datas*/) {
  if (score) score->Data(score_);
}

void LevelCompleted::Data(int level_, const std::vector<LeaderBoardData>& datas) {
  if (level) level->Data(static_cast<float>(level_));
  if (leaderBoard) leaderBoard->Data(datas);
  // Only a positive time starts a replay from here.
  if (time > 0) A::Replay(time);
}

}  // namespace crowdpull
