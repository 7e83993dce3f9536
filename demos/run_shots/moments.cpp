#include "demos/run_shots/moments.h"

#include <cmath>
#include <memory>

#include "game/crowd/a_crowd.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/frame/game_controller.h"
#include "game/level/level_spawner.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull::demos {

namespace {

bool InPlay() {
  return World::Current().activeSceneName() == "Main" &&
         GameController::State == GameState::Playing;
}

Player* Crowd() { return InPlay() ? A::Player() : nullptr; }

Transform* Head(const Player* p) {
  Transform* men = p ? p->Men() : nullptr;
  if (!men || men->childCount() == 0) return nullptr;
  return men->GetChild(men->childCount() - 1);
}

// The head stands in a gate's opening, a little past its plane, so the men behind pour through.
bool HeadInGate() {
  const Player* p = Crowd();
  Transform* head = Head(p);
  Transform* gates = p ? p->gateParent() : nullptr;
  if (!head || !gates) return false;
  const Vector3 h = head->position();
  for (Transform* gate : gates->children()) {
    const Vector3 g = gate->position();
    if (std::fabs(h.x - g.x) < 2 && h.z > g.z + 0.3f && h.z < g.z + 2) return true;
  }
  return false;
}

// The crowd grew in this frame (waiting men joined).
std::function<bool()> CrowdGrew() {
  auto last = std::make_shared<int>(-1);
  auto loads = std::make_shared<long>(-1);
  return [last, loads] {
    const Player* p = Crowd();
    if (!p) return false;
    const long now = World::Current().sceneLoadCount();
    if (now != *loads) {
      *loads = now;
      *last = p->manCount;
      return false;
    }
    const bool grew = p->manCount > *last;
    *last = p->manCount;
    return grew;
  };
}

bool FightingWithMeter() {
  const Player* p = Crowd();
  return p && p->isFighting && p->tapManager && p->tapManager->activeInHierarchy();
}

// An enemy man has gone over his ground's edge and is in mid-fall: below the floor, not yet
// down at the sea, so the picture shows him dropping.
bool EnemyFalling() {
  if (!InPlay()) return false;
  for (GroupEnemy* group : FindObjectsOfType<GroupEnemy>())
    for (const Ref<SceneObject>& man : group->listOfEnemy) {
      const Man* m = man ? man->GetComponent<Man>() : nullptr;
      if (!m || !(m->fall || m->isFalling)) continue;
      const float y = man->transform()->position().y;
      if (y < -0.6f && y > -2.2f) return true;
    }
  return false;
}

// The head has come within a few units of the stair's first step, or the climb has begun.
bool AtStair() {
  const Player* p = Crowd();
  Transform* head = Head(p);
  if (!head) return false;
  if (p->isStacking) return true;
  const LevelSpawner* spawner = A::LS();
  Transform* tiles = spawner ? spawner->planeTf.get() : nullptr;
  if (!tiles) return false;
  for (Transform* tile : tiles->children()) {
    Transform* stair = tile->Find("TestStair");
    if (!stair || !stair->gameObject()->activeSelf()) continue;
    const float firstStep = tile->position().z + 44;
    if (head->position().z > firstStep - 4 && head->position().z < firstStep) return true;
  }
  return false;
}

// The end line was crossed and the men have walked into their formation beyond it: none of them
// moved in this frame, or the end card is near (the formation starts half a second after the
// line, so the first frames after it do not count).
std::function<bool()> FormationStands() {
  struct Watch {
    long loads = -1;
    int framesSinceLine = 0;
    std::vector<Vector3> last;
  };
  auto w = std::make_shared<Watch>();
  return [w] {
    World& world = World::Current();
    if (world.activeSceneName() != "Main") return false;
    const auto* mover = FindObjectOfType<PlayerStampedeController>();
    const Player* p = A::Player();
    // A finish is the end line crossed, no fight going on, the crowd gathered at the line and
    // the level's end card not up yet: a crowd pulled over the line while losing a fight is no
    // finish, and the card hides the formation.
    const Transform* line = mover ? mover->tempPosZ.get() : nullptr;
    const CanvasController* screens = A::CC();
    const bool cardUp = screens && screens->levelCompleted &&
                        screens->levelCompleted->gameObject()->activeInHierarchy();
    const bool men = !cardUp && line && p && p->Men() && p->Men()->childCount() > 0;
    float middle = 0;
    if (men) {
      for (Transform* man : p->Men()->children()) middle += man->position().z;
      middle /= float(p->Men()->childCount());
    }
    // (The formation's rows reach back over the line when the crowd is big.)
    const bool beyond = men && !p->isFighting && middle > line->position().z - 6;
    if (world.sceneLoadCount() != w->loads || !mover || !mover->Victory || !beyond) {
      w->loads = world.sceneLoadCount();
      w->framesSinceLine = 0;
      w->last.clear();
      return false;
    }
    std::vector<Vector3> now;
    for (Transform* man : p->Men()->children()) now.push_back(man->position());
    bool still = now.size() == w->last.size();
    for (size_t i = 0; still && i < now.size(); ++i)
      still = Vector3::Distance(now[i], w->last[i]) < 1e-4f;
    w->last = std::move(now);
    // Standing still, or near the card's time when some men are still finding their places.
    ++w->framesSinceLine;
    return w->framesSinceLine > 40 && (still || w->framesSinceLine > 50);
  };
}

}  // namespace

std::vector<Moment> RunMoments() {
  std::vector<Moment> m;
  m.push_back(
      {"1_start", "the run a moment after the first tap", [] { return Crowd() != nullptr; }, 25});
  m.push_back({"2_gate", "the head running through a gate", HeadInGate, 4});
  m.push_back({"3_pickup", "waiting men joining the crowd", CrowdGrew(), 6});
  m.push_back({"4_fight", "a rope fight with the tap meter up", FightingWithMeter, 70});
  m.push_back({"5_enemy_falls", "an enemy man falling off his ground", EnemyFalling, 2});
  m.push_back({"6_stair", "the crowd at the stair", AtStair, 20});
  m.push_back({"7_finish", "the finish formation beyond the end line", FormationStands(), 10});
  return m;
}

}  // namespace crowdpull::demos
