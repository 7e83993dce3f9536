#include "game/ui/leader_board_data.h"

#include "game/crowd/character.h"
#include "game/frame/a.h"
#include "game/modes/bot_spawner.h"

namespace crowdpull {

void LeaderBoardData::RemoveNames() {
  for (auto& character : A::Characters())
    if (character) character->RemoveName();
}

}  // namespace crowdpull
