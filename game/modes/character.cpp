/*
 * Shows a character's name through up to two displays and pops up score texts. CreateName stores
 * the entry, fills the HWP marker if the object has one and, for the two floating follow types,
 * spawns a label under the game controller. RemoveName blanks both through the handles CreateName
 * saved.
 */
#include "game/modes/character.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/ui/text.h"
#include "game/Scripts/Other/Extentions/crt.h"
#include "game/frame/a.h"
#include "game/frame/follow.h"
#include "game/frame/game_controller.h"
#include "game/modes/bot_spawner.h"
#include "game/ui/hwp.h"

namespace crowdpull {

namespace {

bool FloatingName(FollowType type) {
  return type == FollowType::Follow || type == FollowType::FollowPointer;
}

}  // namespace

void Character::Init() { tf()->SetParent(A::BS()->tf(), true); }

// Works on a copy, so data.name keeps its case; the cast is needed because toupper is undefined
// for negative char values.
std::string Character::DisplayName() const {
  std::string name = data.name;
  if (A::GC()->isNameUppercase)
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

void Character::CreateName(const LeaderBoardData& lbd) {
  data = lbd;
  const FollowType type = A::FollowType();
  if (type == FollowType::None) return;

  hwp = go()->GetComponent<HWP>();
  if (HWP* marker = hwp.get()) {
    // Sizes scale with the screen: at 1000 pixels wide, arrow and font are 60 and the text offset
    // is (0, -96). The style belongs to the manager, not to this marker.
    const float size = float(World::Current().screenWidth()) * 0.06f;
    marker->info->arrow.size = size;
    if (HWPManager* manager = HWPManager::instance()) {
      manager->TextStyle.fontSize = int(std::lround(size));
      manager->TextStyle.contentOffset = Vector2(0, 1) * (size * -1.6f);
    }
    marker->info->text = DisplayName();
    marker->info->color = data.col;
    marker->info->character = this;
  }

  if (FloatingName(type)) {
    Follow* follow = Crt::Go<Follow>(World::Current().LoadResource("Main/FollowName"),
                                     Tf(tf()->position()), "", A::GC()->tf());
    if (!follow) return;
    follow->followTf = tf();
    // Only the first child is searched for a Text; without one, followTmp ends up null and the
    // name is not written.
    Transform* label = follow->tf()->childCount() > 0 ? follow->tf()->GetChild(0) : nullptr;
    followTmp = label ? label->gameObject()->GetComponent<Text>() : nullptr;
    if (Text* text = followTmp.get()) {
      text->SetText(DisplayName());
      text->color = data.col;
    }
  }
}

void Character::RemoveName() {
  const FollowType type = A::FollowType();
  if (type == FollowType::None) return;
  if (HWP* marker = hwp.get()) {
    marker->info->text.clear();
    marker->info->arrow.size = 0;
  }
  // The label object is kept and only its text emptied.
  if (FloatingName(type))
    if (Text* text = followTmp.get()) text->SetText("");
}

Text* ShowScorePop(Vector3 pos, int dScore, float time) {
  const Template* pf = World::Current().LoadResource("Main/AddScore");
  if (!pf) return nullptr;
  Text* text = Crt::DstGoChild<Text>(pf, Tf(pos), time, "0", "", A::GC()->tf());
  if (text) text->SetText("+" + std::to_string(dScore));
  return text;
}

void Character::AddScore(Vector3 pos, int dScore, float time) {
  if (pos == Vector3::zero()) pos = tf()->position();
  ShowScorePop(pos, dScore, time);
}

void Character::UpdatePlace(int /*place*/) {}
void Character::UpdateColor(Color /*col*/) {}

}  // namespace crowdpull
