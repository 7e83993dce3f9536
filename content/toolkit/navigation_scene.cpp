#include "content/toolkit/navigation_scene.h"

#include <algorithm>

#include "content/kit/blocks.h"
#include "content/kit/view.h"
#include "content/toolkit/flow_field_view.h"
#include "engine/physics/physics.h"
#include "game/frame/mb.h"
#include "game/navigation/grid_controller.h"
#include "game/navigation/unit_controller.h"

namespace crowdpull::content {

using namespace engine;
using kit::Block;
using kit::Part;

namespace {

constexpr int kCells = 40;  // along x and z, one world unit each
constexpr float kSize = float(kCells);
constexpr int kImpassible = 8, kTerrain = 9, kUnits = 10;

const Color kFloor(0.5f, 0.6f, 0.52f, 1);
const Color kWall(0.27f, 0.29f, 0.36f, 1);
const Color kRough(0.8f, 0.58f, 0.3f, 1);
const Color kFlag(0.95f, 0.25f, 0.3f, 1);
const Color kUnitBody(0.9f, 0.15f, 0.55f, 1);  // apart from every colour of the field
const Color kUnitHead(1, 1, 1, 1);

// Moves its object to the floor point under the pointer in every frame the pointer goes down, is
// held or goes up (a tap within one frame is neither held before nor after). It runs before the
// grid controller (it is created first), so a press aims the new field at once.
class PointerFlag : public MB {
 public:
  void Update() override {
    if (!IsClick() && !IsDown() && !IsUp()) return;
    Vector3 at;
    if (!kit::FloorPoint(MP(), at)) return;
    at.x = std::clamp(at.x, 0.0f, kSize - 0.01f);
    at.z = std::clamp(at.z, 0.0f, kSize - 0.01f);
    tf()->SetPosition(at);
  }
};

// Builds the first field and spawns the first batch, as a press and key 1 would.
class NavigationStart : public MB {
 public:
  Ref<GridController> grid;
  Ref<UnitController> units;
  void Start() override {
    if (!grid || !units) return;
    grid->InitializeFlowField();
    grid->curFlowField->CreateCostField();
    units->SpawnUnits();
  }
};

// A box standing on the floor over [x0, x1] × [z0, z1], drawn and on `layer` for the probes. Its
// collider keeps a little inside the drawn box, so cells that only touch its sides stay free.
void Obstacle(Transform* parent, const char* name, float x0, float z0, float x1, float z1,
              float height, int layer, const Color& color) {
  SceneObject* o = Block(parent, name, {x0, 0, z0}, {x1, height, z1}, color);
  o->SetLayer(layer);
  o->AddComponent<BoxCollider>([&](BoxCollider& b) {
    b.center = {(x0 + x1) / 2, height / 2, (z0 + z1) / 2};
    b.size = {x1 - x0 - 0.1f, std::max(height, 0.5f), z1 - z0 - 0.1f};
  });
}

void BuildFloor(World& w) {
  SceneObject* level = w.CreateObject("Level");
  Transform* t = level->transform();
  Block(t, "Floor", {0, -0.2f, 0}, {kSize, 0, kSize}, kFloor);
  // Walls: three long bars with gaps at alternating ends, and a box around the far corner.
  Obstacle(t, "Wall", 0, 9, 31, 10, 1.2f, kImpassible, kWall);
  Obstacle(t, "Wall", 9, 19, 40, 20, 1.2f, kImpassible, kWall);
  Obstacle(t, "Wall", 0, 29, 31, 30, 1.2f, kImpassible, kWall);
  Obstacle(t, "Wall", 19, 0, 20, 5, 1.2f, kImpassible, kWall);
  Obstacle(t, "Wall", 34, 33, 35, 40, 1.2f, kImpassible, kWall);
  // Rough ground: crossing a cell of it costs four times a plain one.
  Obstacle(t, "Rough", 31, 3, 40, 9, 0.04f, kTerrain, kRough);
  Obstacle(t, "Rough", 4, 21, 15, 28, 0.04f, kTerrain, kRough);
  Obstacle(t, "Rough", 24, 31, 34, 40, 0.04f, kTerrain, kRough);
}

void UnitTemplate(SceneObject& root) {
  root.SetLayer(kUnits);
  root.AddComponent<RigidBody>([](RigidBody& b) { b.useGravity = false; });
  root.AddComponent<SphereCollider>([](SphereCollider& s) {
    s.radius = 0.3f;
    s.center = {0, 0.3f, 0};
  });
  // Nearly a cell wide, so that a unit reads as one at a phone's width.
  Block(root.transform(), "Body", {-0.4f, 0, -0.4f}, {0.4f, 1.1f, 0.4f}, kUnitBody);
  Block(root.transform(), "Head", {-0.3f, 1.1f, -0.3f}, {0.3f, 1.6f, 0.3f}, kUnitHead);
}

SceneObject* BuildFlag(World& w) {
  SceneObject* flag = w.CreateObject("Player");
  flag->transform()->SetPosition({36.5f, 0, 36.5f});
  Block(flag->transform(), "Base", {-0.5f, 0, -0.5f}, {0.5f, 0.12f, 0.5f}, kFlag);
  Block(flag->transform(), "Pole", {-0.08f, 0, -0.08f}, {0.08f, 3.4f, 0.08f}, kWall);
  Block(flag->transform(), "Cloth", {0.08f, 2.2f, -0.04f}, {1.9f, 3.3f, 0.04f}, kFlag);
  flag->AddComponent<PointerFlag>();
  return flag;
}

void BuildNavigation(World& w) {
  kit::BuildView(w, {kSize / 2, 0, kSize / 2}, {kSize / 2, kSize / 2}, 72);
  BuildFloor(w);
  SceneObject* flag = BuildFlag(w);
  auto* grid =
      w.CreateObject("GridController")->AddComponent<GridController>([&](GridController& g) {
        g.gridSize = {kCells, kCells};
        g.cellRadius = 0.5f;
        g.player = flag;
      });
  auto* units =
      w.CreateObject("UnitController")->AddComponent<UnitController>([&](UnitController& u) {
        u.gridController = grid;
        u.unitTemplate = w.LoadResource("Navigation/Unit");
        u.numUnitsPerSpawn = 24;
        u.moveSpeed = 3;
      });
  w.CreateObject("NavigationStart")->AddComponent<NavigationStart>([&](NavigationStart& s) {
    s.grid = grid;
    s.units = units;
  });
  w.CreateObject("FlowField")->AddComponent<FlowFieldView>([&](FlowFieldView& v) {
    v.grid = grid;
  });
  kit::BuildHint(w,
                 "Tap or drag: move the flag (a press rebuilds the field)\n"
                 "1: spawn 24 units   2: remove all   F: flow field on/off\n"
                 "Arrows: each cell's way to the flag. Colour: cost to it,\n"
                 "yellow near, blue far; sand costs 4 times more");
}

}  // namespace

void RegisterNavigationTemplates(World& world) {
  world.RegisterTemplate("Navigation/Unit", UnitTemplate);
}

void BuildNavigationScene(World& w) { BuildNavigation(w); }

}  // namespace crowdpull::content
