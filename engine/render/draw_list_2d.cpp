/*
 * Gathers triangles into shared vertex and index arrays and splits them into draw commands
 * wherever the texture or clip changes. Callers pass indices local to their own vertices, and
 * these are rebased on the way in. Commands keep the order of submission.
 */
#include "engine/render/draw_list_2d.h"

#include "engine/render/texture.h"

namespace engine {

void DrawList2D::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
}

static bool SameClip(const Rect& a, const Rect& b) {
  // Any width of 0 or less means no clip, so two such rects match whatever their other fields
  // hold.
  if (a.width <= 0 && b.width <= 0) return true;
  return a == b;
}

void DrawList2D::AddTriangles(std::shared_ptr<const Texture2D> tex, const Vertex2D* v, size_t vn,
                              const uint32_t* idx, size_t in, Rect clip) {
  if (vn == 0 || in == 0) return;
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), v, v + vn);
  const auto first = static_cast<uint32_t>(indices.size());
  indices.reserve(indices.size() + in);
  for (size_t i = 0; i < in; ++i) {
    // An index outside the given vertices would read another widget's geometry: clamp it to the
    // last vertex of this call, which degenerates the triangle instead.
    const uint32_t local = idx[i] < vn ? idx[i] : static_cast<uint32_t>(vn - 1);
    // With 4 vertices already stored, a second quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    indices.push_back(base + local);
  }
  if (!commands.empty()) {
    DrawCommand2D& last = commands.back();
    // Only the last command is tried, as joining an earlier one would change the drawing order.
    // The index ranges must also touch: a command at 0 with 6 indices grows to 12 when first is 6.
    if (last.texture == tex && SameClip(last.clip, clip) &&
        last.firstIndex + last.indexCount == first) {
      last.indexCount += static_cast<uint32_t>(in);
      return;
    }
  }
  commands.push_back({std::move(tex), first, static_cast<uint32_t>(in), clip});
}

void DrawList2D::AddQuad(std::shared_ptr<const Texture2D> tex, Vector2 min, Vector2 max,
                         Vector2 uvMin, Vector2 uvMax, Color32 c, Rect clip) {
  const Vertex2D v[4] = {{{min.x, min.y}, {uvMin.x, uvMin.y}, c},
                         {{max.x, min.y}, {uvMax.x, uvMin.y}, c},
                         {{max.x, max.y}, {uvMax.x, uvMax.y}, c},
                         {{min.x, max.y}, {uvMin.x, uvMax.y}, c}};
  static constexpr uint32_t kIdx[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(std::move(tex), v, 4, kIdx, 6, clip);
}

void OverlaySystem::Clear() {
  // The layers keep their storage for the next frame.
  for (auto& [order, list] : layers_) list.Clear();
}

}  // namespace engine
