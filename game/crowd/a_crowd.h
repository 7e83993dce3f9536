#pragma once
// The crowd game's part of A: the short-cuts to the managers of the crowd game, beside the
// template's own (game/frame/a.h), so that game code reads A::LS() as it reads A::GC().

#include "game/frame/a.h"

namespace crowdpull {

class CameraController;
class EnvSpawner;
class LevelSpawner;
class Player;

namespace A {

CameraController* CM();
LevelSpawner* LS();
EnvSpawner* ES();
// The player's crowd: the first active one in the scene, looked up once and kept while it lives;
// nullptr when the scene has none.
crowdpull::Player* Player();

}  // namespace A

}  // namespace crowdpull
