// TEMPORARY: the level spawner's containers are looked up by name until LevelSpawner lands with
// its gateTf, enemyTf, trashTf, addMan and obsTf.

#include "game/crowd/player.h"

namespace crowdpull {

namespace {
Transform* Container(const char* name) {
  SceneObject* found = SceneObject::Find(name);
  return found ? found->transform() : nullptr;
}
}  // namespace

Transform* Player::gateParent() const { return Container("Gates"); }
Transform* Player::enemyParent() const { return Container("Enemy"); }
Transform* Player::trashParent() const { return Container("Trash"); }
Transform* Player::addManParent() const { return Container("AddMan"); }
Transform* Player::obstacleParent() const { return Container("Obstacles"); }

}  // namespace crowdpull
