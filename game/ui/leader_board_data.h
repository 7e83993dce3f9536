#pragma once
// Minimal manager: filled in with its leaderboard rows and sorting later.
// LeaderBoardData: one leaderboard entry, and the static entry source the game controller uses.

#include <string>
#include <vector>

#include "game/common.h"

namespace crowdpull {

class LeaderBoardData {
 public:
  std::string name;
  float score = 0;
  float score2 = 0;
  bool isPlayer = false;
  bool isLive = false;
  Color col;

  LeaderBoardData(std::string n, float s, float s2, bool player, bool live, Color c)
      : name(std::move(n)), score(s), score2(s2), isPlayer(player), isLive(live), col(c) {}

  // A new, empty list of entries.
  static std::vector<LeaderBoardData> GetDatas() { return {}; }
  // Clears the name tags of every character of the bot spawner (game over).
  static void RemoveNames();
};

}  // namespace crowdpull
