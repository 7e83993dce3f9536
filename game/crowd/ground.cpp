/*
 * Runs one track tile by comparing its indGround with the number of fights won. Start finds the
 * named children, collapses the bridge pieces and hides decorations that do not apply. While
 * indGround is one above the count, this tile's fight is next or under way: its fight line is
 * live, and the enemy fall line is placed once when the fight begins. When the two are equal the
 * fight is won and the bridge opens once. The next tile, found by sibling order, supplies the
 * enemy edge.
 */
#include "game/crowd/ground.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/player.h"
#include "game/frame/pos_saver.h"
#include "game/level/level_spawner.h"
#include "game/math/smooth.h"

namespace crowdpull {

namespace {

std::vector<SceneObject*> ChildrenOf(const Ref<SceneObject>& parent) {
  std::vector<SceneObject*> out;
  if (parent)
    for (Transform* child : parent->transform()->children()) out.push_back(child->gameObject());
  return out;
}

void SetDecoration(SceneObject* edgeTile, bool shown) {
  if (Transform* decoration = ChildOrNull(edgeTile->transform(), 0))
    decoration->gameObject()->SetActive(shown);
}

}  // namespace

// Falls back on the global player when none is stored, as before Start; with no crowd at all the
// count is 0.
int Ground::numberOfWin() const {
  const Player* crowd = player ? player.get() : A::Player();
  return crowd ? crowd->numberOfFightWin : 0;
}

int Ground::totalEnemy() const { return A::LS()->numberOfEnemySpawn; }

SceneObject* Ground::NamedChild(const char* name) const {
  Transform* child = crowdpull::NamedChild(tf(), name);
  return child ? child->gameObject() : nullptr;
}

// Tiles must stand under their parent in track order, because the next sibling is taken for the
// next tile. Callers have to allow for nullptr.
SceneObject* Ground::NextTile() const {
  Transform* parent = tf()->parent();
  if (!parent) return nullptr;
  Transform* next = ChildOrNull(parent, tf()->GetSiblingIndex() + 1);
  return next ? next->gameObject() : nullptr;
}

void Ground::Start() {
  player = A::Player();
  leftSide = NamedChild("LeftSlider");
  rightSide = NamedChild("RightSlider");
  fallEdge = NamedChild("FallingGround");
  enemyEdge = NamedChild("EnemyFallingGround");
  colDetecter = NamedChild("FightingLine");

  // The x scale of 0 set here is also the size MoveSlider starts growing from.
  for (const Ref<SceneObject>& side : {leftSide, rightSide})
    for (SceneObject* piece : ChildrenOf(side))
      piece->transform()->SetLocalScale(Vector3(0, 0.1f, 0));  // collapsed

  for (SceneObject* edgeTile : ChildrenOf(fallEdge)) {
    liners.push_back(edgeTile);
    if (!isFightingGround) SetDecoration(edgeTile, false);
  }

  // The enemy edge is decorated on a tile that follows a fighting ground.
  bool afterPlainTile = false;
  // A first sibling has no tile before it, so its enemy edge keeps its decoration. A preceding
  // sibling without a Ground counts as a plain tile.
  if (Transform* parent = tf()->parent(); parent && tf()->GetSiblingIndex() > 0) {
    Transform* before = parent->GetChild(tf()->GetSiblingIndex() - 1);
    const Ground* ground = before->gameObject()->GetComponent<Ground>();
    afterPlainTile = !ground || !ground->isFightingGround;
  }
  for (SceneObject* edgeTile : ChildrenOf(enemyEdge)) {
    liners.push_back(edgeTile);
    if (afterPlainTile) SetDecoration(edgeTile, false);
  }
}

void Ground::Update() {
  Player* crowd = player.get();
  // A ground whose fight is still on stays, however far the enemies have pulled the crowd on: its
  // fight line is what ends the fight for a crowd that does not pull back.
  const bool fightHere =
      isFightingGround && crowd && crowd->isFighting && indGround == numberOfWin() + 1;
  // A tile at z 100 goes once the crowd reaches z 165. The return keeps the rest of Update from
  // working on a tile that is being destroyed.
  if (crowd && !fightHere && crowd->transform()->position().z >= tf()->position().z + 65) {
    Destroy(go());
    return;
  }
  // The fight line is live only on the ground whose fight comes next, so that a long crowd
  // standing in a fight cannot trip over the lines of the grounds behind it.
  if (colDetecter)
    if (auto* line = colDetecter->GetComponent<BoxCollider>())
      line->SetEnabled(isFightingGround && indGround == numberOfWin() + 1);
  if (!isFightingGround) return;

  // Ground 2 has its line live while one fight is won and gets here when the second is. Without
  // calledOnce the bridge and edge routines would be started again every frame.
  if (indGround == numberOfWin() && !calledOnce) {
    SliderManager();
    calledOnce = true;
  }

  // enemyGroundFall and enemyLine must be set before UpdateDetecterPos, which reads both. That
  // call also lowers the line by 2 each time, so usedOnce holds this block to a single pass.
  if (!usedOnce && crowd && crowd->isFighting && indGround == numberOfWin() + 1 && !calledOnce) {
    SceneObject* next = NextTile();
    enemyGround = next;
    Transform* fall =
        next ? crowdpull::NamedChild(next->transform(), "EnemyFallingGround") : nullptr;
    Transform* line = next ? crowdpull::NamedChild(next->transform(), "EnemyDetectLine") : nullptr;
    enemyGroundFall = fall ? fall->gameObject() : nullptr;
    enemyLine = line ? line->gameObject() : nullptr;
    UpdateDetecterPos();
    usedOnce = true;
  }
}

void Ground::SliderManager() {
  for (SceneObject* edgeTile : ChildrenOf(fallEdge)) StartCoroutine(MoveBack(edgeTile));
  if (SceneObject* next = NextTile())
    if (Transform* fall = crowdpull::NamedChild(next->transform(), "EnemyFallingGround"))
      for (Transform* edgeTile : fall->children()) StartCoroutine(MoveBack(edgeTile->gameObject()));

  const Player* crowd = player ? player.get() : A::Player();
  const bool right = crowd && crowd->fightInRight;
  for (SceneObject* piece : ChildrenOf(right ? rightSide : leftSide))
    StartCoroutine(MoveSlider(piece));
}

// Returns an edge tile to the position kept by its PosSaver; a tile without one is left where it
// is. The loop ends only when the two positions compare equal, so it depends on SmoothTowards
// reaching its target. Both references are tested again each frame because either object may be
// destroyed in between.
Routine Ground::MoveBack(Ref<SceneObject> obj) {
  const Ref<PosSaver> saved = obj ? obj->GetComponent<PosSaver>() : nullptr;
  while (obj && saved) {
    Transform* t = obj->transform();
    const Vector3 p = t->position();
    if (p == saved->pos) break;
    t->SetPosition(SmoothTowards(p, saved->pos, DT(), 30));
    co_await NextFrame();
  }
}

// Grows a bridge piece by 0.1 per frame, whatever the frame time, until its size is just past 2.2:
// some 22 or 23 frames from 0. The first step also lifts the height scale from 0.1 to 1.
Routine Ground::MoveSlider(Ref<SceneObject> slider) {
  co_await WaitForSeconds(0.1f);
  if (!slider) co_return;
  float size = slider->transform()->localScale().x;
  while (size <= 2.2f) {
    size += 0.1f;
    if (!slider) co_return;
    slider->transform()->SetLocalScale(Vector3(size, 1, size));
    co_await NextFrame();
  }
}

void Ground::UpdateDetecterPos() {
  if (!enemyGroundFall) return;
  // Child 1 is skipped: tempInd 0 picks child 0, 1 picks child 2 and 2 picks child 3. EnemyGround
  // uses the same rule, so the two must change together.
  Transform* marker = ChildOrNull(enemyGroundFall->transform(), tempInd == 0 ? 0 : tempInd + 1);
  if (!marker) return;
  const float a = marker->position().z;
  if (enemyLine) {
    const Vector3 p = enemyLine->transform()->position();
    enemyLine->transform()->SetPosition(Vector3(p.x, p.y - 2, a));
  }
  const Player* crowd = player ? player.get() : A::Player();
  if (!crowd || !crowd->isFighting) return;
  // GroupEnemy::CheckPos drops a man once his z is at or below posZ. With the marker at z 50, men
  // of this group and of its pair fall at 50.75.
  if (GroupEnemy* group = GroupOf(crowd->currentFightingEnemy.get())) {
    group->posZ = a + 0.75f;
    if (GroupEnemy* pair = GroupOf(group->pairGroup.get())) pair->posZ = a + 0.75f;
  }
}

Routine Ground::GroundFall() {
  // Crowd-side edge tiles drop one after another, the fight line following the edge.
  const std::vector<SceneObject*> tiles = ChildrenOf(fallEdge);
  // Held as Refs because a tile may be destroyed during the waits, and the raw pointers would not
  // show it.
  std::vector<Ref<SceneObject>> edge(tiles.begin(), tiles.end());
  for (ind = 0; ind < int(edge.size()); ++ind) {
    co_await WaitForSeconds(3);
    if (!edge[ind]) continue;
    if (colDetecter) {
      const Vector3 p = colDetecter->transform()->position();
      const float z = edge[ind]->transform()->position().z;
      colDetecter->transform()->SetPosition(Vector3(p.x, p.y, z - 1));
    }
    StartCoroutine(FallDown(edge[ind], true));
  }
}

Routine Ground::EnemyGround() {
  // Enemy-side edge tiles drop one after another, the enemy fall line following them.
  while (enemyGroundFall && tempInd + 1 < enemyGroundFall->transform()->childCount()) {
    co_await WaitForSeconds(3);
    if (!enemyGroundFall) co_return;
    Transform* tile = ChildOrNull(enemyGroundFall->transform(), tempInd == 0 ? 0 : tempInd + 1);
    if (tile) StartCoroutine(FallDown(tile->gameObject(), false));
    ++tempInd;
    UpdateDetecterPos();
  }
}

// Moves by a fixed step per frame but stops by time, so the distance depends on the frame rate: at
// 60 frames a second about 90 steps, or 9 units down and 1.8 along z. The tile is then switched
// off, not destroyed.
Routine Ground::FallDown(Ref<SceneObject> obj, bool fromFront) {
  const Vector3 step(0, -0.1f, fromFront ? -0.02f : 0.02f);
  for (float timer = 0; timer <= 1.5f && obj; timer += DT()) {
    obj->transform()->SetPosition(obj->transform()->position() + step);
    co_await NextFrame();
  }
  if (obj) obj->SetActive(false);
}

}  // namespace crowdpull
