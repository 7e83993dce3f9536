/*
 * Resolves the crowd game's short-cuts: three forward to the managers' own Instance calls, while
 * the player is searched for in the current world and remembered in that world's context.
 */
#include "game/crowd/a_crowd.h"

#include "game/crowd/camera_controller.h"
#include "game/crowd/env_spawner.h"
#include "game/crowd/player.h"
#include "game/level/level_spawner.h"

namespace crowdpull {
namespace {

// A::Player's find, kept per world.
struct PlayerCache {
  Ref<crowdpull::Player> found;
};

}  // namespace

CameraController* A::CM() { return CameraController::Instance(); }
LevelSpawner* A::LS() { return LevelSpawner::Instance(); }
EnvSpawner* A::ES() { return EnvSpawner::Instance(); }

crowdpull::Player* A::Player() {
  World& world = World::Current();
  Ref<crowdpull::Player>& cached = world.ctx<PlayerCache>().found;
  // The search repeats on every call while the scene has no player.
  if (!cached) cached = world.FindObjectOfType<crowdpull::Player>();
  return cached.get();
}

}  // namespace crowdpull
