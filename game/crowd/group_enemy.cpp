/*
 * Builds one enemy group and runs its side of the rope fight. Go picks size and strength and
 * spawns the men; while the crowd is fighting, Update drops each man whose z has come down to
 * posZ. A fall starts two routines: one moves the body and destroys it, the other waits and then
 * takes the man off the power, the label and the pull meter. When the count reaches 0 in a group
 * fighting the player, the rope is removed and FinishFight reports the win.
 */
#include "game/crowd/group_enemy.h"

#include <cstring>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/text.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/crowd_effects.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/emoji_manager.h"
#include "game/crowd/feel.h"
#include "game/crowd/man.h"
#include "game/crowd/man_params.h"
#include "game/crowd/player.h"
#include "game/crowd/tap_controller.h"
#include "game/frame/field.h"
#include "game/level/level_spawner.h"
#include "game/sound/sfx.h"

namespace crowdpull {
namespace {

// The settings the inspector shows and edits (not the state the routines keep).
const bool kFields = (FieldRegistry::Add<GroupEnemy>("waitSecond", &GroupEnemy::waitSecond));

}  // namespace

namespace {

// Size and strength of a group by the 1-based number of its fighting ground.
void ChooseSize(int ground, bool& isHighLevel, int& numberOfSpawn) {
  // Ground 2 trades strength against number: an odd draw gives fewer strong men, an even one more
  // weak men. As a strong man counts 2, 4 strong men and 8 weak men both make a power of 8.
  switch (ground) {
    case 1:
      isHighLevel = false;
      numberOfSpawn = Random::Range(1, 5);
      break;
    case 2: {
      const int r = Random::Range(0, 10);
      isHighLevel = r % 2 == 1;
      numberOfSpawn = isHighLevel ? Random::Range(4, 7) : Random::Range(7, 10);
      break;
    }
    case 3:
      isHighLevel = true;
      numberOfSpawn = Random::Range(5, 11);
      break;
    case 4:
    case 5:
      isHighLevel = true;
      numberOfSpawn = Random::Range(6, 12);
      break;
    default:
      break;  // later grounds keep the template's values
  }
}

}  // namespace

SceneObject* GroupEnemy::CanvasObject() const {
  Transform* canvas = NamedChild(transform(), "Canvas");
  return canvas ? canvas->gameObject() : nullptr;
}

void GroupEnemy::Go() {
  // With a player in the scene this replaces the inspector's value, which is kept only when there
  // is none.
  if (Player* player = A::Player()) waitSecond = player->waitSecondAfterWin;
  // The spawner's counter serves as the ground number, so Go has to run while it stands at this
  // group's ground.
  ChooseSize(A::LS()->numberOfEnemySpawn, isHighLevel, numberOfSpawn);

  const Template* man = isHighLevel ? enemyLvl_2 : enemyLvl_1;
  powerNum = isHighLevel ? 2 : 1;
  go()->SetTag(isHighLevel ? "enemyHigh" : "enemyLow");

  enemyPower = numberOfSpawn * powerNum;
  if (Text* label = groupPower.get()) label->SetText(std::to_string(enemyPower));

  if (!man) {
    Debug::LogError("GroupEnemy: no man template for a " +
                    std::string(isHighLevel ? "strong" : "weak") + " group");
    return;
  }
  const Vector3 origin = tf()->position();
  const Quaternion facing = Quaternion::Euler(0, 180, 0);  // towards the oncoming crowd
  // The men stand in a file along z, 1.5 apart: four men are at offsets 0, 1.5, 3 and 4.5. The
  // first is nearest the oncoming crowd, and the last becomes lastGuy.
  for (int i = 0; i < numberOfSpawn; ++i) {
    SceneObject* enemy = Instantiate(*man, origin + Vector3(0, 0, 1.5f * float(i)), facing, tf());
    listOfEnemy.push_back(enemy);
  }
  for (const Ref<SceneObject>& enemy : listOfEnemy)
    if (Man* m = enemy ? enemy->GetComponent<Man>() : nullptr) m->isEnemy = true;
  lastGuy = listOfEnemy.empty() ? Ref<SceneObject>() : listOfEnemy.back();
}

void GroupEnemy::Start() {
  // Keeps the label's world position for HoldLabel to restore. The posZ set next is a starting
  // value, replaced by Ground::UpdateDetecterPos when the fight geometry is set up.
  if (Text* label = groupPower.get()) initialPosText = label->transform()->position();
  posZ = tf()->position().z - 1;
}

void GroupEnemy::Update() {
  Player* player = A::Player();
  if (player && player->isFighting) {
    // A copy: a falling man leaves the group at once. It reuses the last copy's storage.
    std::vector<Transform*> children = std::move(childScratch_);
    children.assign(tf()->children().begin(), tf()->children().end());
    for (Transform* child : children)
      if (child->gameObject()->name() != "Canvas") CheckPos(child->gameObject());
    childScratch_ = std::move(children);
  }

  if (Text* label = groupPower.get()) HoldLabel(label->transform());

  // setOnce limits this to the first frame on which isFighting is seen; otherwise a routine would
  // be started every frame.
  if (isFighting && !setOnce) {
    if (Text* label = groupPower.get()) label->gameObject()->SetActive(false);
    StartCoroutine(LineUp());
    if (isPair && pairGroup)
      if (auto* volume = pairGroup->GetComponent<BoxCollider>()) volume->SetEnabled(false);
    setOnce = true;
  }

  // Undoes the pull pose set by StartAnimation while the game is not playing. The loop starts at
  // 1, so child 0 is passed over.
  if (!IsPlaying()) {
    for (int i = 1; i < tf()->childCount(); ++i)
      if (Animator* model = ModelAnimator(tf()->GetChild(i)))
        model->SetBool(man_params::kIsPulling, false);
  }
}

// Keeps the label at its stored world position although the group moves.
void GroupEnemy::HoldLabel(Transform* label) {
  // Placed there before and nothing moved since (the label, its parents, the target): setting
  // the same world position again would store the local position it already has.
  if (label == heldLabel_ && label->placementStamp() == heldStamp_ &&
      std::memcmp(&heldAt_, &initialPosText, sizeof(Vector3)) == 0)
    return;
  label->SetPosition(initialPosText);
  heldLabel_ = label;
  // The stamp has to be read after SetPosition. Taken before, it would miss the change just made
  // and the early return would not match on the next call.
  heldStamp_ = label->placementStamp();
  heldAt_ = initialPosText;
}

// FallDown has unparented these men, so destroying the group does not take them along, and the
// routine that would have destroyed them was started on this group.
void GroupEnemy::OnDestroy() {
  // Men still falling have left the group; they go with it.
  for (const Ref<SceneObject>& enemy : listOfEnemy) {
    if (!enemy) continue;
    Man* man = enemy->GetComponent<Man>();
    if (man && man->fall && !enemy->transform()->IsChildOf(tf())) Destroy(enemy.get());
  }
}

void GroupEnemy::StartAnimation() {
  isPulling = true;
  for (Transform* child : tf()->children())
    if (child->gameObject()->GetComponent<Man>())
      if (Animator* model = ModelAnimator(child)) model->SetBool(man_params::kIsPulling, true);
}

// Called for the men every frame of a fight; man->fall lets each one through only once, so he is
// not subtracted from the power twice. Points are reported only for the group that fights the
// player.
void GroupEnemy::CheckPos(SceneObject* obj) {
  Man* man = obj ? obj->GetComponent<Man>() : nullptr;
  if (!man || man->fall || obj->transform()->position().z > posZ) return;
  EmojiManager::Instance()->FallEmoji(obj);
  man->fall = true;
  PlaySfx(Sfx::Fall, 1, 1.1f);
  CrowdEffects::Fell(obj->transform()->position());
  if (fightWithPlayer) Feel::EnemyPulledDown(obj->transform()->position());
  StartCoroutine(WaitFor());
  StartCoroutine(FallDown(obj));
  if (Animator* model = ModelAnimator(obj->transform())) model->Play("die", -1, 0);
}

// The world position is kept on unparenting, so the body does not jump. Steps are per frame while
// the limit is in seconds: at 60 frames a second about 90 steps, or some 6.75 units down.
Routine GroupEnemy::FallDown(Ref<SceneObject> obj) {
  if (!obj) co_return;
  obj->transform()->SetParent(nullptr, true);
  for (float timer = 0; timer <= 1.5f;) {
    timer += DT();
    if (!obj) co_return;
    Transform* t = obj->transform();
    t->SetPosition(t->position() + Vector3(-0.008f, -0.075f, -0.05f));
    co_await NextFrame();
  }
  if (obj) Destroy(obj.get());
}

// The power and the count drop only after this delay, so the win also comes waitSecond or more
// after the last man starts to fall.
Routine GroupEnemy::WaitFor() {
  co_await WaitForSeconds(waitSecond);
  RemoveMan();
}

// The meter needs the new enemyPower before UpdatePower runs. Three strong men take the power
// through 6, 4, 2 and 0, and the third call goes on to end the fight. A group that is not fighting
// the player only hides its canvas.
void GroupEnemy::RemoveMan() {
  enemyPower -= powerNum;
  TapController* meter = TapController::Meter();
  if (meter) meter->enemyPower = enemyPower;
  if (Text* label = groupPower.get()) label->SetText(std::to_string(enemyPower));
  numberOfSpawn -= 1;
  if (meter) meter->UpdatePower();
  if (numberOfSpawn != 0) return;
  if (SceneObject* canvas = CanvasObject()) canvas->SetActive(false);
  if (fightWithPlayer) {
    if (Player* player = A::Player()) player->DisableTapManager();
    StartCoroutine(Wait());
  }
}

Routine GroupEnemy::Wait() {
  co_await NextFrame();
  if (SceneObject* canvas = CanvasObject()) canvas->SetActive(false);
  Player* player = A::Player();
  if (!player) co_return;
  // The rope may already be gone, hence the test; it is removed before FinishFight is told of the
  // win.
  if (player->rope) Destroy(player->rope.get());
  player->FinishFight(true);
}

Routine GroupEnemy::LineUp() { co_return; }

// Walks a transform to desPos at 5 units a second, so 10 units take about 2 seconds, and stops
// within 0.05 of it. posDone is set by the routine given the last index of listOfEnemy, i = 3 for
// four men, and also when that transform is gone before it arrives.
Routine GroupEnemy::takePos(Ref<Transform> tempTf, Vector3 desPos, int i) {
  while (tempTf && Vector3::Distance(tempTf->position(), desPos) > 0.05f) {
    tempTf->SetPosition(Vector3::MoveTowards(tempTf->position(), desPos, DT() * 5));
    co_await NextFrame();
  }
  if (i == int(listOfEnemy.size()) - 1) posDone = true;
}

}  // namespace crowdpull
