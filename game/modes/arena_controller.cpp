#include "game/modes/arena_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frame/a.h"
#include "game/frame/game_controller.h"
#include "game/math/ang.h"
#include "game/math/rnd.h"
#include "game/modes/bot_random_move_controller.h"
#include "game/modes/character.h"
#include "game/modes/player_drag_controller.h"
#include "game/modes/player_joystick_controller.h"
#include "game/ui/hwp.h"
#include "game/ui/leader_board.h"

namespace crowdpull {
namespace {

// Tints a copy of the bot template toward its own colour (its shadow stays as it is).
void Tint(SceneObject* root, const Color& col) {
  for (Renderer* r : root->GetComponentsInChildren<Renderer>()) {
    if (r->gameObject()->name() == "Shadow") continue;
    for (const auto& m : r->materials()) m->SetColor(Color::Lerp(m->color(), col, 0.75f));
  }
}

}  // namespace

void ArenaController::Start() {
  std::vector<Ref<Character>>& characters = A::Characters();
  const std::vector<std::string>& names = A::Names();
  const std::vector<Color> cols = GameController::DefaultBotCols();
  const Vector3 centre = player ? player->tf()->position() : Vector3::zero();
  int bot = 0;
  // The player takes no place on the ring, so a player and four bots give the angles 0, 90, 180
  // and 270.
  const int bots = int(characters.size()) - (player ? 1 : 0);
  for (const Ref<Character>& ref : characters) {
    Character* c = ref.get();
    if (!c) continue;
    if (c == player.get()) {
      c->CreateName({GameController::PlayerName, 0, 0, true, true, playerCol});
      continue;
    }
    // Around the player, facing out; given and family name from the name table.
    const float angle = 360.0f * float(bot) / float(std::max(bots, 1));
    const Quaternion turn = Quaternion::Euler(0, angle, 0);
    c->tf()->SetPositionAndRotation(centre + turn * Vector3(0, 0, ringRadius), turn);
    // Names are taken in pairs: bot 0 uses entries 0 and 1, bot 1 entries 2 and 3; the remainder
    // starts the table over when it runs out.
    const size_t n = (2 * size_t(bot)) % names.size();
    const Color col = cols[size_t(bot) % cols.size()];
    Tint(c->go(), col);
    // Some walk faster than others, so the ranking has something to rank.
    if (auto* wander = c->go()->GetComponent<BotRandomMoveController>())
      wander->velocity = Rnd::Rng(minBotSpeed, maxBotSpeed);
    c->CreateName({names[n] + " " + names[n + 1], 0, 0, false, true, col});
    ++bot;
  }
  distances.assign(characters.size(), 0);
  // Taken only after the bots have been placed, or the first Update would count the jump to the
  // ring as distance covered.
  last_.clear();
  for (const Ref<Character>& c : characters)
    last_.push_back(c ? c->tf()->position() : Vector3::zero());
  if (drag) drag->SetEnabled(false);
  ShowMode();
}

void ArenaController::Update() {
  if (Input::GetKeyDown(switchKey)) ToggleController();
  std::vector<Ref<Character>>& characters = A::Characters();
  distances.resize(characters.size(), 0);
  last_.resize(characters.size());
  for (size_t i = 0; i < characters.size(); ++i) {
    Character* c = characters[i].get();
    if (!c) continue;
    const Vector3 p = c->tf()->position();
    const float step = Vector3::Distance(p, last_[i]);
    if (IsPlaying()) distances[i] += step;
    // Updated in every game state, so movement outside Playing is not credited once play resumes.
    last_[i] = p;
    if (IsPlaying() && c != player.get()) Leash(c);
    // The men's run animation while they move.
    if (Animator* anim = c->go()->GetComponentInChildren<Animator>())
      anim->SetBool("IsPlaying", IsPlaying() && step > 1e-3f);
  }
  if (board && IsPlaying()) board->Data(Entries());
}

void ArenaController::LateUpdate() {
  for (const Ref<Character>& c : A::Characters())
    if (c) KeepInArea(c.get());
  // While the start menu (its title and help) shows, the name tags keep off the screen; in play
  // they are kept whole inside it.
  if (HWPManager* tags = HWPManager::instance()) {
    const RectTransform* block = keepClear.get();
    tags->labelTop = block && block->gameObject()->activeInHierarchy()
                         ? float(World::Current().screenHeight())
                         : 0;
  }
}

void ArenaController::KeepInArea(Character* c) const {
  // One empty axis switches off the limit on both; past this test each lower bound is below its
  // upper one, as std::clamp requires.
  if (areaMin.x >= areaMax.x || areaMin.y >= areaMax.y) return;
  Transform* t = c->tf();
  const Vector3 p = t->position();
  const Vector3 kept(std::clamp(p.x, areaMin.x, areaMax.x), p.y,
                     std::clamp(p.z, areaMin.y, areaMax.y));
  if (kept != p) t->SetPosition(kept);
}

void ArenaController::Leash(Character* bot) const {
  auto* wander = bot->go()->GetComponent<BotRandomMoveController>();
  if (!wander || !player) return;
  const Vector3 to = player->tf()->position() - bot->tf()->position();
  if (to.magnitude() <= leash) return;
  // The heading toward the player, taken the short way round from the present one.
  const float heading = std::atan2(to.x, to.z) * 57.29578f;
  // Heading 0 is +z and 90 is +x. From 350 toward 10 the short way is +20, so the target becomes
  // 370 and the bot does not swing back through 340 degrees.
  wander->angle = wander->curAngle + Ang::Dis(wander->curAngle, heading);
}

std::vector<LeaderBoardData> ArenaController::Entries() const {
  std::vector<LeaderBoardData> entries;
  const std::vector<Ref<Character>>& characters = A::Characters();
  for (size_t i = 0; i < characters.size(); ++i) {
    const Character* c = characters[i].get();
    if (!c) continue;
    LeaderBoardData entry = c->data;
    // Only whole units reach the board, 12.9 showing as 12, while the running sum keeps its
    // fraction; a slot without a distance yet scores 0.
    entry.score = std::floor(i < distances.size() ? distances[i] : 0);
    entries.push_back(entry);
  }
  return entries;
}

bool ArenaController::IsJoystick() const { return !drag || !drag->enabled(); }

void ArenaController::ToggleController() {
  if (!drag || !joystick) return;
  const bool toDrag = IsJoystick();
  drag->SetEnabled(toDrag);
  joystick->SetEnabled(!toDrag);
  // During play the joystick leaves the velocity alone until the pointer is used, so without this
  // the body would coast on at the drag's speed.
  if (RigidBody* body = drag->rb()) body->velocity = Vector3::zero();
  // The drag target starts where the body stands, so the body does not run back to an old one.
  if (toDrag) drag->pos = drag->tf()->position();
  ShowMode();
}

void ArenaController::ShowMode() {
  if (Text* label = modeLabel.get()) label->SetText(IsJoystick() ? "JOYSTICK" : "DRAG");
}

}  // namespace crowdpull
