#pragma once
// Autoplay: the built-in player. Before every frame it looks at the scene the way a player looks
// at the screen and answers only with pointer events queued into the world's input: a tap to
// start, a held drag that steers the head of the crowd into blue gates and waiting men and away
// from red gates and obstacles, taps on the tap meter when its pointer swings near the centre,
// and a tap on the replay button after a run ends.
//
// It plays like a person: how well it times its taps varies from fight to fight, so some fights
// are lost. Its choices come from its own generator, seeded by the run's seed, so an identical
// seed gives an identical game.

#include <cstdint>
#include <random>

#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace crowdpull {
class LevelSpawner;
class Player;
}  // namespace crowdpull

namespace crowdpull::app {

class Autoplay {
 public:
  explicit Autoplay(uint32_t seed);

  // Queues this frame's pointer events; install through Runner::beforeFrame.
  void BeforeFrame(engine::World& world, engine::InputState& input);

  // How often a tap is aimed at the meter's centre (the rest land at a random point of the
  // swing). Drawn per fight from [skillMin, skillMax].
  float skillMin = 0.35f;
  float skillMax = 1.0f;

 private:
  void Press(engine::InputState& input, engine::Vector2 at);
  void Release(engine::InputState& input);
  void Tap(engine::InputState& input, engine::Vector2 at);
  void Steer(engine::World& world, engine::InputState& input);
  void TapMeter(engine::InputState& input);
  void PressReplay(engine::World& world, engine::InputState& input);
  // The world x the head should run towards, from what lies ahead of it.
  float ChooseLane(engine::World& world, const engine::Vector3& head);
  // The scene's active T, found again only when the last one found is gone or inactive.
  template <class T>
  T* Find(engine::World& world, engine::Ref<T>& found);

  std::mt19937 rng_;
  bool held_ = false;
  bool releaseNext_ = false;
  engine::Vector2 pointer_;
  float anchorHeadX_ = 0;                  // where the head stood when the drag began
  engine::Ref<engine::SceneObject> head_;  // the head the drag steers
  engine::Ref<Player> player_;
  engine::Ref<LevelSpawner> spawner_;
  long sceneLoads_ = -1;
  int framesInScene_ = 0;
  int framesEnded_ = 0;
  // The meter.
  bool wasFighting_ = false;
  float skill_ = 1;
  float aim_ = -1;  // the pointer offset (share of the half swing) the next tap waits for
  float lastOffset_ = 0;
  bool havePrev_ = false;
};

}  // namespace crowdpull::app
