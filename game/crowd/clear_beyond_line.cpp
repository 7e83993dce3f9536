/*
 * Waits until the runner reports Victory, then once deactivates the direct children of the
 * spawner's obsTf that stand at a greater z than this object.
 */
#include "game/crowd/clear_beyond_line.h"

#include "game/crowd/a_crowd.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/level/level_spawner.h"

namespace crowdpull {

void ClearBeyondLine::LateUpdate() {
  if (cleared_) return;
  if (!runner_) runner_ = World::Current().FindObjectOfType<PlayerStampedeController>();
  const LevelSpawner* spawner = A::LS();
  // Until all of these hold, the check repeats next frame.
  if (!runner_ || !runner_->Victory || !spawner || !spawner->obsTf) return;
  const float lineZ = transform()->position().z;
  for (Transform* obstacle : spawner->obsTf->children())
    if (obstacle->position().z > lineZ) obstacle->gameObject()->SetActive(false);
  cleared_ = true;
}

}  // namespace crowdpull
