/*
 * Takes the camera from the player once at Start, then turns toward it every frame.
 */
#include "game/crowd/emoji_look_cmera.h"

#include "game/crowd/a_crowd.h"
#include "game/crowd/player.h"

namespace crowdpull {

void EmojiLookCmera::Start() {
  if (Player* player = A::Player()) cam = player->camera;
}

void EmojiLookCmera::Update() {
  if (cam) tf()->LookAt(cam->position());
}

}  // namespace crowdpull
