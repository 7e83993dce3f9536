#pragma once
// Minimal manager: filled in with its level later.
// LevelSpawner: builds the whole track of a level at scene start.

#include "game/frame/singleton.h"

namespace crowdpull {

class LevelSpawner : public Singleton<LevelSpawner> {
 public:
  int numberOfGroundToSpawn = 0;  // ground tiles; the game controller sets 7 before LoadLevel
  virtual void LoadLevel() {}
};

}  // namespace crowdpull
