/*
 * Applies one table row to a level in two steps around the spawner's build. BeforeBuild sets the
 * ally draw limit and resizes the crowd through SetStartingMen; AfterBuild needs the finished
 * enemy groups, whose men it walks to set their animation speed. Without a matching row, both
 * leave everything alone.
 */
#include "game/level/level_tuning.h"

#include "engine/animation/animator.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/level/level_spawner.h"

namespace crowdpull {

// Keeps the highest fromLevel not above `level`, a later row winning a tie: with rows 1, 5 and 10,
// level 7 gets row 5. The pointer leads into `rows`, so changing the vector can invalidate it.
const LevelTuningRow* LevelTuning::RowFor(int level) const {
  const LevelTuningRow* found = nullptr;
  for (const LevelTuningRow& row : rows)
    if (row.fromLevel <= level && (!found || row.fromLevel >= found->fromLevel)) found = &row;
  return found;
}

void LevelTuning::BeforeBuild(LevelSpawner& spawner, int level) const {
  const LevelTuningRow* row = RowFor(level);
  if (!row) return;
  if (row->allyDrawEnd > 0) spawner.allyDrawEnd = row->allyDrawEnd;
  if (row->startingMen > 0 && !spawner.listOfAddAlly.empty())
    SetStartingMen(row->startingMen, spawner.listOfAddAlly.front());
}

void LevelTuning::AfterBuild(const LevelSpawner& spawner, int level) const {
  const LevelTuningRow* row = RowFor(level);
  if (!row || !spawner.enemyTf) return;
  for (Transform* group : spawner.enemyTf->children()) {
    const GroupEnemy* enemies = group->gameObject()->GetComponent<GroupEnemy>();
    if (!enemies) continue;
    // Unlike the other row values, pace has no "keep" setting: a row left at 1 still sets speed 1.
    const float pace = enemies->isHighLevel ? row->strongPullPace : row->weakPullPace;
    for (Transform* man : group->children())
      if (man->gameObject()->GetComponent<Man>())
        if (Animator* model = ModelAnimator(man)) model->SetSpeed(pace);
  }
}

void SetStartingMen(int men, const Template* ally) {
  Player* player = A::Player();
  Transform* line = player ? player->Men() : nullptr;
  if (!line || men < 1) return;
  while (line->childCount() > men) {
    SceneObject* tail = line->GetChild(0)->gameObject();
    const Man* man = tail->GetComponent<Man>();
    player->manCount -= 1;
    player->manPower -= man ? man->nemehtoo : 1;
    // Detaching takes the man out of childCount, which the loop tests, without relying on when
    // Destroy takes effect.
    tail->transform()->SetParent(nullptr, false);
    Destroy(tail);
  }
  while (ally && line->childCount() < men) {
    const Vector3 behind =
        line->childCount() > 0 ? line->GetChild(0)->localPosition() - Vector3(0, 0, 1) : Vector3();
    SceneObject* added = Instantiate(*ally, line);
    added->transform()->SetLocalPosition(behind);
    // Child 0 is the tail, so the next man is measured from this one: a tail at z -2 is followed
    // by men at -3 and -4.
    added->transform()->SetAsFirstSibling();
    const Man* man = added->GetComponent<Man>();
    player->manCount += 1;
    player->manPower += man ? man->nemehtoo : 1;
  }
  player->SetHead();
}

}  // namespace crowdpull
