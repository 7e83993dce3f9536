#include "content/main/main_scene.h"

#include "content/kit/scene_setup.h"
#include "content/main/canvas.h"
#include "content/main/fight_templates.h"
#include "content/main/level_templates.h"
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

void Lighting(World& w) {
  kit::CreateSun(w, {50, -30, 0}, 0.95f, Color(0.4f, 0.43f, 0.5f, 1));
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(0.55f, 0.78f, 0.95f, 1);
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogStartDistance = 60;
  RenderSettings::fogEndDistance = 180;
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
  if (!player->GetComponent<EmojiManager>())
    player->AddComponent<EmojiManager>([](EmojiManager& e) { e.images = EmojiSprites(); });

  if (const Template* water = w.LoadResource("Main/Water"))
    w.Instantiate(*water, Vector3(5, -1.5f, 150), Quaternion::identity())->SetName("Water");
  Lighting(w);
  BuildMainCanvas(w);
}

}  // namespace

void BuildMainScene(World& w) { BuildMain(w); }

}  // namespace crowdpull::content
