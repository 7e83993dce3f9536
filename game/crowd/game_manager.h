#pragma once
// gameManager: a small scene component beside the crowd. Gates and men look it up; past world
// z 372 it clears the tail's ready flag. Its routines belong to its interface only.

#include "engine/core/handle.h"
#include "game/frame/mb.h"

namespace crowdpull {

class LevelSpawner;
class Player;
class PlayerStampedeController;

class gameManager : public MB {
 public:
  bool okey = false;
  bool onlygate = false;
  bool onlygate1 = false;
  bool gogo = false;
  int lost = 0;
  Ref<Player> player;
  Ref<LevelSpawner> levelSpawner;
  Ref<PlayerStampedeController> pla;

  void Start() override;
  void Update() override;

  // After 2 s: the forward mover's ready3.
  Routine GOGO();
  // After 2 s: the tail's ready (when the crowd has men), then okey cleared.
  Routine Ok();
};

}  // namespace crowdpull
