#pragma once
// The crowd's template objects: the player root with its starting men, the waiting ally men, the
// blue and red gates, the five obstacles and the water surface.
//
//   "Main/Player"       Player, PlayerStampedeController, gameManager, a kinematic body;
//                       [0] "Parent" (SnakeMovement, the starting men), "Canvas" (power label)
//   "Main/AllyMan"      a waiting man for the level spawner's listOfAddAlly
//   "Main/BlueGate", "Main/RedGate"      [0] Gate with its trigger volume, a caption
//   "Main/Obstacle_01" … "Main/Obstacle_05"
//   "Main/Water"

#include "engine/core/world.h"

namespace crowdpull::content {

inline constexpr int kStartingMen = 8;

void RegisterCrowdTemplates(engine::World& world);

}  // namespace crowdpull::content
