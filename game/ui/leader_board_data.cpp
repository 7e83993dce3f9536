/*
 * Orders leaderboard entries, finds the player's and fills row templates. PlayerIdx counts from 0
 * in the list as given, so its result reflects the ranking only after Sort.
 */
#include "game/ui/leader_board_data.h"

#include <algorithm>

#include "game/frame/a.h"
#include "game/modes/bot_spawner.h"
#include "game/modes/character.h"

namespace crowdpull {

void LeaderBoardData::RemoveNames() {
  for (auto& character : A::Characters())
    if (character) character->RemoveName();
}

void LeaderBoardData::Sort(std::vector<LeaderBoardData>& datas) {
  // Live entries come first whatever their score: live 5, not live 9, live 7 becomes 7, 5, 9.
  // Equal scores within a group may land in either order.
  auto live = std::stable_partition(datas.begin(), datas.end(),
                                    [](const LeaderBoardData& d) { return d.isLive; });
  auto byScore = [](const LeaderBoardData& a, const LeaderBoardData& b) {
    return a.score > b.score;
  };
  std::sort(datas.begin(), live, byScore);
  std::sort(live, datas.end(), byScore);
}

int LeaderBoardData::PlayerIdx(const std::vector<LeaderBoardData>& datas) {
  for (std::size_t i = 0; i < datas.size(); ++i)
    if (datas[i].isPlayer) return static_cast<int>(i);
  return -1;
}

std::string LeaderBoardData::Format(std::string_view format, int place) const {
  return A::Format(format, std::string("(name)"), name, std::string("(score)"), score,
                   std::string("(score2)"), score2, std::string("(place)"), place);
}

}  // namespace crowdpull
