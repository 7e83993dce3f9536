/*
 * Keeps the crowd's men, counts and head role in step while men join and leave. The child order of
 * the men's container decides the roles, and manCount and manPower are kept beside it by hand, so
 * code that moves a man must also change both numbers and then call SetHead. Trigger contacts lead
 * to PickUp or to the start of a fight, while RemoveMan takes men out and leaves the motion that
 * follows to a routine. Update runs the per-frame work: clearing passed objects, placing the
 * label, checking the fight and testing for defeat.
 */
#include "game/crowd/player.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/text.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/camera_controller.h"
#include "game/crowd/crowd_effects.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/feel.h"
#include "game/crowd/man.h"
#include "game/crowd/man_params.h"
#include "game/frame/field.h"
#include "game/level/level_spawner.h"
#include "game/math/smooth.h"
#include "game/sound/sfx.h"

namespace crowdpull {
namespace {

// The settings the inspector shows and edits (not the state the routines keep).
const bool kFields = (FieldRegistry::Add<Player>("waitSecondAfterWin", &Player::waitSecondAfterWin),
                      FieldRegistry::Add<Player>("fightPressureAfter", &Player::fightPressureAfter),
                      FieldRegistry::Add<Player>("fightPressureEvery", &Player::fightPressureEvery),
                      FieldRegistry::Add<Player>("fightPressureStep", &Player::fightPressureStep));

}  // namespace

namespace {

// The man's first child named "Trail", as Find("Trail") answers it, lengths compared first.
Transform* TrailOf(const Transform* man) {
  constexpr std::string_view kTrail = "Trail";
  for (Transform* child : man->children()) {
    const std::string& name = child->gameObject()->name();
    if (name.size() == kTrail.size() && name == kTrail) return child;
  }
  return nullptr;
}

}  // namespace

// These five look the container up through the level spawner on each call. The result may be null,
// which CheckToHide accepts.
Transform* Player::gateParent() const { return A::LS()->gateTf.get(); }
Transform* Player::enemyParent() const { return A::LS()->enemyTf.get(); }
Transform* Player::trashParent() const { return A::LS()->trashTf.get(); }
Transform* Player::addManParent() const { return A::LS()->addMan.get(); }
Transform* Player::obstacleParent() const { return A::LS()->obsTf.get(); }

Transform* Player::Men() const { return ChildOrNull(transform(), 0); }

Man* Player::ManAt(int index) const {
  Transform* man = ChildOrNull(Men(), index);
  return man ? man->gameObject()->GetComponent<Man>() : nullptr;
}

void Player::Start() {
  StartCoroutine(AutoPulling());
  Transform* canvas = nullptr;
  // The loop does not stop at a match, so with several children named "Canvas" the last one is
  // used.
  for (Transform* child : transform()->children())
    if (child->gameObject()->name() == "Canvas") canvas = child;
  powerCanvas = canvas ? canvas->gameObject() : nullptr;
  Transform* men = Men();
  if (men && men->childCount() > 0) {
    headMan = men->GetChild(men->childCount() - 1)->gameObject();
    lastMan = men->GetChild(0)->gameObject();  // the tail, so the finish can watch it
  }
  if (tapManager) tapManager->SetActive(false);
  playerPositions.clear();
  // With the tail at local z 2 the thirty entries run from z 2 down to z -27; without a tail they
  // start at the origin.
  const Vector3 tail = lastMan ? lastMan->transform()->localPosition() : Vector3();
  for (int i = 0; i < 30; ++i) playerPositions.push_back(tail - Vector3(0, 0, float(i)));
}

void Player::OnPlay() {
  if (A::Player() == this) MouseButtonDown();
}

void Player::OnRunReport(RunResult& result) {
  if (A::Player() != this) return;
  result.men = manCount;
  result.power = manPower;
  result.fightsWon = numberOfFightWin;
}

void Player::Update() {
  if (IsDown()) mp = MP();

  for (Transform* parent :
       {gateParent(), enemyParent(), trashParent(), addManParent(), obstacleParent()})
    CheckToHide(parent);

  countTime += DT();

  // At zero or below the label is hidden instead of showing the number.
  if (manPower <= 0) {
    if (Text* label = powerText.get()) label->gameObject()->SetActive(false);
  } else {
    SetLabel(powerText, std::to_string(manPower));
  }

  Transform* men = Men();
  // The canvas hangs on the root, which does not follow the head's sideways steering, so it is set
  // above the head anew each frame.
  if (men && men->childCount() > 0 && headMan && powerCanvas)
    powerCanvas->transform()->SetPosition(headMan->transform()->position() + Vector3(0, 3.75f, 0));

  if (isFighting) CheckEnemyPull();

  // Man::RemoveFromParent lowers both numbers without testing for defeat, so that case is caught
  // here. The test holds again on later frames, so LostFight has to bear being called repeatedly.
  if (manCount <= 0 || manPower <= 0) LostFight();

  if (headMan) fightInRight = headMan->transform()->localPosition().x >= 0;

  if (men) {
    // A man without a trail gets an empty Ref, which the loop below passes over.
    const auto& trails = trails_.Of(*men, [](Transform* man) {
      Transform* trail = TrailOf(man);
      return Ref<TrailRenderer>(trail ? trail->gameObject()->GetComponent<TrailRenderer>()
                                      : nullptr);
    });
    // Only this loop switches the men's trails: while the men are the same ones, they are
    // switched again only when the fight starts or ends.
    if (trails_.fresh() || trailsOn_ != int(isFighting)) {
      for (const Ref<TrailRenderer>& trail : trails)
        if (TrailRenderer* renderer = trail.get()) renderer->SetEnabled(isFighting);
      trailsOn_ = int(isFighting);
    }
  }
}

// Destroys the children that lie 4 or more units behind the root: with the root at z 100 a child
// at z 96 goes and one at z 97 stays.
void Player::CheckToHide(Transform* obj) {
  if (!obj) return;
  const float rootZ = transform()->position().z;
  // A copy: destroying marks objects, but keep the walk independent of the child list anyway.
  // The copy reuses the last one's storage (a nested call would simply find it empty).
  std::vector<Transform*> children = std::move(hideScratch_);
  children.assign(obj->children().begin(), obj->children().end());
  for (Transform* child : children)
    if (child->position().z + 4 <= rootZ) FadeObj(child->gameObject());
  hideScratch_ = std::move(children);
}

void Player::FadeObj(SceneObject* obj) {
  if (obj) Destroy(obj);
}

void Player::SetHead() {
  Transform* men = Men();
  if (!men) return;
  // Counter and container can differ, so the smaller one bounds the walk: with manCount 5 and 7
  // children, child 4 becomes the head and the last two keep their tags. At 0 the head and the
  // camera target stay as they were.
  const int count = std::min(manCount, men->childCount());
  for (int i = 0; i < count; ++i) {
    SceneObject* object = men->GetChild(i)->gameObject();
    Man* man = object->GetComponent<Man>();
    if (i == count - 1) {
      if (man) man->isHead = true;
      object->SetTag("TeamHead");
      headMan = object;
      A::CM()->followTf = object->transform();
    } else {
      if (man) man->isHead = false;
      object->SetTag("TeamMates");
    }
  }
  if (men->childCount() > 0) lastMan = men->GetChild(0)->gameObject();
}

void Player::ChangeCameraPos() {
  if (Transform* man = ChildOrNull(Men(), manCount - 1)) A::CM()->followTf = man;
}

void Player::OnTriggerEnter(Collider* other) {
  SceneObject* body = other->gameObject();
  if ((body->CompareTag("enemyHigh") || body->CompareTag("enemyLow")) && !fightOnce)
    FightContact(body);
  if (body->CompareTag("groupAdd")) PickUp(body);
}

// Each child of the holder counts as one man and one unit of power: a crowd of 5 men with power 7
// that takes in 3 becomes 8 men with power 10. The old head's pointer and target are handed to the
// new head, because a drag already under way would otherwise be measured from the new head's own
// stale values and make him jump.
void Player::PickUp(SceneObject* holder) {
  Transform* men = Men();
  if (!men) return;
  float fingerX = 0, targetX = 0;
  if (Man* head = ManAt(men->childCount() - 1)) {
    fingerX = head->lastFrameFingerPositionX;
    targetX = head->targetX;
  }
  Transform* from = holder->transform();
  const int n = from->childCount();
  CrowdEffects::PickedUp(from->position() + Vector3(0, 0.8f, 0), n);
  lastPower = n;
  manPower += n;
  manCount += n;
  // The holder's last man joins first, so its first man ends up last: the new head.
  for (int k = n - 1; k >= 0; --k) from->GetChild(k)->SetParent(men, true);
  if (Man* head = ManAt(men->childCount() - 1)) {
    head->lastFrameFingerPositionX = fingerX;
    head->targetX = targetX;
  }
  SetHead();
  StartCoroutine(AddMan());
  // AddMan clears this again after waiting a frame.
  addOnce = true;
  PlaySfx(Sfx::Pop);
  Feel::AlliesJoined(from->position(), n);
}

Routine Player::AddMan() {
  ChangeCameraPos();
  addOnce = false;
  inLine = true;
  co_await NextFrame();
  addOnce = false;
}

void Player::RemoveMan(SceneObject* toDestory, bool fromRight, bool isStuck) {
  // Held by Ref because the fly-away routine outlives this call and the man may be destroyed
  // meanwhile.
  Ref<SceneObject> removed = toDestory;
  if (!removed) return;
  PlaySfx(isStuck ? Sfx::Step : Sfx::Thud);
  if (!isStuck) Feel::ObstacleHit();
  Man* man = toDestory->GetComponent<Man>();
  const float fingerX = man ? man->lastFrameFingerPositionX : 0;
  const float targetX = man ? man->targetX : 0;

  manCount -= 1;
  // After the decrement manCount is the index the head had, so this matches when the head himself
  // is leaving. Of 5 men, removing child 4 leaves manCount 4, and the camera moves on to child 3.
  // The test must come before he is detached.
  if (ChildOrNull(Men(), manCount) == toDestory->transform()) ChangeCameraPos();

  if (man) {
    // A man takes all his units along: one with nemehtoo 3 brings a power of 10 down to 7.
    manPower -= man->nemehtoo;
    man->StopAnim();
  }
  toDestory->transform()->SetParent(nullptr, true);
  if (man) man->SetEnabled(false);
  // Base of the climb in StackTogether, which reads it when it starts.
  stackPos = toDestory->transform()->position();
  // In this container CheckToHide destroys him once the root has passed him far enough.
  if (Transform* trash = trashParent()) toDestory->transform()->SetParent(trash, true);

  if (manCount <= 0) {
    LostFight();
  } else if (Transform* men = Men(); men && men->childCount() > 0) {
    if (Man* head = ManAt(men->childCount() - 1)) {
      head->lastFrameFingerPositionX = fingerX;
      head->targetX = targetX;
    }
  }

  if (!isStuck) {
    StartCoroutine(HunSavah(removed, fromRight));
  } else {
    inHighGround = true;
    isStacking = true;
    // Must come before the climb starts, since StackTogether moves headMan, which may still be the
    // man just removed. In the other branch HunSavah calls SetHead itself.
    SetHead();
    StartCoroutine(StackTogether());
  }
}

// The parameter lastMan is the man flying off and hides the member of that name, the tail. From
// (5, 0, 100) with fromRight set he heads for (-45, 30, 130).
Routine Player::HunSavah(Ref<SceneObject> lastMan, bool fromRight) {
  SetHead();
  if (lastMan)
    savahPos = lastMan->transform()->position() + Vector3(fromRight ? -50.0f : 50.0f, 30, 30);
  // The Ref is tested every frame because CheckToHide can destroy him in mid-flight.
  while (timerSavah < 1 && lastMan) {
    Transform* t = lastMan->transform();
    const Vector3 p = t->position();
    t->SetPosition(SmoothTowards(p, savahPos, DT(), 1.5f));
    t->Rotate(Vector3(0, 0, fromRight ? 7.5f : -7.5f), Space::Self);
    timerSavah += DT();
    co_await NextFrame();
  }
  timerSavah = 0;
  if (lastMan) Destroy(lastMan.get());
}

Routine Player::StackTogether() {
  // Fixed for the whole climb, so a later removal does not shift it: a man removed at (4, 0, 200)
  // gives (4, 2.5, 201.5).
  const Vector3 target = stackPos + Vector3(0, 2.5f, 1.5f);
  for (;;) {
    if (!headMan) break;  // no men left to climb
    Transform* head = headMan->transform();
    const Vector3 p = head->position();
    if (Vector3::Distance(p, target) <= 0.1f) break;
    head->SetPosition(SmoothTowards(p, target, DT(), 10));
    co_await NextFrame();
  }
  // Reached on both ways out of the loop, so steering is released even when no head is left.
  isStacking = false;
}

void Player::LostFight() {
  // Power can run out while men remain; those still in the container get the death animation.
  if (Transform* men = Men())
    for (Transform* man : men->children()) SetModelBool(man, man_params::kIsDead, true);
  if (tapManager) tapManager->SetActive(false);
  A::GameOver(true);
}

// Searches from the tail and stops at the first match: with units 1, 3, 2 the second man drops to
// 2 and BlendChanger takes 1 off manPower, provided his size grade is above 0.
void Player::DecrPower() {
  Transform* men = Men();
  if (!men) return;
  for (Transform* t : men->children()) {
    Man* man = t->gameObject()->GetComponent<Man>();
    if (man && man->nemehtoo >= 2) {
      man->BlendChanger(false);
      return;
    }
  }
}

void Player::MouseButtonDown() { mp = MP(); }

}  // namespace crowdpull
