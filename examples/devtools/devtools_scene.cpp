// Devtools: the developer settings panel and its colour picker driving a scene. The panel is
// built from this scene's table: the template's colour and vector rows and a row of its own
// ("Balls", on the diamond counter). A totem takes the picked colour and stands at the vector's x
// and z, ringed by as many balls as the new row says. The panel is open from the start: SAVE
// applies the rows, CLOSE shows the scene, and S or the Settings button (F1 inside the editor)
// opens it again.

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/primitive.h"
#include "content/kit/scene_setup.h"
#include "content/kit/view.h"
#include "content/main/canvas_widgets.h"
#include "content/main/settings_panel.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/devtools/game_settings.h"
#include "game/frame/field.h"
#include "game/frame/game_controller.h"
#include "game/frame/mb.h"

namespace crowdpull::content {
namespace {

using namespace engine;
namespace wg = widgets;

// Shows the saved settings: the totem's colour and place, how many balls ring it.
class Totem : public MB {
 public:
  int startBalls = 3;
  bool openAtStart = true;
  Ref<GameSettings> settings;
  std::vector<Ref<SceneObject>> balls;
  void Start() override {
    GameController::Diamond = startBalls;
    if (openAtStart && settings) settings->Show();
  }
  void Update() override {
    if (Input::GetKeyDown("S") && settings && !settings->isOpen()) settings->Show();
    const Vector3 v = GameController::DevVector;
    tf()->SetPosition({std::clamp(v.x, -4.0f, 4.0f), 1, std::clamp(v.z, -4.0f, 4.0f)});
    go()->GetComponent<MeshRenderer>()->material()->SetColor(GameController::DevColor);
    const int shown = std::clamp(GameController::Diamond, 0, int(balls.size()));
    for (int i = 0; i < int(balls.size()); ++i) {
      if (!balls[size_t(i)]) continue;
      balls[size_t(i)]->SetActive(i < shown);
      const float a = 6.2832f * float(i) / float(std::max(shown, 1));
      balls[size_t(i)]->transform()->SetPosition(
          tf()->position() + Vector3(1.8f * std::sin(a), -0.6f, 1.8f * std::cos(a)));
    }
  }
};

const bool kFields = (FieldRegistry::Add<Totem>("startBalls", &Totem::startBalls),
                      FieldRegistry::Add<Totem>("openAtStart", &Totem::openAtStart));

}  // namespace

void BuildDevtoolsScene(World& w) {
  kit::BuildView(w, {0, 0, 0}, {6, 6}, 60);
  kit::CreatePrimitive(w, kit::Shape::Plane, "Ground",
                       {.size = {13, 0, 13}, .color = {0.45f, 0.5f, 0.62f, 1}});
  SceneObject* canvas = kit::CreateScreenCanvas(w, "Canvas", 100);
  // The template's colour and vector rows, and a row of this scene's own.
  const SettingsRow rows[] = {{Data::DevColor, RowKind::Colour, "Colour"},
                              {Data::DevVector, RowKind::Vector, "Place"},
                              {Data::Diamond, RowKind::Integer, "Balls"}};
  BuildSettingsPanel(canvas->transform(), rows);
  Ref<GameSettings> settings = w.FindObjectOfType<GameSettings>(true);
  SceneObject* open = wg::Button(canvas->transform(), "Open", {0.5f, 0}, {0, 60}, {260, 80},
                                 wg::kBlue, "Settings", [settings] {
                                   if (settings) settings->Show();
                                 });
  open->transform()->SetSiblingIndex(0);  // under the panel
  SceneObject* totem = kit::CreatePrimitive(w, kit::Shape::Cube, "Totem", {.size = {1, 2, 1}});
  totem->AddComponent<Totem>([&](Totem& t) {
    t.settings = settings;
    for (int i = 0; i < 12; ++i)
      t.balls.push_back(
          kit::CreatePrimitive(w, kit::Shape::Sphere, "Ball",
                               {.size = {0.8f, 0.8f, 0.8f}, .color = {0.95f, 0.8f, 0.25f, 1}}));
  });
}

}  // namespace crowdpull::content
