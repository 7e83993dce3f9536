/*
 * Creates scene objects from templates in the current World. Copy places one with a full
 * transform, while the random forms pick a template, and where asked a position and rotation,
 * through Rnd. The range overloads and both RndGos end in the single-position RndGo, so template
 * checks and rotation rules live there.
 */
#include "game/Scripts/Other/Extentions/crt.h"

#include "game/Scripts/Other/Extentions/extension_scene_object_rb.h"
#include "game/frame/game_controller.h"
#include "game/math/rnd.h"

namespace crowdpull {
namespace {

// Turns a null template into an EngineError naming the operation, before anything is instantiated.
const Template& Need(const Template* t, const char* operation) {
  if (!t) throw EngineError(std::string(operation) + ": no template object to copy");
  return *t;
}

}  // namespace

SceneObject* Crt::Effect(const Vector3& pos, const Color& col) {
  World& world = World::Current();
  const Template* effect = world.LoadResource("Main/Effect");
  if (!effect) throw EngineError("Crt::Effect: there is no template at \"Main/Effect\"");
  SceneObject* go = world.Instantiate(*effect, pos, Quaternion::identity(),
                                      GameController::Instance()->transform());
  RenMatCol(go, col);
  world.Destroy(go, 1);
  return go;
}

SceneObject* Crt::Copy(const Template* goPf, const Tf& tf, std::string_view name,
                       Transform* parTf) {
  SceneObject* go = World::Current().Instantiate(Need(goPf, "Crt::Go"), tf.t, tf.q(), parTf);
  go->transform()->SetLocalScale(tf.s);
  // An empty name keeps the one the object got from Instantiate.
  if (!name.empty()) go->SetName(name);
  return go;
}

SceneObject* Crt::RndGo(const Vector3& pos, const std::vector<const Template*>& goPfs, RotType rt,
                        const Quaternion& rot, Transform* parTf) {
  const Template& pf = Need(Rnd::List(goPfs), "Crt::RndGo");
  World& world = World::Current();
  switch (rt) {
    case RotType::Rnd:
      return world.Instantiate(pf, pos, Quaternion::AngleAxis(Rnd::Ang(), Vector3::up()), parTf);
    case RotType::Rot:
      return world.Instantiate(pf, pos, rot, parTf);
    case RotType::Def:
    default: {
      // No rotation is passed, so the object keeps the one Instantiate gives it. The position is
      // set afterwards through SetPosition.
      SceneObject* go = world.Instantiate(pf, parTf);
      go->transform()->SetPosition(pos);
      return go;
    }
  }
}

SceneObject* Crt::RndGo(const Vector3& a, const Vector3& b,
                        const std::vector<const Template*>& goPfs, RotType rt,
                        const Quaternion& rot, Transform* parTf) {
  return RndGo(Rnd::Pos(a, b), goPfs, rt, rot, parTf);
}

std::vector<SceneObject*> Crt::RndGos(const Vector3& a, const Vector3& b,
                                      const std::vector<const Template*>& goPfs, int n, RotType rt,
                                      const Quaternion& rot, Transform* parTf) {
  std::vector<SceneObject*> made;
  // Each round draws its own position and template; n of zero or less gives an empty list.
  for (int i = 0; i < n; ++i) made.push_back(RndGo(a, b, goPfs, rt, rot, parTf));
  return made;
}

std::vector<SceneObject*> Crt::RndGos(const Vector3& a, const Vector3& b,
                                      const std::vector<SceneObject*>& gos,
                                      const std::vector<const Template*>& goPfs, int n, float dis,
                                      RotType rt, const Quaternion& rot, Transform* parTf) {
  // Starts with the positions of the existing objects, skipping null ones, so n is the total
  // including them: with 3 in gos and n = 5, at most 2 are made.
  std::vector<Vector3> taken;
  for (SceneObject* go : gos)
    if (go) taken.push_back(go->transform()->position());
  std::vector<SceneObject*> made;
  // The attempt limit ends the search when the box has no room left at this spacing, so the result
  // may be shorter than asked. A candidate exactly dis away from a neighbour is accepted.
  for (int attempt = 0; static_cast<int>(taken.size()) < n && attempt < 100000; ++attempt) {
    const Vector3 candidate = Rnd::Pos(a, b);
    bool free = true;
    for (const Vector3& p : taken)
      if (Vector3::Distance(p, candidate) < dis) {
        free = false;
        break;
      }
    if (!free) continue;
    taken.push_back(candidate);
    made.push_back(RndGo(candidate, goPfs, rt, rot, parTf));
  }
  return made;
}

}  // namespace crowdpull
