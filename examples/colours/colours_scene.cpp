// Colours: the colour and random helpers. A palette of twelve hues, each shaded from pale to dark
// in hue-saturation-value space, and a heap of balls whose places, sizes and colours are all drawn
// from one seed; Space, Right or a tap draws them again from the next seed, Left from the one
// before, so a seed always gives the same heap.

#include <string>
#include <vector>

#include "content/kit/primitive.h"
#include "content/kit/view.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/frame/field.h"
#include "game/frame/mb.h"
#include "game/math/col.h"
#include "game/math/rnd.h"

namespace crowdpull::content {
namespace {

using namespace engine;

// Places, sizes and colours its balls from `seed`, again whenever the seed changes.
class Draws : public MB {
 public:
  int seed = 1;
  std::vector<Ref<SceneObject>> balls;
  Ref<Text> label;
  void Start() override { Draw(); }
  void Update() override {
    int next = seed;
    if (Input::GetKeyDown("Space") || Input::GetKeyDown("Right") || (IsDown() && PointerForGame()))
      ++next;
    if (Input::GetKeyDown("Left") && seed > 1) --next;
    if (next == seed) return;
    seed = next;
    Draw();
  }
  void Draw() {
    Random::InitState(uint32_t(seed));
    for (const Ref<SceneObject>& ball : balls) {
      if (!ball) continue;
      const float size = Rnd::Rng(0.5f, 1.1f);
      ball->transform()->SetPosition(Rnd::Pos({1.2f, 0, -5.5f}, {5, 0, 5.5f}) +
                                     Vector3(0, size * 0.5f, 0));
      ball->transform()->SetLocalScale(Vector3(size, size, size));
      ball->GetComponent<MeshRenderer>()->material()->SetColor(
          Rnd::ColHSV(0, 1, 0.45f, 1, 0.7f, 1));
    }
    if (label)
      label->SetText("Palette by hue; balls drawn from seed " + std::to_string(seed) +
                     "\nSpace, Right or tap: next seed. Left: back");
  }
};

const bool kFields = FieldRegistry::Add<Draws>("seed", &Draws::seed);

}  // namespace

void BuildColoursScene(World& w) {
  kit::BuildView(w, {0, 0, 0}, {5.5f, 6.5f}, 70);
  kit::CreatePrimitive(w, kit::Shape::Plane, "Ground",
                       {.size = {12, 0, 14}, .color = {0.2f, 0.22f, 0.26f, 1}});
  // Rows by hue, columns from pale (low saturation) through full to dark (low value).
  const float shades[][2] = {{0.25f, 1}, {0.55f, 1}, {1, 1}, {1, 0.7f}, {1, 0.4f}};
  Transform* palette = w.CreateObject("Palette")->transform();
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 5; ++col)
      kit::CreatePrimitive(w, kit::Shape::Cube, "Swatch",
                           {.position = {-5 + float(col) * 1.1f, 0.1f, 6 - float(row) * 1.1f},
                            .size = {1, 0.2f, 1},
                            .color = Col::HsvRgb(float(row) / 12, shades[col][0], shades[col][1]),
                            .parent = palette});
  Text* label = kit::BuildHint(w, "");
  w.CreateObject("Draws")->AddComponent<Draws>([&](Draws& d) {
    d.label = label;
    for (int i = 0; i < 14; ++i)
      d.balls.push_back(kit::CreatePrimitive(w, kit::Shape::Sphere, "Ball", {.size = {1, 1, 1}}));
  });
}

}  // namespace crowdpull::content
