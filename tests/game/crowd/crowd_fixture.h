#pragma once
// A small player crowd for the crowd tests: a root with Player, PlayerStampedeController and a
// kinematic body, "Parent" with SnakeMovement and n little men (the last one the head), "Canvas"
// with the power label, a camera rig, and the level containers the crowd clears.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/models/humanoid.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_dir.h"
#include "engine/ui/text.h"
#include "game/crowd/camera_controller.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/crowd/snake_movement.h"
#include "game/frame/game_controller.h"
#include "game/level/level_spawner.h"
#include "tests/support/test_world.h"

namespace crowdpull::testing {

class CrowdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("crowdpull_crowd_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    engine::SetDataDir(dataDir);
    // The game controller's own first frame sets Starting; play from then on.
    world.CreateObject("GameController")->AddComponent<GameController>();
    world.Step(1.0f / 60);
    GameController::State = GameState::Playing;
  }
  void TearDown() override { std::filesystem::remove_all(dataDir); }

  // A man with his model; `grade` is his blend-shape weight (0, 50, 100).
  SceneObject* MakeMan(const std::string& name, Vector3 pos, Transform* parent, int grade = 0) {
    SceneObject* man = world.CreateObject(name, parent);
    man->transform()->SetPosition(pos);
    content::BuildMan(*man, content::kPlayerLook);
    man->AddComponent<Man>([&](Man& m) {
      m.firstShapeSize = grade;
      m.nemehtoo = 1 + grade / 50;
    });
    return man;
  }

  // The crowd of `count` men standing 1 unit apart in single file, the head at (x, 0, z).
  void MakeCrowd(int count, float x = 5, float z = 0, float speed = 10) {
    root = world.CreateObject("Player");
    root->transform()->SetPosition(Vector3(0, 0, z));
    root->AddComponent<RigidBody>([](RigidBody& b) {
      b.isKinematic = true;
      b.useGravity = false;
    });
    men = world.CreateObject("Parent", root->transform());
    men->AddComponent<SnakeMovement>();
    int power = 0;
    for (int i = 0; i < count; ++i) {
      SceneObject* man =
          MakeMan("Man" + std::to_string(i), Vector3(x, 0, z - (count - 1 - i)), men->transform());
      power += man->GetComponent<Man>()->nemehtoo;
    }
    SceneObject* canvas = world.CreateObject("Canvas", root->transform());
    label = world.CreateObject("Power", canvas->transform())->AddComponent<Text>();
    player = root->AddComponent<Player>([&](Player& p) {
      p.manCount = count;
      p.manPower = power;
      p.powerText = label;
    });
    mover = root->AddComponent<PlayerStampedeController>(
        [&](PlayerStampedeController& m) { m.initialSpeed = speed; });
    rig = world.CreateObject("CameraRig");
    rig->transform()->SetPosition(Vector3(x, 10, z - 12));
    cam = rig->AddComponent<CameraController>(
        [&](CameraController& c) { c.followTf = Head()->transform(); });
    player->SetHead();
    for (const char* name : {"Gates", "Enemy", "Trash", "AddMan", "Obstacles"})
      containers[name] = world.CreateObject(name)->transform();
    LevelSpawner* spawner = LevelSpawner::Instance();
    spawner->gateTf = containers["Gates"];
    spawner->enemyTf = containers["Enemy"];
    spawner->trashTf = containers["Trash"];
    spawner->addMan = containers["AddMan"];
    spawner->obsTf = containers["Obstacles"];
  }

  Man* ManAt(int i) const {
    return men->transform()->GetChild(i)->gameObject()->GetComponent<Man>();
  }
  Man* Head() const { return ManAt(men->transform()->childCount() - 1); }
  int MenCount() const { return men->transform()->childCount(); }

  // A trigger volume with a tag, e.g. a stair detector or an obstacle.
  SceneObject* MakeVolume(const std::string& tag, Vector3 pos, Vector3 size,
                          Transform* parent = nullptr) {
    SceneObject* v = world.CreateObject(tag, parent);
    v->SetTag(tag);
    v->transform()->SetPosition(pos);
    v->AddComponent<BoxCollider>([&](BoxCollider& b) {
      b.isTrigger = true;
      b.size = size;
    });
    return v;
  }

  void Frames(int n, float dt = engine::testing::kFrame) { world.Frames(n, dt); }

  engine::testing::TestWorld world;
  std::filesystem::path dataDir;
  SceneObject* root = nullptr;
  SceneObject* men = nullptr;
  SceneObject* rig = nullptr;
  Player* player = nullptr;
  PlayerStampedeController* mover = nullptr;
  CameraController* cam = nullptr;
  Text* label = nullptr;
  std::map<std::string, Transform*> containers;
};

}  // namespace crowdpull::testing
