#include "content/main/level_templates.h"

#include <memory>

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/frame/camera_controller.h"
#include "game/level/level_spawner.h"
#include "game/math/msh.h"

namespace crowdpull::content {

using namespace engine;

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
    // The first entry is never drawn; the five kinds follow it.
    s.obstacles = {obstacle1,
                   obstacle1,
                   Need(world, "Main/Obstacle_02"),
                   Need(world, "Main/Obstacle_03"),
                   Need(world, "Main/Obstacle_04"),
                   Need(world, "Main/Obstacle_05")};
  });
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
    c.fieldOfView = 64;
    c.farClipPlane = 400;
    c.clearFlags = CameraClearFlags::SolidColor;
    c.backgroundColor = Color(0.55f, 0.78f, 0.95f, 1);
  });
  camera->AddComponent<AudioListener>();
}

}  // namespace

void RegisterLevelTemplates(World& world) {
  world.RegisterTemplate("Main/LevelSpawner", Spawner);
  world.RegisterTemplate("Main/CameraRig", CameraRig);
}

}  // namespace crowdpull::content
