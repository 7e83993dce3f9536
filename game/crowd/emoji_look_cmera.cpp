/*
 * Takes the player's camera once at start, then faces it every update; without a camera the
 * rotation stays.
 */
#include "game/crowd/emoji_look_cmera.h"

#include "game/crowd/player.h"
#include "game/frame/a.h"

namespace crowdpull {

void EmojiLookCmera::Start() {
  if (Player* player = A::Player()) cam = player->camera;
}

void EmojiLookCmera::Update() {
  if (cam) tf()->LookAt(cam->position());
}

}  // namespace crowdpull
