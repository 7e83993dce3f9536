/*
 * Plays the game from BeforeFrame, which looks at the scene and the game state and then steers,
 * taps the meter or presses replay. The pointer events queued on the way are mirrored in held_ and
 * pointer_, so a later frame knows whether the hand is down and where. A tap spans two frames,
 * with releaseNext_ carrying the lift over to the second. Loading a scene lifts the hand and
 * resets the counters before anything else is done there.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/crowd/gate.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/crowd/tap_controller.h"
#include "game/frame/game_controller.h"
#include "game/level/level_spawner.h"
#include "game/ui/ui_button.h"

namespace crowdpull::app {

using namespace engine;

namespace {

constexpr float kLaneMin = 1.5f, kLaneMax = 8.5f, kLaneStep = 0.25f;
constexpr float kLookAhead = 24;  // units ahead of the head that matter for the lane
constexpr float kEdgePixels = 12;

Vector2 Centre(const World& world) {
  return Vector2(world.screenWidth() * 0.5f, world.screenHeight() * 0.3f);
}

}  // namespace

Autoplay::Autoplay(uint32_t seed) : rng_(seed ^ 0x5eedu) {}

void Autoplay::Press(InputState& input, Vector2 at) {
  input.QueuePointer(PointerAction::Down, at.x, at.y);
  pointer_ = at;
  held_ = true;
}

template <class T>
T* Autoplay::Find(World& world, Ref<T>& found) {
  // An inactive object counts as lost and starts a new search. That search may find nothing, so
  // callers must test the result for null.
  if (T* kept = found.get(); kept && kept->gameObject()->activeInHierarchy()) return kept;
  found = world.FindObjectOfType<T>();
  return found.get();
}

void Autoplay::Release(InputState& input) {
  if (!held_) return;
  input.QueuePointer(PointerAction::Up, pointer_.x, pointer_.y);
  held_ = false;
}

void Autoplay::Tap(InputState& input, Vector2 at) {
  Press(input, at);
  releaseNext_ = true;
}

void Autoplay::BeforeFrame(World& world, InputState& input) {
  if (world.sceneLoadCount() != sceneLoads_) {
    sceneLoads_ = world.sceneLoadCount();
    framesInScene_ = 0;
    framesEnded_ = 0;
    wasFighting_ = false;
    // Whatever the hand did belongs to the last scene.
    if (held_) Release(input);
    releaseNext_ = false;
    return;
  }
  // The frame that notices the load leaves this at 0, so the start tap below comes ten frames
  // later at the earliest.
  ++framesInScene_;
  // The frame that lifts a tap does nothing else, which keeps the Up a frame apart from both its
  // Down and the next press.
  if (releaseNext_) {
    releaseNext_ = false;
    Release(input);
    return;
  }
  if (world.activeSceneName() != "Main") return;
  switch (GameController::State) {
    case GameState::Starting:
      // On a 540 by 960 screen the centre is (270, 288), so this tap lands at (270, 488).
      if (framesInScene_ >= 10 && !held_) Tap(input, Centre(world) + Vector2(0, 200));
      break;
    case GameState::Playing: {
      TapController* meter = TapController::Meter();
      if (meter && meter->gameObject()->activeInHierarchy()) {
        // A drag left over from steering has to end first; aiming at the meter starts on a later
        // frame.
        if (held_) {
          Release(input);
          break;
        }
        TapMeter(input);
      } else {
        wasFighting_ = false;
        Steer(world, input);
      }
      break;
    }
    case GameState::GameOver:
    case GameState::LevelCompleted:
      if (held_) Release(input);
      PressReplay(world, input);
      break;
    default:
      break;
  }
}

void Autoplay::TapMeter(InputState& input) {
  TapController* meter = TapController::Meter();
  // Skill is drawn once per fight. The flag clears when a Playing frame finds no active meter, or
  // on a scene load, so the next fight gets its own draw.
  if (!wasFighting_) {
    wasFighting_ = true;
    skill_ = std::uniform_real_distribution<float>(skillMin, skillMax)(rng_);
    aim_ = -1;
    havePrev_ = false;
  }
  // While the meter is not ready, the aim and the last offset are dropped, so the crossing test
  // below does not span the gap. The test of dis also protects the division.
  if (meter->tttt || meter->isClicked || !meter->pointer || meter->dis <= 0) {
    aim_ = -1;
    havePrev_ = false;
    return;
  }
  if (aim_ < 0) {
    // With skill_ at 0.6, about six taps in ten aim within 0.12 of the centre and the rest at 0.25
    // to 1. The aim then stands until the tap goes off or the meter stops being ready.
    std::uniform_real_distribution<float> unit(0, 1);
    // A good tap waits for the centre; a hurried one goes off somewhere along the swing.
    aim_ = unit(rng_) < skill_ ? 0.12f * unit(rng_) : 0.25f + 0.75f * unit(rng_);
  }
  // Signed share of the half swing; a tap goes off once the pointer enters the aimed window,
  // also when one frame's step carries it right through.
  const float offset = (meter->pointer->transform()->position().x - meter->initialPos) / meter->dis;
  // A product of zero or less means the pointer passed that edge of the window since the last
  // frame. With aim_ at 0.1, a step from 0.3 to -0.2 gives 0.2 × -0.3, so the tap goes off
  // although neither offset lies inside.
  const bool crossed = havePrev_ && ((lastOffset_ - aim_) * (offset - aim_) <= 0 ||
                                     (lastOffset_ + aim_) * (offset + aim_) <= 0);
  const bool reached = std::fabs(offset) <= aim_ || crossed;
  havePrev_ = true;
  lastOffset_ = offset;
  if (reached) {
    Tap(input, Centre(World::Current()));
    aim_ = -1;
    havePrev_ = false;
  }
}

void Autoplay::Steer(World& world, InputState& input) {
  Player* player = Find(world, player_);
  SceneObject* head = player ? player->headMan.get() : nullptr;
  if (!head) return;
  const Man* steering = head->GetComponent<Man>();
  if (!steering || steering->DragUnitsPerPixel() <= 0) return;
  const Vector3 at = head->transform()->position();
  const float lane = ChooseLane(world, at);
  const Vector2 centre = Centre(world);
  if (held_ && head != head_.get()) {
    // A new head has not seen this drag begin: start it again for him.
    Release(input);
    return;
  }
  if (!held_) {
    // Later moves are measured from this x, so it must be taken in the same frame as the press.
    anchorHeadX_ = at.x;
    head_ = head;
    Press(input, centre);
    return;
  }
  // The head closes on anchor + (pointer - press) × its units per pixel; keep the pointer on the
  // screen by starting a new drag when it would leave it.
  float x = centre.x + (lane - anchorHeadX_) / steering->DragUnitsPerPixel();
  // With the anchor at 5, 0.01 units per pixel and a 540-pixel screen, lane 7 puts x at 470. Lane
  // 8 would need 570, past the limit of 528, so the drag ends and a later frame presses at the
  // centre again, anchored at the head's new x.
  if (x < kEdgePixels || x > world.screenWidth() - kEdgePixels) {
    Release(input);
    return;
  }
  x = std::round(x);
  if (x != pointer_.x) {
    input.QueuePointer(PointerAction::Move, x, pointer_.y);
    pointer_.x = x;
  }
}

float Autoplay::ChooseLane(World& world, const Vector3& head) {
  const float headX = head.x, headZ = head.z;
  LevelSpawner* ls = Find(world, spawner_);
  // Things up to half a unit behind the head still count, so a lane is not given up while the head
  // is level with them.
  auto ahead = [&](float z, float range) { return z > headZ - 0.5f && z < headZ + range; };

  struct Mark {
    float lo, hi, value;
  };
  std::vector<Mark> marks;
  if (ls && ls->gateTf) {
    // Only the nearest gate row counts: a choice there decides the next one.
    float rowZ = 1e9f;
    for (Transform* gate : ls->gateTf->children()) {
      const float z = gate->position().z;
      if (ahead(z, kLookAhead) && z < rowZ) rowZ = z;
    }
    for (Transform* gate : ls->gateTf->children()) {
      // Gates within half a unit of the nearest one form its row. With no gate ahead, rowZ stays
      // at 1e9 and the gates fail this test.
      if (std::fabs(gate->position().z - rowZ) > 0.5f || gate->childCount() == 0) continue;
      const Gate* g = gate->GetChild(0)->gameObject()->GetComponent<Gate>();
      if (!g) continue;
      const float x = gate->position().x;
      marks.push_back({x - 1.6f, x + 1.6f, g->powerUp ? 10.0f : -12.0f});
    }
  }
  if (ls && ls->addMan) {
    for (Transform* group : ls->addMan->children()) {
      const Vector3 p = group->position();
      if (ahead(p.z, kLookAhead)) marks.push_back({p.x - 1.2f, p.x + 0.4f, 6});
    }
  }
  if (ls && ls->obsTf) {
    for (Transform* obstacle : ls->obsTf->children()) {
      if (!ahead(obstacle->position().z, 14)) continue;
      // Each tagged collider adds its own mark, so two that overlap cost 30 there. Even one
      // outweighs the 10 of a good gate.
      for (Collider* c : obstacle->gameObject()->GetComponentsInChildren<Collider>()) {
        if (!c->gameObject()->CompareTag("Obstacle")) continue;
        const Bounds b = c->bounds();
        if (b.min().y > head.y + 2.2f) continue;  // swinging high over the men just now
        marks.push_back({b.min().x - 0.8f, b.max().x + 0.8f, -15});
      }
    }
  }
  if (ls && ls->enemyTf) {
    // Of an enemy pair ahead, run into the weaker group.
    const GroupEnemy* weakest = nullptr;
    for (Transform* group : ls->enemyTf->children()) {
      if (!ahead(group->position().z, 40)) continue;
      const GroupEnemy* ge = group->gameObject()->GetComponent<GroupEnemy>();
      if (ge && (!weakest || ge->enemyPower < weakest->enemyPower)) weakest = ge;
    }
    if (weakest) {
      const float x = weakest->transform()->position().x;
      marks.push_back({x - 1.5f, x + 1.5f, 4});
    }
  }

  float best = headX, bestScore = -1e9f;
  // A lane's score is the sum of the marks covering it, less 0.1 per unit of sideways travel. With
  // the head at 5 and a good gate at 7, whose mark spans 5.4 to 8.6, lane 5.5 wins with 10 - 0.05
  // = 9.95.
  for (float x = kLaneMin; x <= kLaneMax + 1e-3f; x += kLaneStep) {
    float score = -0.1f * std::fabs(x - headX);
    for (const Mark& m : marks)
      if (x >= m.lo && x <= m.hi) score += m.value;
    if (score > bestScore) {
      bestScore = score;
      best = x;
    }
  }
  return best;
}

void Autoplay::PressReplay(World& world, InputState& input) {
  // The count restarts after a tap, so if the scene has not changed, the button is tried again 30
  // frames on.
  ++framesEnded_;
  if (held_ || framesEnded_ < 30) return;
  for (Button* button : world.FindObjectsOfType<Button>()) {
    const UIButton* ui = button->gameObject()->GetComponent<UIButton>();
    if (!ui || ui->type != UIButtonType::Replay) continue;
    const RectTransform* rt = button->gameObject()->GetComponent<RectTransform>();
    if (!rt) continue;
    const auto corners = rt->GetWorldCorners();
    const Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    Tap(input, Vector2(mid.x, mid.y));
    framesEnded_ = 0;
    return;
  }
}

}  // namespace crowdpull::app
