/*
 * Builds indexed triangles grouped into parts by texture. AddQuad and AddFan both get their part
 * from PartFor and offset their indices by the vertices already there, so indices are local to a
 * part. Parts keep the order in which shapes were added.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>

namespace engine {

bool UIMesh::empty() const { return vertexCount() == 0; }

size_t UIMesh::vertexCount() const {
  size_t n = 0;
  for (const auto& p : parts) n += p.vertices.size();
  return n;
}

UIMesh::Part& UIMesh::PartFor(const std::shared_ptr<const Texture2D>& texture) {
  // Only the last part is compared, which preserves drawing order: textures A, B, A give three
  // parts, not two.
  if (parts.empty() || parts.back().texture != texture) parts.push_back(Part{texture, {}, {}});
  return parts.back();
}

void UIMesh::AddQuad(const std::shared_ptr<const Texture2D>& texture, Vector2 min, Vector2 max,
                     Vector2 uvMin, Vector2 uvMax, const Color& color) {
  Part& p = PartFor(texture);
  const auto base = static_cast<uint32_t>(p.vertices.size());
  p.vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
  p.vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
  p.vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
  p.vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
  // Two triangles, 0 1 2 and 2 3 0, sharing the diagonal from min to max.
  for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) p.indices.push_back(base + i);
}

void UIMesh::AddFan(const std::shared_ptr<const Texture2D>& texture,
                    const std::vector<UIVertex>& v) {
  if (v.size() < 3) return;
  Part& p = PartFor(texture);
  const auto base = static_cast<uint32_t>(p.vertices.size());
  p.vertices.insert(p.vertices.end(), v.begin(), v.end());
  for (uint32_t i = 1; i + 1 < v.size(); ++i) {
    p.indices.push_back(base);
    p.indices.push_back(base + i);
    p.indices.push_back(base + i + 1);
  }
}

Rect UIMesh::bounds() const {
  bool any = false;
  Vector2 lo, hi;
  for (const auto& p : parts)
    for (const auto& v : p.vertices) {
      // The first vertex seeds both corners; starting from zero would pull the origin into the
      // box.
      if (!any) {
        lo = hi = v.position;
        any = true;
      }
      lo = Vector2::Min(lo, v.position);
      hi = Vector2::Max(hi, v.position);
    }
  return any ? Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y) : Rect{};
}

}  // namespace engine
