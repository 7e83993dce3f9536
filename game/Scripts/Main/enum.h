#pragma once
// The game's enumerations, one per line, with their numeric values.

#include <cstdint>

namespace crowdpull {

// The single current game state lives in GameController::State.
enum class GameState : int32_t {
  Starting = 0,
  Playing = 1,
  Pause = 2,
  LevelCompleted = 3,
  GameOver = 4,
  Settings = 5,
  Shifting = 6
};

// Saved keys; a key is stored under its name exactly as written here.
enum class Data : int32_t {
  IsWin = 0,
  Score = 1,
  Best = 2,
  Level = 3,
  Diamond = 4,
  Coin = 5,
  PlayerName = 6,
  IsVibration = 7,
  PlayerSkinIdx = 8,
  LevelIdx = 9,
  DevColor = 10,  // a colour and a vector a developer tries the settings panel's colour
  DevVector = 11  // picker and vector rows on; nothing else reads them
};

// How names and markers follow characters.
enum class FollowType : int32_t {
  None = 0,
  Hud = 1,
  HudPointer = 2,
  HudPointerOff = 3,
  Follow = 4,
  FollowPointer = 5,
  FollowPointerOff = 6
};

// Vibration kinds of A::Vibrate.
enum class Vib : int32_t { Success = 0, Warning = 1, Error = 2, Light = 3, Medium = 4, Heavy = 5 };

// Rotation choice of the random creation helpers.
enum class RotType : int32_t { Def = 0, Rnd = 1, Rot = 2 };

// Rendering modes of the standard surface shader.
enum class RenderingMode : int32_t { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

}  // namespace crowdpull
