#pragma once
// UIMesh: the triangles a graphic emits, in the local space of its RectTransform (canvas units,
// relative to the pivot). A mesh may use several textures (text in several sizes), one part each.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Texture2D;

struct UIVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

struct UIMesh {
  struct Part {
    std::shared_ptr<const Texture2D> texture;  // null: plain colour
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
  };
  std::vector<Part> parts;

  void Clear() { parts.clear(); }
  bool empty() const;
  size_t vertexCount() const;
  // The part that draws with this texture (the last one when it matches, else a new one).
  Part& PartFor(const std::shared_ptr<const Texture2D>& texture);
  void AddQuad(const std::shared_ptr<const Texture2D>& texture, Vector2 min, Vector2 max,
               Vector2 uvMin, Vector2 uvMax, const Color& color);
  // A convex polygon as a fan from its first vertex.
  void AddFan(const std::shared_ptr<const Texture2D>& texture, const std::vector<UIVertex>& v);
  // Bounding box of every vertex (zero rect when empty).
  Rect bounds() const;
};

}  // namespace engine
