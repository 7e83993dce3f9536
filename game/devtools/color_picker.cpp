/*
 * Turns pointer presses on the picker's widgets into one RGBA colour and keeps the knobs, the
 * gradient square and the swatch in step with it. Setup finds the objects, builds the textures and
 * splits the starting colour into hue, saturation, value and alpha, held in one working state.
 * Update then runs one step a frame: Idle looks for a press and chooses a drag, and the drag
 * rewrites its part of the state until the pointer is released. Setup has to run first, since
 * Update does nothing without that state and the Apply methods read it unchecked.
 */
#include "game/devtools/color_picker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/math/m.h"

namespace crowdpull {
namespace {

// The six stops of the hue bar: red, the yellow the bar has always shown, green, cyan, blue,
// magenta.
const Color kHueColors[6] = {{1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1},
                             {0, 1, 0, 1}, {0, 1, 1, 1},
                             {0, 0, 1, 1}, {1, 0, 1, 1}};

// Bilinear filtering makes the gradients out of a few texels; clamping keeps the last texel from
// blending into the first at the edges.
std::shared_ptr<Texture2D> NewTexture(int width, int height) {
  auto tex = std::make_shared<Texture2D>(width, height);
  tex->filterMode = FilterMode::Bilinear;
  tex->wrapMode = TextureWrapMode::Clamp;
  return tex;
}

void ShowSprite(SceneObject* go, std::shared_ptr<Texture2D> tex, Rect rect) {
  Image* image = go ? go->GetComponent<Image>() : nullptr;
  if (!image) return;
  image->sprite = Sprite::Create(std::move(tex), rect, {0.5f, 0.5f});
}

// Moves a knob to the local position p. A UI knob is placed by the layout, so its anchored
// position is shifted by what its local position lacks.
void PlaceKnob(SceneObject* knob, Vector3 p) {
  if (!knob) return;
  Transform* t = knob->transform();
  if (auto* rt = knob->GetComponent<RectTransform>()) {
    // The layout runs first so that the local position read next is current. A knob at local x 30
    // that is sent to 50 then gets 20 added to its anchored x.
    rt->ApplyLayout();
    const Vector3 now = t->localPosition();
    rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2(p.x - now.x, p.y - now.y));
  }
  t->SetLocalPosition(p);
}

float OwnX(SceneObject* knob) { return knob ? knob->transform()->localPosition().x : 0; }
float OwnY(SceneObject* knob) { return knob ? knob->transform()->localPosition().y : 0; }

}  // namespace

void ColorPicker::RGBToHSV(const Color& c, float& h, float& s, float& v) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float d = max - min;
  // A grey has no hue, and the branches below would divide by zero for it.
  if (d == 0) {
    h = 0;
  } else if (max == c.r) {
    // The quotient is negative when blue exceeds green, so it is wrapped round the circle: (1, 0,
    // 0.5) gives -0.5, which becomes 5.5, between magenta and red.
    h = M::Rep((c.g - c.b) / d, 6);
  } else if (max == c.g) {
    h = (c.b - c.r) / d + 2;
  } else {
    h = (c.r - c.g) / d + 4;
  }
  s = max == 0 ? 0 : d / max;
  v = max;
}

SceneObject* ColorPicker::Go(std::string_view name) const {
  Transform* t = tf()->Find(name);
  return t ? t->gameObject() : nullptr;
}

Vector2 ColorPicker::GetWidgetSize(SceneObject* go) {
  auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  // A missing widget has size zero, which the drags test for before they divide by it.
  return rt ? rt->rect().size() : Vector2();
}

bool ColorPicker::GetLocalMouse(SceneObject* go, Vector2& result) {
  if (!go) return false;
  const Vector3 local = go->transform()->InverseTransformPoint(MP());
  const Vector2 p(local.x, local.y);
  auto* rt = go->GetComponent<RectTransform>();
  if (!rt) {
    // With no rectangle there is nothing to clamp to or to hit, so such an object can't start a
    // drag.
    result = p;
    return false;
  }
  const Rect r = rt->rect();
  // A rectangle pivoted at its lower left has its minimum at -0; adding +0 makes the clamp's
  // low end plain 0, so a bar pressed at its start gives 0 and not -0.
  result = Vector2(std::clamp(p.x, r.xMin(), r.xMax()) + 0.0f,
                   std::clamp(p.y, r.yMin(), r.yMax()) + 0.0f);
  return r.Contains(p);
}

