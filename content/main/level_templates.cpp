#include "content/main/level_templates.h"

#include <algorithm>
#include <memory>

#include "content/main/level_table.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/camera_controller.h"
#include "game/crowd/player.h"
#include "game/level/level_spawner.h"
#include "game/level/level_tuning.h"
#include "game/math/msh.h"

namespace crowdpull::content {

using namespace engine;

// The camera's fight lens: while a rope fight is on, the camera backs away from the rig and opens
// its angle, so that the fought group ahead, an enemy falling off its edge and a long crowd behind
// the rope all stay in the picture; after the fight it eases back to the running view.
class FightLens : public Behaviour {
 public:
  float runningFieldOfView = 70;  // degrees, vertical
  // On a landscape screen the running view narrows its (vertical) angle, so the track fills
  // more of the width instead of a thin strip amid the sea.
  float landscapeRunningFieldOfView = 56;
  float landscapeRunningTilt = -6;  // degrees the camera looks up from the rig: the sky shows
  float fightFieldOfView = 74;
  float fightPullBack = 12;  // units the camera backs away from the rig along its view
  // On a landscape screen the view is wide already: a smaller step back, a narrower angle.
  float landscapeFightFieldOfView = 62;
  float landscapeFightPullBack = 3;
  float rate = 2;  // share of the way per second

  void Start() override {
    if (Camera* camera = gameObject()->GetComponent<Camera>())
      camera->fieldOfView = Landscape() ? landscapeRunningFieldOfView : runningFieldOfView;
    tilt_ = Landscape() ? landscapeRunningTilt : 0;
    transform()->SetLocalRotation(Quaternion::Euler(tilt_, 0, 0));
  }

  void LateUpdate() override {
    Camera* camera = gameObject()->GetComponent<Camera>();
    const Player* player = A::Player();
    if (!camera) return;
    const bool fighting = player && player->isFighting;
    const float k = std::clamp(Time::deltaTime() * rate, 0.0f, 1.0f);
    const bool landscape = Landscape();
    const float fov = landscape ? landscapeFightFieldOfView : fightFieldOfView;
    const float back = landscape ? landscapeFightPullBack : fightPullBack;
    const float running = landscape ? landscapeRunningFieldOfView : runningFieldOfView;
    const float target = fighting ? fov : running;
    camera->fieldOfView += (target - camera->fieldOfView) * k;
    back_ += ((fighting ? back : 0) - back_) * k;
    tilt_ += ((landscape && !fighting ? landscapeRunningTilt : 0) - tilt_) * k;
    // A shake of the rig's moves the camera too: the lens keeps it on top of its own step back.
    const CameraController* rig = CameraController::InstanceOrNull();
    const Vector3 shake = rig ? rig->shakeOffset : Vector3();
    transform()->SetLocalPosition(Vector3(0, 0, -back_) + shake);
    transform()->SetLocalRotation(Quaternion::Euler(tilt_, 0, 0));
  }

 private:
  static bool Landscape() {
    const World& world = World::Current();
    return world.screenWidth() > world.screenHeight();
  }
  float back_ = 0;
  float tilt_ = 0;
};

namespace {

const Template* Need(World& world, const char* path) {
  const Template* t = world.LoadResource(path);
  if (!t) throw EngineError(std::string("the level needs the template \"") + path + "\"");
  return t;
}

void Spawner(SceneObject& root) {
  World& world = World::Current();
  const Template* obstacle1 = Need(world, "Main/Obstacle_01");
  root.AddComponent<LevelSpawner>([&](LevelSpawner& s) {
    s.ground = Need(world, "Main/Ground");
    s.blueGateTemplate = Need(world, "Main/BlueGate");
    s.RedGateTemplate = Need(world, "Main/RedGate");
    s.groupEnemySpawner = Need(world, "Main/GroupEnemy");
    s.listOfAddAlly = {Need(world, "Main/AllyMan")};
    // Waiting groups of one to five men (more often small ones): a crowd that steers into them
    // reaches the stair and the last fight with men to spare.
    s.allyDrawEnd = 6;
    // The first entry is never drawn; the five kinds follow it.
    s.obstacles = {obstacle1,
                   obstacle1,
                   Need(world, "Main/Obstacle_02"),
                   Need(world, "Main/Obstacle_03"),
                   Need(world, "Main/Obstacle_04"),
                   Need(world, "Main/Obstacle_05")};
  });
  root.AddComponent<LevelTuning>([](LevelTuning& t) { t.rows = MainLevelTable(); });
  // A plain stretch of ground where the level will be, replaced when the level is built.
  SceneObject* preview = world.CreateObject("LevelPreview", root.transform());
  preview->transform()->SetLocalPosition(Vector3(5, -0.05f, 20));
  auto mesh = std::make_shared<Mesh>("LevelPreview");
  Msh::Box(*mesh, Vector3(10, 0.1f, 50));
  auto material = std::make_shared<Material>("Standard");
  material->SetColor(Color(0.8f, 0.8f, 0.85f, 1));
  preview->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  preview->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}

void CameraRig(SceneObject& root) {
  root.transform()->SetRotation(Quaternion::Euler(kCameraPitch, 0, 0));
  root.AddComponent<CameraController>([](CameraController& c) {
    c.isSmooth = true;
    c.smoothSpeed = 5;
  });
  SceneObject* camera = World::Current().CreateObject("Main Camera", root.transform());
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>([](Camera& c) {
    c.fieldOfView = 70;
    c.farClipPlane = 600;                     // the sea reaches into the full haze
    c.clearFlags = CameraClearFlags::Skybox;  // the sky when the scene shows one
    c.backgroundColor = Color(0.55f, 0.78f, 0.95f, 1);
  });
  camera->AddComponent<FightLens>();
  camera->AddComponent<AudioListener>();
}

}  // namespace

void RegisterLevelTemplates(World& world) {
  world.RegisterTemplate("Main/LevelSpawner", Spawner);
  world.RegisterTemplate("Main/CameraRig", CameraRig);
}

}  // namespace crowdpull::content
