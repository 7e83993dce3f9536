/*
 * Builds the "Main" scene from copies of registered templates and a few objects made on the spot,
 * then wires them together. The order carries the wiring: the player comes before the camera rig,
 * which is placed from the crowd's head, and the surroundings come after the camera and the sea
 * they are given. A missing template ends the build with an EngineError, except the sea's, which
 * is optional.
 */
#include "content/main/main_scene.h"

#include "content/kit/scene_setup.h"
#include "content/main/canvas.h"
#include "content/main/fight_templates.h"
#include "content/main/level_templates.h"
#include "content/main/world_art.h"
#include "engine/render/light.h"
#include "game/crowd/camera_controller.h"
#include "game/crowd/emoji_manager.h"
#include "game/crowd/feel.h"
#include "game/crowd/player.h"
#include "game/frame/game_controller.h"

namespace crowdpull::content {

using namespace engine;

namespace {

SceneObject* Copy(World& w, const char* path, Vector3 position = {},
                  Quaternion rotation = Quaternion::identity()) {
  const Template* t = w.LoadResource(path);
  if (!t) throw EngineError(std::string("\"Main\" needs the template \"") + path + "\"");
  SceneObject* copy = w.Instantiate(*t, position, rotation);
  // Scene objects carry their own names, not the copy names.
  const std::string& name = t->name();
  copy->SetName(name);
  return copy;
}

void BuildMain(World& w) {
  w.CreateObject("GameController")->AddComponent<GameController>([](GameController& gc) {
    gc.gameOverWaitTime = 1;
    gc.levelCompletedWaitTime = 1;
  });
  Copy(w, "Main/LevelSpawner");
  // Every piece of the feel layer on: shakes, vibration, score pops and a score that counts.
  w.CreateObject("Feel")->AddComponent<Feel>([](Feel& f) {
    f.shakeOnHit = f.shakeOnFall = f.vibrate = f.scorePops = f.scoreCounts = true;
  });

  SceneObject* player = Copy(w, "Main/Player", kPlayerStart);
  Transform* men = player->transform()->Find("Parent");
  // The head is the last child of "Parent". If "Parent" is missing or empty it stays null: the rig
  // then stands at (5, 0, 0) + (0, 15, -16) = (5, 15, -16) and is given nothing to follow.
  Transform* head = men && men->childCount() > 0 ? men->GetChild(men->childCount() - 1) : nullptr;

  SceneObject* rig =
      Copy(w, "Main/CameraRig", (head ? head->position() : kPlayerStart) + kCameraOffset,
           Quaternion::Euler(kCameraPitch, 0, 0));
  Transform* camera = rig->transform()->childCount() > 0 ? rig->transform()->GetChild(0) : nullptr;
  if (auto* cm = rig->GetComponent<CameraController>()) cm->followTf = head;

  SceneObject* meter = Copy(w, "Main/TapMeter");
  if (auto* p = player->GetComponent<Player>()) {
    p->tapManager = meter;
    p->camera = camera;
  }
  // A manager that the player's template already brings keeps its own settings.
  if (!player->GetComponent<EmojiManager>())
    player->AddComponent<EmojiManager>([](EmojiManager& e) {
      e.images = EmojiSprites();
      e.fallEmojiSeconds = 0.6f;
    });

  // Stays null when "Main/Water" is not registered, and goes to BuildSurroundings as null.
  SceneObject* water = nullptr;
  if (const Template* sea = w.LoadResource("Main/Water")) {
    water = w.Instantiate(*sea, Vector3(5, kSeaLevel, 150), Quaternion::identity());
    water->SetName("Water");
  }
  const WorldLook look;
  BuildSkyAndLight(w, look);
  BuildSurroundings(w, look, camera, water);
  BuildMainCanvas(w);
}

}  // namespace

void BuildMainScene(World& w) { BuildMain(w); }

}  // namespace crowdpull::content