void ColorPicker::Awake() { Setup(Color(1, 0, 0, 1)); }

void ColorPicker::Setup(const Color& inputColor) {
  auto w = std::make_shared<Working>();
  w->sv = Go("SaturationValue");
  w->svKnob = Go("SaturationValue/Knob");
  w->hueBar = Go("Hue");
  w->hueKnob = Go("Hue/Knob");
  w->alphaBar = Go("Alpha");
  w->alphaKnob = Go("Alpha/Knob");
  w->result = Go("Result/Result");
  std::string missing;
  const std::pair<SceneObject*, const char*> parts[] = {
      {w->sv, "SaturationValue"},  {w->svKnob, "SaturationValue/Knob"},
      {w->hueBar, "Hue"},          {w->hueKnob, "Hue/Knob"},
      {w->alphaBar, "Alpha"},      {w->alphaKnob, "Alpha/Knob"},
      {w->result, "Result/Result"}};
  for (const auto& [object, path] : parts)
    if (!object) missing += std::string(missing.empty() ? "" : ", ") + path;
  if (!missing.empty())
    Debug::LogWarning("ColorPicker '" + go()->name() + "' lacks " + missing +
                      "; those parts stay as they are");

  auto hueTex = NewTexture(1, 7);
  for (int i = 0; i < 7; ++i) hueTex->SetPixel(0, i, kHueColors[i % 6]);
  hueTex->Apply();
  // Texel centres lie at 0.5, 1.5 and so on up to 6.5. The rectangle therefore runs from the
  // middle of the first red to the middle of the last, and each sextant takes an equal sixth of
  // the bar. The other two sprites are inset by half a texel for the same reason.
  ShowSprite(w->hueBar, hueTex, Rect(0, 0.5f, 1, 6));

  auto alphaTex = NewTexture(2, 1);
  alphaTex->SetPixel(0, 0, Color(1, 1, 1, 0));
  alphaTex->SetPixel(1, 0, Color(1, 1, 1, 1));
  alphaTex->Apply();
  ShowSprite(w->alphaBar, alphaTex, Rect(0.5f, 0, 1, 1));

  w->corners[0] = Color::black();
  w->corners[1] = Color::black();
  w->corners[2] = Color::white();
  w->corners[3] = kHueColors[0];
  w->square = NewTexture(2, 2);
  ShowSprite(w->sv, w->square, Rect(0.5f, 0.5f, 1, 1));

  // Sizes are measured here only; the drags keep dividing by them until the next Setup.
  w->hueSize = GetWidgetSize(w->hueBar);
  w->alphaSize = GetWidgetSize(w->alphaBar);
  w->squareSize = GetWidgetSize(w->sv);

  w->alpha = inputColor.a;
  RGBToHSV(inputColor, w->hue, w->saturation, w->value);
  // Must precede the Apply calls, which work on state_ and not on w.
  state_ = w;
  color = inputColor;  // kept when the picker has no swatch to show it on
  ApplyHue();
  ApplySaturationValue();

  PlaceKnob(w->svKnob, {w->saturation * w->squareSize.x, w->value * w->squareSize.y, 0});
  PlaceKnob(w->hueKnob, {OwnX(w->hueKnob), w->hue / 6 * w->hueSize.y, 0});
  PlaceKnob(w->alphaKnob, {w->alpha * w->alphaSize.x, OwnY(w->alphaKnob), 0});
  update = Step::Idle;
}

