#pragma once
// Image: draws a sprite (or a plain colour without one) in its rectangle — stretched (Simple),
// nine-sliced by the sprite's borders (Sliced), or partly, as a progress fill (Filled).
// RawImage draws a texture region without sprite data.

#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
  // Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };

  std::shared_ptr<Sprite> sprite;  // null draws a plain rectangle of `color`
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;       // Sliced: draw the middle cell
  bool preserveAspect = false;  // Simple and Filled: fit the sprite's aspect inside the rect

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);  // clamped to 0..1

  // The sprite's size in canvas units (100 × 100 without a sprite).
  Vector2 preferredSize() const;
  void SetNativeSize();

 protected:
  void PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelScale) override;

 private:
  Rect DrawingRect(const Rect& rect) const;
  void Simple(UIMesh& mesh, const Rect& r) const;
  void Sliced(UIMesh& mesh, const Rect& r) const;
  void Filled(UIMesh& mesh, const Rect& r) const;
  void Radial(UIMesh& mesh, const Rect& r, const Rect& uv) const;
  float fillAmount_ = 1;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture2D> texture;  // null draws a plain rectangle of `color`
  Rect uvRect{0, 0, 1, 1};

 protected:
  void PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelScale) override;
};

}  // namespace engine
