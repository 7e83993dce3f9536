#include "game/crowd/tap_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/feel.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/player.h"
#include "game/frame/field.h"
#include "game/sound/sfx.h"

namespace crowdpull {
namespace {

// The settings the inspector shows and edits (not the state the routines keep).
const bool kFields = (FieldRegistry::Add<TapController>("decreasePct", &TapController::decreasePct),
                      FieldRegistry::Add<TapController>("addPct", &TapController::addPct));

}  // namespace

namespace {

// num / den as a real number; a group without power left counts as infinitely weaker.
float Ratio(int num, int den) {
  if (den == 0) return num > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
  return float(num) / float(den);
}

int FoughtPower(const Player* player, int fallback) {
  const GroupEnemy* group = player ? GroupOf(player->currentFightingEnemy.get()) : nullptr;
  return group ? group->enemyPower : fallback;
}

// Moves a UI element to a world position. Its RectTransform's anchored position is what the
// layout keeps, so that is what moves when it has one.
void MoveTo(Transform* t, const Vector3& world) {
  auto* rect = t->gameObject()->GetComponent<RectTransform>();
  Transform* parent = t->parent();
  if (!rect || !parent || !rect->parentRectTransform()) {
    t->SetPosition(world);
    return;
  }
  const Vector3 delta =
      parent->InverseTransformPoint(world) - parent->InverseTransformPoint(t->position());
  rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2(delta.x, delta.y));
  t->SetPosition(world);  // exact, whatever rounding the layout did
}

}  // namespace

TapController* TapController::Meter() {
  if (Player* player = A::Player())
    if (SceneObject* meter = player->tapManager.get())
      if (auto* tap = meter->GetComponent<TapController>()) return tap;
  return InstanceOrNull();
}

Player* TapController::Crowd() const { return player ? player.get() : A::Player(); }

bool TapController::isFighting() const {
  const Player* crowd = Crowd();
  return crowd && crowd->isFighting;
}

void TapController::Start() {
  bin = World::Current().CreateObject("Bin", tf())->transform();
  // Lay the meter out now: it may be switched on for the first time in the middle of a frame.
  if (Canvas* canvas = Canvas::Of(go()))
    canvas->UpdateLayout(World::Current().screenWidth(), World::Current().screenHeight());
  if (pointer) initialPos = pointer->transform()->position().x;
  MeasureSwing();
  Init();
  player = A::Player();
}

void TapController::MeasureSwing() {
  measuredWidth_ = World::Current().screenWidth();
  measuredHeight_ = World::Current().screenHeight();
  if (!pointer || !borderLeft || !borderRight) return;
  const Vector3 p = pointer->transform()->position();
  rightBorder = Vector3(borderRight->transform()->position().x, p.y, p.z);
  leftBorder = Vector3(borderLeft->transform()->position().x, p.y, p.z);
  rotSpeed = rightBorder.x / 800;
  dis = std::fabs(initialPos - rightBorder.x);
  const float span = rightBorder.x - leftBorder.x;
  if (span > 0) {
    centreShare_ = (initialPos - leftBorder.x) / span;
    pointerShare_ = std::clamp((p.x - leftBorder.x) / span, 0.0f, 1.0f);
  }
}

void TapController::FollowScreenSize() {
  const World& world = World::Current();
  if (world.screenWidth() == measuredWidth_ && world.screenHeight() == measuredHeight_) return;
  const float share = pointerShare_, centre = centreShare_;
  if (Canvas* canvas = Canvas::Of(go()))
    canvas->UpdateLayout(world.screenWidth(), world.screenHeight());
  MeasureSwing();
  if (!pointer) return;
  const float span = rightBorder.x - leftBorder.x;
  initialPos = leftBorder.x + centre * span;
  dis = std::fabs(initialPos - rightBorder.x);
  centreShare_ = centre;
  pointerShare_ = share;
  MoveTo(pointer->transform(), Vector3(leftBorder.x + share * span, leftBorder.y, leftBorder.z));
}

void TapController::Init() {
  while (!toDes.empty()) toDes.pop_back();
  tttt = true;
  isClicked = false;
  pullOnce = true;
  // One unlock timer at a time: the fight set-up and the meter's first frame both reset it, and a
  // stale timer would unlock the meter in the middle of the first tap.
  if (timer_) StopCoroutine(timer_);
  timer_ = go()->activeInHierarchy() ? StartCoroutine(Timer()) : RoutineHandle{};
  amountFill = 0;
  if (Image* bar = tapBar.get()) bar->SetFillAmount(amountFill);
  CalculatePct();
  if (pointer) pointer->transform()->SetLocalRotation(Quaternion::identity());
}

Routine TapController::Timer() {
  co_await WaitForSeconds(0.5f);
  tttt = false;
  pullOnce = false;
  timer_ = {};
}