void ColorPicker::ApplyHue() {
  Working& w = *state_;
  // A hue of 1.5 gives k = 1 and t = 0.5, halfway from yellow to green. The top of the bar gives
  // 6, which the clamp turns into k = 5 and t = 1, so it ends on red without reading past the
  // table.
  const int k = std::clamp(static_cast<int>(w.hue), 0, 5);
  const float t = std::clamp(w.hue - static_cast<float>(k), 0.0f, 1.0f);
  const Color& from = kHueColors[k];
  const Color& to = kHueColors[(k + 1) % 6];
  w.corners[3] = from + (to - from) * t;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) w.square->SetPixel(x, y, w.corners[2 * y + x]);
  w.square->Apply();
}

void ColorPicker::ApplySaturationValue() {
  Working& w = *state_;
  const float s = w.saturation, v = w.value;
  // The same bilinear blend the renderer makes of the square, so the result matches the point
  // under the knob. The weights add up to 1: with s = 0.5 and v = 1, white and the pure hue count
  // half each, and a red hue gives (1, 0.5, 0.5).
  Color c = w.corners[0] * ((1 - s) * (1 - v)) + w.corners[1] * (s * (1 - v)) +
            w.corners[2] * ((1 - s) * v) + w.corners[3] * (s * v);
  c.a = w.alpha;
  color = c;
  if (Image* swatch = w.result ? w.result->GetComponent<Image>() : nullptr) swatch->color = c;
}

void ColorPicker::Update() {
  if (!state_) return;
  switch (update) {
    case Step::Idle:
      Idle();
      break;
    case Step::DragHue:
      DragHue();
      break;
    case Step::DragSaturationValue:
      DragSaturationValue();
      break;
    case Step::DragAlpha:
      DragAlpha();
      break;
  }
}

void ColorPicker::Idle() {
  if (!IsDown()) return;
  Vector2 p;
  if (GetLocalMouse(state_->hueBar, p))
    update = Step::DragHue;
  else if (GetLocalMouse(state_->sv, p))
    update = Step::DragSaturationValue;
  else if (GetLocalMouse(state_->alphaBar, p))
    update = Step::DragAlpha;
  // The press's own frame drags too: a press released within it (a quick tap) still picks the
  // value under it and ends the drag there.
  if (update != Step::Idle) Update();
}

void ColorPicker::DragHue() {
  Working& w = *state_;
  Vector2 p;
  // The hit result is ignored: once begun, a drag goes on outside the bar with the point clamped
  // to its edge. At y = 50 on a bar 200 high the hue is 50 / 200 * 6 = 1.5.
  GetLocalMouse(w.hueBar, p);
  w.hue = w.hueSize.y > 0 ? p.y / w.hueSize.y * 6 : 0;
  ApplyHue();
  ApplySaturationValue();
  PlaceKnob(w.hueKnob, {OwnX(w.hueKnob), p.y, 0});
  // Tested last, so the position at release still counts.
  if (IsUp()) update = Step::Idle;
}

void ColorPicker::DragSaturationValue() {
  Working& w = *state_;
  Vector2 p;
  GetLocalMouse(w.sv, p);
  w.saturation = w.squareSize.x > 0 ? p.x / w.squareSize.x : 0;
  w.value = w.squareSize.y > 0 ? p.y / w.squareSize.y : 0;
  ApplySaturationValue();
  PlaceKnob(w.svKnob, {p.x, p.y, 0});
  if (IsUp()) update = Step::Idle;
}

void ColorPicker::DragAlpha() {
  Working& w = *state_;
  Vector2 p;
  GetLocalMouse(w.alphaBar, p);
  w.alpha = w.alphaSize.x > 0 ? p.x / w.alphaSize.x : 0;
  Image* swatch = w.result ? w.result->GetComponent<Image>() : nullptr;
  // Only alpha changes here, so the shown colour is taken over as it is and not blended again.
  Color c = swatch ? swatch->color : color;
  c.a = w.alpha;
  if (swatch) swatch->color = c;
  color = c;
  PlaceKnob(w.alphaKnob, {p.x, OwnY(w.alphaKnob), 0});
  if (IsUp()) update = Step::Idle;
}

}  // namespace crowdpull
