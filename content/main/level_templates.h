#pragma once
// The level's own template objects:
//
//   "Main/LevelSpawner"  LevelSpawner wired to the ground tile, the gates, the enemy group, the
//                        waiting men and the five obstacles; [0] "LevelPreview", the stand-in
//                        stretch of ground the built level replaces
//   "Main/CameraRig"     CameraController; [0] "Main Camera" (tagged "MainCamera", FightLens)
//                        looking down the track from behind and above the crowd
//
// The templates they refer to must be registered first.

#include "engine/core/world.h"

namespace crowdpull::content {

// Where the crowd starts and where the rig stands relative to the crowd's head: high and close
// behind, looking down steeply enough that the men of the single file stand apart on the screen
// while the next gates show above them. The fight view is this placement moved sideways.
inline constexpr engine::Vector3 kPlayerStart{5, 0, 0};
inline constexpr engine::Vector3 kCameraOffset{0, 17, -13};
inline constexpr float kCameraPitch = 48;

void RegisterLevelTemplates(engine::World& world);

}  // namespace crowdpull::content