void TapController::CalculatePct() {
  const Player* crowd = Crowd();
  if (!crowd) return;
  enemyPower = FoughtPower(crowd, enemyPower);
  allyPower = crowd->manPower;
  increasePct = std::clamp(Ratio(crowd->manPower, enemyPower) * 0.3f + 0.3f, 0.5f, 2.0f);
}

void TapController::UpdatePower() {
  const Player* crowd = Crowd();
  if (!crowd) return;
  enemyPower = FoughtPower(crowd, enemyPower);
  allyPower = crowd->manPower;
}

void TapController::Update() {
  FollowScreenSize();
  if (IsDown() && PointerForGame() && !tttt) {
    isClicked = true;
    tttt = true;
    UpdatePower();
    StartCoroutine(ClickTimer());
  }

  if (isClicked) {
    if (!pullOnce) {
      StartAnimation(false);
      PointerPower();
      pullOnce = true;
    }
    return;  // the pointer stands still for the second of a tap
  }

  if (!pointer) return;
  Transform* t = pointer->transform();
  const Vector3 target = rotatingRight ? rightBorder : leftBorder;
  MoveTo(t, Vector3::MoveTowards(t->position(), target, DT() * 900 * rotSpeed));
  const float x = t->position().x;
  if (x >= rightBorder.x) rotatingRight = false;
  if (x <= leftBorder.x) rotatingRight = true;
  if (rightBorder.x > leftBorder.x)
    pointerShare_ = (x - leftBorder.x) / (rightBorder.x - leftBorder.x);
}

Routine TapController::ClickTimer() {
  co_await WaitForSeconds(1);
  isClicked = false;
  pullOnce = false;
  tttt = false;
}

void TapController::PointerPower() {
  Feel::MeterTapped();
  const float d = pointer ? std::fabs(pointer->transform()->position().x - initialPos) : 0;
  if (d > 0.6f * dis) {
    power += increasePct * 0.5f + 0.25f;
    PlayText(texts[2]);
    PlaySfx(Sfx::TapBad);
    CalculatePower(1);
  } else if (d > 0.2f * dis) {
    power += increasePct + 0.4f;
    PlayText(texts[1]);
    PlaySfx(Sfx::TapGood);
    CalculatePower(2);
  } else {
    power += increasePct;
    PlayText(texts[0]);
    PlaySfx(Sfx::TapGreat);
    CalculatePower(3);
  }
}

float TapController::PullLength(float a, int levelPointer) {
  const float b = a * float(levelPointer);
  if (a < 1) {
    if (levelPointer == 1) return 0;
    return b < 1.75f ? 1.75f : std::min(b, 3.5f);
  }
  if (a < 2) return b < 4 ? 4.0f : std::min(b, 6.0f);
  return b < 6 ? 6.0f : std::min(b, 10.0f);
}

void TapController::CalculatePower(int levelPointer) {
  Player* crowd = Crowd();
  if (!crowd) return;
  allyPower = crowd->manPower;
  ratio = Ratio(crowd->manPower, enemyPower);
  reverseRatio = Ratio(enemyPower, crowd->manPower);
  StartCoroutine(crowd->AllyPulling(PullLength(ratio, levelPointer)));
}

void TapController::StartAnimation(bool /*isPullig*/) {
  if (Transform* figures = ChildOrNull(tf(), 0))
    for (Transform* figure : figures->children())
      if (Animator* animator = ModelAnimator(figure)) animator->Play("test1", -1, 0);
  if (const Player* crowd = Crowd())
    if (Transform* men = ChildOrNull(crowd->transform(), 0))
      for (Transform* man : men->children())
        if (Animator* animator = ModelAnimator(man)) animator->Play("test1", -1, 0);
}

void TapController::PlayText(const Template* theText) {
  if (!theText) return;
  SceneObject* label = Instantiate(*theText, tf());
  toDes.push_back(label);
  label->SetActive(true);
  StartCoroutine(ToDestroy(label));
}

Routine TapController::ToDestroy(Ref<SceneObject> obj) {
  // Handed to the engine's delayed destroy rather than waited for here: the meter is switched
  // off the moment a fight ends, which would stop a waiting routine and leave the label behind
  // to show up again at the next fight.
  if (obj) Destroy(obj.get(), 1);
  co_return;
}

void TapController::Pct() {
  countTime += DT();
  amountFill = std::clamp(amountFill - decreasePct * DT(), 0.0f, 1.0f);
  if (Image* bar = tapBar.get()) bar->SetFillAmount(amountFill);
}

void TapController::Prepare() {
  power = 0;
  countTime = 0;
  amountFill = std::clamp(increasePct * addPct, 0.0f, 1.0f);
  if (Image* bar = tapBar.get()) bar->SetFillAmount(amountFill);
}

Routine TapController::WaitFor() {
  co_await WaitForSeconds(0.5f);
  tttt = false;
}

}  // namespace crowdpull
