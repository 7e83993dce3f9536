// Player: the rope fight. A contact with an enemy group attaches the group to the player root,
// stretches a rope from its last man to the crowd's tail and raises the tap meter; the tap meter
// pulls the crowd back (AllyPulling), the enemies' pull animation pulls it forward
// (EnemyPulling). The fight ends with FinishFight.

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/man.h"
#include "game/crowd/man_params.h"
#include "game/crowd/player.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/math/smooth.h"
#include "game/sound/sfx.h"

namespace crowdpull {

// Sets the fight state before Fight is started, because that routine only stretches the group's
// pull and halts the mover while isFighting holds, and PullGain measures the fight's length from
// fightStartTime.
void Player::FightContact(SceneObject* group) {
  isFighting = true;
  fightStartTime = Time::time();
  fightOnce = true;
  if (Text* label = powerText.get()) label->gameObject()->SetActive(false);
  currentFightingEnemy = group;
  group->transform()->SetParent(transform(), true);  // moves with the crowd from now on
  MarkGroupContact(group);
  if (Transform* men = Men())
    for (Transform* man : men->children()) PlayModelState(man, "test1");
  StartCoroutine(Fight(group));
}

// Holds the group as a Ref and tests it again after the one-frame wait, since the group may be
// destroyed in between. The rope is created inactive and stays hidden until SetRopeSize has given
// it its length.
Routine Player::Fight(Ref<SceneObject> other) {
  if (Transform* men = Men())
    for (Transform* man : men->children()) SetModelBool(man, man_params::kFinishFight, false);
  PlayerStampedeController* mover = PlayerStampedeController::Instance();
  mover->readyToMove = false;
  if (!other) co_return;
  const Vector3 g = other->transform()->position();
  ropePos = Vector3(g.x + 0.25f, inHighGround ? 6.4f : 1.4f, g.z - 2.5f);
  if (Rope) {
    rope = Instantiate(*Rope, ropePos, Quaternion::identity(), transform());
    rope->SetActive(false);
  }
  StartGroupFight(other.get(), rope ? rope->transform() : nullptr);
  if (isFighting) {
    tookPos = true;
    StartGroupPull(other.get());
    tookPos = false;
    // The mover's Update returns early only when isFighting and inLine are both set, so
    // FinishFight clears inLine again.
    inLine = true;  // the forward mover stops
    co_await NextFrame();
  }
  if (!other) co_return;
  // The head man stands 0.2 to the side of the rope: a group at x = 2 puts the rope at 2.25 and
  // fightPosX at 2.45. Without a rope the computed ropePos serves instead.
  if (Man* head = headMan ? headMan->GetComponent<Man>() : nullptr)
    head->fightPosX = (rope ? rope->transform()->position().x : ropePos.x) + 0.2f;
  Transform* men = Men();
  // Child 0 is the tail; the head is the last child.
  SceneObject* tail = men && men->childCount() > 0 ? men->GetChild(0)->gameObject() : nullptr;
  SceneObject* lastGuy = GroupLastGuy(other.get());
  if (lastGuy && tail) SetRopeSize(lastGuy, tail);
  mover->childInPos = false;
  if (tapManager) {
    // Switched on before the reset, because the meter's Init starts its unlock timer only while
    // the object is active in the hierarchy.
    tapManager->SetActive(true);
    InitTapMeter(tapManager.get());
  }
}

void Player::SetRopeSize(SceneObject* lastEnemy, SceneObject* lastAlly, int /*enemyLength*/,
                         int /*allyLength*/) {
  if (!rope) return;
  Transform* r = rope->transform();
  const float enemyZ = lastEnemy->transform()->position().z;
  const float allyZ = lastAlly->transform()->position().z;
  Vector3 scale = r->localScale();
  // With the last enemy at z = 30 and the tail at z = 12 the scale becomes 19.
  scale.z = std::fabs(enemyZ - allyZ) + 1;
  r->SetLocalScale(scale);
  // The two ends are placed after the scaling, which would otherwise shift them along with their
  // parent.
  if (Transform* end = ChildOrNull(r, 1)) {
    Vector3 p = end->position();
    p.z = allyZ - 0.5f;
    end->SetPosition(p);
  }
  if (Transform* anchor = ChildOrNull(r, 0)) anchor->SetPosition(ropePos);
  rope->SetActive(true);
}

// Starts one pull per rise of enemyPullAnimationDone; pullAnimOnce is rearmed only once that flag
// has dropped again.
void Player::CheckEnemyPull() {
  if (enemyPullAnimationDone && !pullAnimOnce) {
    StartCoroutine(EnemyPulling());
    pullAnimOnce = true;
  }
  if (!enemyPullAnimationDone) pullAnimOnce = false;
}

Routine Player::EnemyPulling() {
  if (!tapManager || !tapManager->activeSelf()) co_return;  // a pull before the meter is lost
  PlaySfx(Sfx::Creak, 0.8f, 0.85f);  // the enemies' pull, a little lower than ours
  Vector3 target = transform()->position() + Vector3(0, 0, 1.5f * PullGain(false));
  for (float timer = 0; timer <= 0.35f;) {
    // The position is read afresh each frame, so a pull overlapping with AllyPulling continues
    // from wherever the other left the root.
    const Vector3 p = transform()->position();
    transform()->SetPosition(SmoothTowards(p, target, DT(), 1.5f));
    timer += DT();
    co_await NextFrame();
  }
  target = Vector3();
}

// The target is fixed at the start and eased towards for about 0.35 s. A levelOfPull of 0, which
// PullLength gives a weaker crowd's worst tap, makes the target the starting position.
Routine Player::AllyPulling(float levelOfPull) {
  PlaySfx(Sfx::Creak);
  const Vector3 target = transform()->position() - Vector3(0, 0, levelOfPull * PullGain(true));
  for (float timer = 0; timer <= 0.35f;) {
    const Vector3 p = transform()->position();
    transform()->SetPosition(SmoothTowards(p, target, DT(), 1.5f));
    timer += DT();
    co_await NextFrame();
  }
}

// Lengthens the pulls of the stronger side once a fight drags on, and returns 1 for the weaker
// side. Equal power, or no group, counts as the crowd being stronger. A fightPressureAfter of 0 or
// less turns this off.
float Player::PullGain(bool crowdPulls) const {
  if (fightPressureAfter <= 0 || !isFighting) return 1;
  const float late = Time::time() - fightStartTime - fightPressureAfter;
  if (late < 0) return 1;
  const GroupEnemy* group = GroupOf(currentFightingEnemy.get());
  const bool crowdStronger = !group || manPower >= group->enemyPower;
  if (crowdPulls != crowdStronger) return 1;
  // With fightPressureAfter 10, fightPressureEvery 5 and fightPressureStep 0.5, a fight 17 s old
  // is 7 s late, which makes 2 steps and a gain of 2. A non-positive fightPressureEvery keeps it
  // at one step.
  const float steps = fightPressureEvery > 0 ? 1 + std::floor(late / fightPressureEvery) : 1;
  return 1 + fightPressureStep * steps;
}

void Player::FinishFight(bool isWin) {
  if (isWin) {
    if (Text* label = powerText.get()) label->gameObject()->SetActive(true);
    StartCoroutine(WaitToMove());
    fightOnce = false;
    isFighting = false;
    autoPull = true;
    numberOfFightWin += 1;  // the ground with this index opens its bridge
  } else {
    LostFight();
  }
  if (Transform* men = Men())
    for (Transform* man : men->children()) man->SetRotation(Quaternion::identity());
  // Runs after either outcome, so the rope and group are released and the mover's readyToMove is
  // set again.
  WinAndMove();
  if (tapManager) tapManager->SetActive(false);
  inLine = false;
}

void Player::WinAndMove() {
  SetHead();
  autoPull = false;
  isFighting = false;
  StartCoroutine(GoOnEn());
  RemoveComponents();
  PlayerStampedeController::Instance()->readyToMove = true;
  if (Transform* men = Men())
    for (Transform* man : men->children()) SetModelBool(man, man_params::kFinishFight, true);
}

Routine Player::GoOnEn() {
  if (manCount > 0) {
    if (Man* head = headMan ? headMan->GetComponent<Man>() : nullptr) head->afterWinning = true;
    co_await WaitForSeconds(1.5f);
    if (Man* head = headMan ? headMan->GetComponent<Man>() : nullptr) head->afterWinning = false;
  }
  SetHead();
  isFighting = false;
}

// Both keep their world position under the new parent, so they stay where the fight ended while
// the crowd runs on.
void Player::RemoveComponents() {
  Transform* trash = trashParent();
  if (rope) rope->transform()->SetParent(trash, true);
  if (SceneObject* group = currentFightingEnemy.get()) {
    group->transform()->SetParent(trash, true);
    DisableGroup(group);
  }
}

Routine Player::WaitToMove() { co_await WaitForSeconds(2); }

void Player::DisableTapManager() {
  for (const Ref<SceneObject>& obj : listToDestroy)
    if (obj) Destroy(obj.get());
  if (tapManager) tapManager->SetActive(false);
}

// Unlike FinishFight this leaves autoPull set and does not touch the rope, the group or the meter.
void Player::WinFight() {
  StartCoroutine(WaitToMove());
  fightOnce = false;
  isFighting = false;
  autoPull = true;
}

// Loops without end, replaying the pull state about once a second while autoPull is set. The flag
// is tested before the wait, so clearing it during that second still lets one more replay through.
Routine Player::AutoPulling() {
  for (;;) {
    if (autoPull) {
      co_await WaitForSeconds(1);
      if (Transform* men = Men())
        for (Transform* man : men->children()) PlayModelState(man, "test1");
    } else {
      co_await NextFrame();
    }
  }
}

}  // namespace crowdpull
