#pragma once
// The rope fight's templates: the weak and strong enemy men, the enemy group, the rope, the tap
// meter with its rating labels, and the floating name and score texts of named characters.
//
//   "Main/enemyLvl_1", "Main/enemyLvl_2"  enemy men (red; strong ones darker and bigger)
//   "Main/GroupEnemy"                      a group: box trigger, [0] "Canvas" with the power label
//   "Main/Rope"                            [0] anchor, [1] the end at the crowd's tail
//   "Main/TapMeter"                        the meter: a screen-space canvas with TapController;
//                                          create one in the scene and hand it to
//                                          Player::tapManager
//   "Main/TapText0".."Main/TapText2"       rating labels (centre, middling, near an end)
//   "Main/FollowName", "Main/AddScore"     a character's floating name and score texts

#include <memory>
#include <vector>

#include "engine/core/world.h"

namespace engine {
class Sprite;
}

namespace crowdpull::content {

void RegisterFightTemplates(engine::World& world);

// The nine emoji faces for EmojiManager::images.
const std::vector<std::shared_ptr<engine::Sprite>>& EmojiSprites();

}  // namespace crowdpull::content
