#pragma once
// BotSpawner: creates the named characters (bots) and keeps their list. The bots themselves are
// not built yet; the manager holds the list that A::Characters() reads.

#include <vector>

#include "game/crowd/character.h"
#include "game/frame/singleton.h"

namespace crowdpull {

class BotSpawner : public Singleton<BotSpawner> {
 public:
  int n = 5;                               // bots to create
  std::vector<Ref<Character>> characters;  // the named characters
};

}  // namespace crowdpull
