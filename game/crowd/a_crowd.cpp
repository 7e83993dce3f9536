#include "game/crowd/a_crowd.h"

#include "game/crowd/camera_controller.h"
#include "game/crowd/env_spawner.h"
#include "game/crowd/player.h"
#include "game/level/level_spawner.h"

namespace crowdpull {
namespace {

Ref<crowdpull::Player> cachedPlayer;

}  // namespace

CameraController* A::CM() { return CameraController::Instance(); }
LevelSpawner* A::LS() { return LevelSpawner::Instance(); }
EnvSpawner* A::ES() { return EnvSpawner::Instance(); }

crowdpull::Player* A::Player() {
  if (!cachedPlayer) cachedPlayer = FindObjectOfType<crowdpull::Player>();
  return cachedPlayer.get();
}

}  // namespace crowdpull
