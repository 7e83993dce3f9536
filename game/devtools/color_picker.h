#pragma once
// ColorPicker: a UI colour picker of a saturation–value square, a vertical hue bar, a horizontal
// alpha bar and a result swatch, each dragged with the primary pointer. The textures of the
// square and the bars are made at each Setup from a handful of colours and left to the
// renderer's bilinear filtering: a 1 × 7 hue bar of six stops and red again, a 2 × 1 alpha ramp
// and a 2 × 2 square whose corners are black, black, white and the pure hue.
//
// Its objects are found below the picker's root by path at each Setup: "SaturationValue",
// "SaturationValue/Knob", "Hue", "Hue/Knob", "Alpha", "Alpha/Knob" and "Result/Result". Each
// widget's pivot is its lower-left corner, so its local coordinates run from (0, 0) to its size.
// A picker missing some of them says which in the log, keeps the colour it was given and leaves
// the missing widgets alone.
//
// It is a small state machine: every frame it runs its current step, idle or one of three drags.

#include <memory>
#include <string_view>

#include "game/frame/mb.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace crowdpull {

class ColorPicker : public MB {
 public:
  enum class Step { Idle, DragHue, DragSaturationValue, DragAlpha };

  Color color{1, 0, 0, 1};  // the picked colour
  Step update = Step::Idle;

  // The property Color: reading gives `color`, writing runs Setup with the new colour.
  Color GetColor() const { return color; }
  void SetColor(const Color& c) { Setup(c); }

  // Builds the textures and the working state from a colour and sets `color`.
  void Setup(const Color& inputColor);

  // The working state of the last Setup and drags: hue in sextants (0–6), the others 0–1.
  float hue() const { return state_ ? state_->hue : 0; }
  float saturation() const { return state_ ? state_->saturation : 0; }
  float value() const { return state_ ? state_->value : 0; }
  float alpha() const { return state_ ? state_->alpha : 0; }

  void Awake() override;
  void Update() override;

  // Hue (sextants, 0 ≤ h < 6), saturation and value of a colour.
  static void RGBToHSV(const Color& color, float& h, float& s, float& v);

 private:
  // What one Setup builds, shared by the steps.
  struct Working {
    float hue = 0, saturation = 0, value = 0, alpha = 1;
    Color corners[4];  // black, black, white, the pure hue
    std::shared_ptr<engine::Texture2D> square;
    Vector2 hueSize, alphaSize, squareSize;
    SceneObject *sv = nullptr, *svKnob = nullptr, *hueBar = nullptr, *hueKnob = nullptr;
    SceneObject *alphaBar = nullptr, *alphaKnob = nullptr, *result = nullptr;
  };

  SceneObject* Go(std::string_view name) const;
  // The pointer in go's local space, clamped into its rectangle; whether the rectangle holds
  // the unclamped point.
  static bool GetLocalMouse(SceneObject* go, Vector2& result);
  static Vector2 GetWidgetSize(SceneObject* go);

  void ApplyHue();
  void ApplySaturationValue();
  void Idle();
  void DragHue();
  void DragSaturationValue();
  void DragAlpha();

  std::shared_ptr<Working> state_;
};

}  // namespace crowdpull
