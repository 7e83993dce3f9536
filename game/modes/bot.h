#pragma once
// Bot: a named character that the bot spawner creates; on its first frame it settles under the
// spawner (Character::Init).

#include "game/modes/character.h"

namespace crowdpull {

class Bot : public Character {
 public:
  void Start() override { Init(); }
};

}  // namespace crowdpull
