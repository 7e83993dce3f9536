#include "game/crowd/man.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/crowd/crowd_effects.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/feel.h"
#include "game/crowd/game_manager.h"
#include "game/crowd/man_params.h"
#include "game/crowd/player.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/frame/a.h"
#include "game/frame/field.h"
#include "game/level/level_spawner.h"
#include "game/math/smooth.h"
#include "game/sound/sfx.h"

namespace crowdpull {
namespace {

// The settings the inspector shows and edits (not the state the routines keep).
const bool kFields =
    (FieldRegistry::Add<Man>("controlSensitivity", &Man::controlSensitivity),
     FieldRegistry::Add<Man>("speedX", &Man::speedX), FieldRegistry::Add<Man>("posX", &Man::posX),
     FieldRegistry::Add<Man>("posY", &Man::posY));

}  // namespace

namespace {

// The scene's gameManager, looked up once per world and again only after it is gone (many men
// ask).
struct GameManagerCache {
  Ref<crowdpull::gameManager> found;
};

crowdpull::gameManager* FindGameManager() {
  World& world = World::Current();
  Ref<crowdpull::gameManager>& cached = world.ctx<GameManagerCache>().found;
  if (!cached) cached = world.FindObjectOfType<crowdpull::gameManager>();
  return cached.get();
}

}  // namespace

bool Man::isMoving() const { return PlayerStampedeController::Instance()->isMoving; }

bool Man::isFighting() const { return Player::Instance()->isFighting; }

Animator* Man::ModelAnimator() const {
  if (Animator* known = modelAnimator_.get()) return known;
  modelAnimator_ = crowdpull::ModelAnimator(transform());
  return modelAnimator_.get();
}

void Man::Start() {
  levelSpawner = LevelSpawner::Instance();
  pla = PlayerStampedeController::Instance();
  player = Player::Instance();
  gameManager = FindGameManager();
}

void Man::Update() {
  if (isEnemy) return;
  Steer();
  FightDrift();
  ApplyGrade();
}

void Man::Steer() {
  if (!isMoving() || !isHead || afterWinning || isFalling) return;
  if (player && player->isStacking) return;
  Transform* t = transform();
  timer = 0;
  // A drag over a control (the pause button, say) is the UI's: the head stays where it is.
  const bool forGame = PointerForGame();
  if (IsDown() && forGame) {
    targetX = t->position().x;
    lastFrameFingerPositionX = MP().x;
  }
  Vector3 p = t->position();
  dis = p.x;
  const float rootZ = player ? player->transform()->position().z : 0;
  if (IsClick() && forGame && p.x >= posX && p.x <= posY && rootZ < 490) {
    const float pointerX = MP().x;
    targetX += (pointerX - lastFrameFingerPositionX) * DragUnitsPerPixel();
    lastFrameFingerPositionX = pointerX;
    p.x = SmoothTowards(p.x, targetX, DT(), speedX);
    t->SetPosition(p);
  }
  p = t->position();
  if (p.x < posX) {
    p.x = posX + 0.01f;
    t->SetPosition(p);
  } else if (p.x > posY) {
    p.x = posY - 0.01f;
    t->SetPosition(p);
  }
}

float Man::DragUnitsPerPixel() const {
  const int width = World::Current().screenWidth();
  if (referenceWidth <= 0 || width <= 0) return controlSensitivity;
  return controlSensitivity * referenceWidth / float(width);
}

void Man::FightDrift() {
  // The crowd is asked first, as it always is; the position only when the rest allows a drift.
  if (!isFighting() || !isHead || isFalling || !(timer < 2)) return;
  Transform* t = transform();
  Vector3 p = t->position();
  if (p.x == fightPosX) return;
  p.x += p.x > fightPosX ? -0.02f : 0.02f;  // a fixed step per frame
  t->SetPosition(p);
  // Only frames that moved the head count. At 60 frames a second, two seconds allow about 120
  // steps, or 2.4 units.
  timer += DT();
}

void Man::ApplyGrade() {
  bool run2 = false, run3 = false;
  switch (firstShapeSize) {
    case 0:
      break;
    case 50:
      run2 = true;
      break;
    case 100:
      run2 = run3 = true;
      break;
    default:
      return;  // an odd weight leaves stats and gait alone
  }
  SetStats();
  // Written again only when the grade changed or some animator's values may have: otherwise the
  // model's animator holds them already.
  if (firstShapeSize == gradeWritten_ && gradeClock_ == Animator::valuesClock()) return;
  if (Animator* animator = ModelAnimator()) {
    animator->SetBool(man_params::kRun2, run2);
    animator->SetBool(man_params::kRun3, run3);
  }
  gradeWritten_ = firstShapeSize;
  gradeClock_ = Animator::valuesClock();
}

void Man::SetStats() {
  switch (firstShapeSize) {
    case 0:
      manDamage = manHealth = 1;
      break;
    case 50:
      manDamage = manHealth = 2;
      break;
    case 100:
      manDamage = manHealth = 3;
      break;
    default:
      break;
  }
}

// Two raises take a new man from grade 0 with one unit to grade 100 with three, and add two to
// manPower. The tests on nemehtoo keep it between 1 and 3, and manPower changes only when it does.
// A raise at 100 or a lowering at 0 changes no number.
void Man::BlendChanger(bool isUp) {
  Player* crowd = Player::Instance();
  if (isUp && firstShapeSize < 100) {
    firstShapeSize += 50;
    if (nemehtoo <= 2) {
      nemehtoo += 1;
      crowd->manPower += 1;
    }
  } else if (!isUp && firstShapeSize > 0) {
    firstShapeSize -= 50;
    if (nemehtoo >= 2) {
      nemehtoo -= 1;
      crowd->manPower -= 1;
    }
  }
  Transform* body = ChildOrNull(ChildOrNull(transform(), 0), 0);
  for (int shape = 0; shape < 2; ++shape) {
    for (int k = 0; k < 3; ++k) {
      Transform* mesh = ChildOrNull(body, k);
      if (!mesh) continue;
      if (auto* skin = mesh->gameObject()->GetComponent<SkinnedMeshRenderer>())
        skin->SetBlendShapeWeight(shape, float(firstShapeSize));
    }
  }
}

void Man::StartAnim() {
  isFalling = true;
  PlaySfx(Sfx::Fall);
  CrowdEffects::Fell(transform()->position());
  Feel::OurManFell();
  ShowFallEmoji(gameObject());
  if (Animator* animator = ModelAnimator()) {
    animator->SetBool(man_params::kIsFalling, true);
    animator->SetBool(man_params::kIsPulling, false);
  }
  StartCoroutine(FallDown());
}

void Man::StopAnim() {
  if (Animator* animator = ModelAnimator()) animator->SetBool(man_params::kIsPlaying, false);
}

// Takes off the man's whole power, not just one: when a man of three units leaves a crowd of 5 men
// and power 9, 4 men and power 6 remain.
void Man::RemoveFromParent() {
  RefreshTapPower();
  Player* crowd = Player::Instance();
  crowd->manCount -= 1;
  transform()->SetParent(nullptr, true);
  crowd->manPower -= nemehtoo;
}

Routine Man::FallDown() {
  RemoveFromParent();
  float counter = 0;
  for (;;) {
    counter += DT();
    // No parent any more: a world move of 0.075 down and 0.04 forward per frame.
    transform()->SetLocalPosition(transform()->localPosition() + Vector3(0, -0.075f, 0.04f));
    co_await NextFrame();
    // Tested after the wait, so the man is destroyed on the first frame past two seconds. At 60
    // frames a second he has sunk about 9 units by then.
    if (counter > 2) {
      Destroy(gameObject());
      co_return;
    }
  }
}

Routine Man::BeforeFall2() {
  co_await WaitForSeconds(0.55f);
  Player* crowd = Player::Instance();
  std::erase_if(crowd->clones, [&](const Ref<SceneObject>& c) { return c == gameObject(); });
  if (Animator* animator = ModelAnimator()) animator->SetBool(man_params::kIsDead, true);
  transform()->SetParent(nullptr, true);
  // The man must be detached before this test, or the last one would still be counted and the game
  // would not end.
  if (Transform* men = crowd->Men(); !men || men->childCount() == 0) A::GameOver(true);
  if (Transform* part = ChildOrNull(transform(), 2)) part->gameObject()->SetActive(false);
}

void Man::OnTriggerEnter(Collider* other) {
  SceneObject* body = other->gameObject();
  // The crowd's reactions; an enemy man, attached to the player root during a fight, falls by
  // his group's fall line instead and is never taken out of the crowd.
  if (body->CompareTag("FightLine") && !isEnemy) {
    // usedOnce is set only when the fall starts, so touching the line outside a fight does not use
    // up the reaction.
    if (isFighting() && !usedOnce) {
      StartAnim();
      usedOnce = true;
    }
  }
  // "sideWay": no reaction.
  if (body->CompareTag("Obstacle") && !isEnemy) {
    // A man may touch several obstacle volumes; without hitOnce each touch would lower the crowd's
    // counts again.
    if (!hitOnce) {
      Player::Instance()->RemoveMan(gameObject(), true, false);
      hitOnce = true;
    }
  }
  if (body->CompareTag("endingLine")) {
    if (!didOnce) {
      didOnce = true;
      EndingLinePos = body->transform()->position();
      Player::Instance()->countTakePos += 1;
    }
  }
  if (body->CompareTag("StairDetecter")) {
    // The volume goes with the head that touched it, so the next head does not pay for the same
    // step.
    if (isHead) {
      Destroy(body);
      Player::Instance()->RemoveMan(gameObject(), false, true);
    }
  }
}

}  // namespace crowdpull
