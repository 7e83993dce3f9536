#pragma once
// Sprite: a rectangle of a texture with a pivot and nine-slice borders, as UI images use it.

#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
 public:
  // `rect` in texture pixels; `pivot` normalised within the rect (0.5, 0.5 is the centre).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        Vector4 border = {});

  std::shared_ptr<Texture2D> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border;  // left, bottom, right, top in pixels
  float pixelsPerUnit = 100;
  std::string name;

  // The rect in normalised texture coordinates.
  Rect textureRect() const;
};

}  // namespace engine
