/*
 * Spawns a crowd of units at random free spots and steers them along the flow field. Update reacts
 * to the keys; SpawnUnits creates each unit, has PlaceUnit find it a spot and records it in
 * unitsInGame. FixedUpdate walks that list and sets each body's velocity from the cell under it,
 * and DestroyUnits empties it.
 */
#include "game/navigation/unit_controller.h"

#include <string>

#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/navigation/grid_controller.h"

namespace crowdpull {

void UnitController::Awake() { unitsInGame.clear(); }

void UnitController::Update() {
  if (engine::Input::GetKeyDown("1")) SpawnUnits();
  if (engine::Input::GetKeyDown("2")) DestroyUnits();
}

void UnitController::SpawnUnits() {
  if (!gridController || !unitTemplate) {
    Debug::LogError("UnitController: spawning needs a grid controller and a unit template");
    return;
  }
  const float r = gridController->cellRadius;
  // With radius 0.5 and 10 cells the range ends at 10.5, half a unit past the grid's edge at 10; a
  // unit out there reads the nearest border cell.
  const float maxX = r + r * float(gridController->gridSize.x) * 2;
  const float maxZ = r + r * float(gridController->gridSize.y) * 2;
  const int mask = engine::LayerMask::GetMask({"Impassible", "Units"});
  World& world = World::Current();
  int unplaced = 0;
  for (int i = 0; i < numUnitsPerSpawn; ++i) {
    SceneObject* unit = world.Instantiate(*unitTemplate);
    // Each copy comes from the same template, so the first one without a body ends the whole
    // spawn.
    if (!unit->GetComponent<RigidBody>()) {
      Debug::LogError("UnitController: the unit template \"" + unitTemplate->path() +
                      "\" has no rigid body, so its units could not move; none spawned");
      unit->SetActive(false);
      world.Destroy(unit);
      return;
    }
    unit->transform()->SetParent(transform(), true);
    if (!PlaceUnit(unit, maxX, maxZ, mask)) {
      ++unplaced;
      unit->SetActive(false);  // out of later probes at once; gone at the end of the frame
      world.Destroy(unit);
      continue;
    }
    unitsInGame.emplace_back(unit);
  }
  if (unplaced > 0)
    Debug::LogWarning("UnitController: no free place for " + std::to_string(unplaced) + " of " +
                      std::to_string(numUnitsPerSpawn) + " units after " +
                      std::to_string(maxPlaceDraws) + " draws each; they were not spawned");
}

// Moves the unit itself to each drawn place before probing, so after a failure it is left at the
// last one and the caller has to dispose of it.
bool UnitController::PlaceUnit(SceneObject* unit, float maxX, float maxZ, int mask) {
  for (int draw = 0; draw < maxPlaceDraws; ++draw) {
    const float x = engine::Random::Range(0.0f, maxX);
    const float z = engine::Random::Range(0.0f, maxZ);
    const Vector3 place(x, 0, z);
    unit->transform()->SetPosition(place);
    // The probe sees every collider where it stands now, the units placed before this one
    // included; the unit's own colliders do not count against its place.
    engine::Physics::SyncTransforms();
    bool taken = false;
    for (engine::Collider* c : engine::Physics::OverlapSphere(place, kProbeRadius, mask)) {
      if (!c->transform()->IsChildOf(unit->transform())) {
        taken = true;
        break;
      }
    }
    if (!taken) return true;
  }
  return false;
}

void UnitController::DestroyUnits() {
  for (Ref<SceneObject>& unit : unitsInGame)
    if (unit) World::Current().Destroy(unit.get());
  unitsInGame.clear();
}

void UnitController::FixedUpdate() {
  if (!gridController || !gridController->curFlowField) return;
  FloatField& field = *gridController->curFlowField;
  for (Ref<SceneObject>& unit : unitsInGame) {
    // References that have gone empty stay in the list until DestroyUnits or Awake clears it, so
    // each step has to skip them.
    if (!unit) continue;
    const Cell* cell = field.GetCellFromWorldPos(unit->transform()->position());
    RigidBody* body = unit->GetComponent<RigidBody>();
    if (!cell || !body) continue;
    const engine::Vector2Int d = cell->bestDirection->Vector;
    // Replaces the whole velocity, so vertical speed is reset to 0 each step; direction (1, -1) at
    // speed 3 gives (3, 0, -3).
    body->velocity = Vector3(float(d.x) * moveSpeed, 0, float(d.y) * moveSpeed);
  }
}

}  // namespace crowdpull
