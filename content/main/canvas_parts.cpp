/*
 * Per-frame behaviours that bring parts of the canvas in line with state held elsewhere: an
 * animator's state name, the player's fight wins, a list's height, the shape of the screen. Each
 * one polls its source rather than being notified. The level bar, the card height and the
 * landscape position are written only on a change.
 */
#include "content/main/canvas_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/player.h"
#include "game/frame/game_controller.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull::content {

void StageLook::LateUpdate() {
  if (!face || !go()->world().presenting()) return;  // only its look changes
  const auto* animator = go()->GetComponent<Animator>();
  static const std::string kNone;
  const std::string& state = animator ? animator->currentStateName() : kNone;
  float scale = 1;
  if (state == "StageSelected") {
    face->color = selectedCol;
    // Beats between 1.02 and 1.18 about once a second (2π / 6 s); unscaled time keeps it beating
    // while the game's time scale is zero.
    scale = 1.1f + 0.08f * std::sin(Time::unscaledTime() * 6);
  } else if (state == "StageDone") {
    face->color = doneCol;
  } else {
    face->color = noneCol;
  }
  face->transform()->SetLocalScale(Vector3(scale, scale, 1));
}

void FightProgress::Update() {
  const int level = GameController::Level;
  const Player* player = A::Player();
  // No player counts as no wins, and wins beyond `fights` cannot overfill the bar.
  const int wins = std::clamp(player ? player->numberOfFightWin : 0, 0, fights);
  if (level == shownLevel && wins == shownWins) return;
  shownLevel = level;
  shownWins = wins;
  A::CC()->HudLevelBar(level, fights > 0 ? static_cast<float>(wins) / fights : 0, 0, {}, fights);
  if (menuLevel) menuLevel->Data(static_cast<float>(level));
}

void FightFade::Update() {
  if (!group) return;
  const Player* player = A::Player();
  const float target = player && player->isFighting ? 0.0f : 1.0f;
  // At speed 4 a full fade takes a quarter of a second; a change midway turns back from the
  // current alpha.
  group->alpha = mathf::MoveTowards(group->alpha, target, speed * DT());
}

void CardFit::LateUpdate() {
  if (!card) return;
  const float height = fixedHeight + (list ? std::max(0.0f, list->rect().height) : 0.0f);
  if (std::fabs(card->sizeDelta().y - height) > 0.01f)
    card->SetSizeDelta(Vector2(card->sizeDelta().x, height));
}

void LandscapePlace::Awake() {
  // Whatever position the part has when Awake runs becomes its portrait place, so it must be
  // placed before that.
  if (auto* rt = GetComponent<RectTransform>()) portraitPosition_ = rt->anchoredPosition();
}

void LandscapePlace::LateUpdate() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const World& world = World::Current();
  const bool landscape = world.screenWidth() > world.screenHeight();
  const Vector2 want = landscape ? landscapePosition : portraitPosition_;
  if (rt->anchoredPosition() != want) rt->SetAnchoredPosition(want);
}

}  // namespace crowdpull::content
