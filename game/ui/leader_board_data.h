#pragma once
// LeaderBoardData: one competitor's leaderboard entry (the player or a bot), and the static
// operations that supply, order and format entries. This game keeps no competitors, so the
// source is empty: GetDatas() hands out a new empty list and the two fillers do nothing; the
// screens still run the whole chain, so a game with bots only has to fill the source.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common.h"

namespace crowdpull {

class LeaderBoardData {
 public:
  std::string name;       // display name
  float score = 0;        // orders the list
  float score2 = 0;       // shown only
  bool isPlayer = false;  // the player's own entry
  bool isLive = false;    // still in the run; others sort last and are never shown
  Color col;              // the competitor's own colour

  LeaderBoardData(std::string name_, float score_, float score2_, bool isPlayer_, bool isLive_,
                  Color col_)
      : name(std::move(name_)),
        score(score_),
        score2(score2_),
        isPlayer(isPlayer_),
        isLive(isLive_),
        col(col_) {}

  // A new, empty list of entries.
  static std::vector<LeaderBoardData> GetDatas() { return {}; }
  // Would enter the player under `name`; the game has no competitors to rank against.
  static void SetPlayerData(const std::string& /*name*/) {}
  // Would refresh the entries from the competitors; nothing to refresh.
  static void SetDatas() {}
  // Clears the name tags of every character of the bot spawner, in order (game over).
  static void RemoveNames();
  // Live entries first, then the others; each part by score, highest first.
  static void Sort(std::vector<LeaderBoardData>& datas);
  // Index of the first player entry, or -1.
  static int PlayerIdx(const std::vector<LeaderBoardData>& datas);

  // `format` with "(name)", "(score)", "(score2)" and "(place)" replaced; absent ones skipped.
  std::string Format(std::string_view format, int place = 0) const;
};

}  // namespace crowdpull
