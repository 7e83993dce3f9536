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

// Where the crowd starts and where the rig stands relative to the crowd's head: high behind,
// looking down steeply enough that the men of the single file stand apart on the screen, and
// shallow enough that the sea's horizon and the sky show above the gates ahead. The fight view
// is this placement moved sideways.
inline constexpr engine::Vector3 kPlayerStart{5, 0, 0};
inline constexpr engine::Vector3 kCameraOffset{0, 15, -16};
inline constexpr float kCameraPitch = 30;

void RegisterLevelTemplates(engine::World& world);

}  // namespace crowdpull::content
