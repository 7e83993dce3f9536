#pragma once
// UnitController: units that follow a GridController's flow field. Key 1 (main keyboard row)
// spawns numUnitsPerSpawn copies of unitTemplate at random free places over the grid, key 2
// removes every unit; every physics step each unit's rigid body gets the velocity of the
// direction of the cell it stands on, times moveSpeed (not normalised: diagonals are √2 faster,
// a cell without direction stops the unit). Units are children of this object.
//
// A place is free when a sphere of radius 0.25 there touches nothing on "Impassible" or
// "Units". Each unit draws at most maxPlaceDraws places; a unit that finds none is destroyed, and
// one warning per spawn says how many were not placed, so a full grid never hangs a key press.

#include <vector>

#include "engine/core/template.h"
#include "game/frame/mb.h"

namespace crowdpull {

class GridController;

class UnitController : public MB {
 public:
  Ref<GridController> gridController;              // set in the scene
  const engine::Template* unitTemplate = nullptr;  // one unit with a rigid body; scene data
  int numUnitsPerSpawn = 0;
  float moveSpeed = 0;
  std::vector<Ref<SceneObject>> unitsInGame;  // in spawn order
  int maxPlaceDraws = 64;

  static constexpr float kProbeRadius = 0.25f;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void SpawnUnits();
  void DestroyUnits();

 private:
  // Moves the unit to a free random place; false when maxPlaceDraws draws found none.
  bool PlaceUnit(SceneObject* unit, float maxX, float maxZ, int mask);
};

}  // namespace crowdpull
