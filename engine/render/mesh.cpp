/*
 * Keeps a mesh's arrays consistent with each other, derives its bounds and normals, and mixes
 * blend shapes into copies of its geometry. The setters check their input, move it in and then
 * raise version_, so a refused call changes neither data nor version. Triangles and per-vertex
 * arrays are checked against the vertices held at that moment, so a new mesh must get its vertices
 * first. Blend shape frames are stored in rising order of weight, and ApplyBlendShapes relies on
 * that order when it picks the frames to mix.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// `v` at length 1, however short it is (face sums scale with the square of a mesh's size, so a
// small mesh's are tiny: normalized() would round them to zero); zero stays zero. Scaling by the
// largest component first keeps the squared length from underflowing.
Vector3 UnitOrZero(const Vector3& v) {
  const float big = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
  // The negated test also turns away a NaN in big, and an infinite one would make the division
  // below yield NaN.
  if (!(big > 0) || !std::isfinite(big)) return Vector3::zero();
  // For (3e-30, 0, 4e-30) the squares would underflow to 0; divided by 4e-30 it is (0.75, 0, 1)
  // with magnitude 1.25, which gives (0.6, 0, 0.8).
  const Vector3 s = v / big;
  return s / s.magnitude();
}

}  // namespace

bool Mesh::CheckLength(size_t n, const char* what) const {
  // Empty passes because it is how a caller removes an optional array.
  if (n == 0 || n == vertices_.size()) return true;
  Debug::LogError("Mesh '" + name + "': " + std::to_string(n) + " " + what + " for " +
                  std::to_string(vertices_.size()) + " vertices; ignored");
  return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  // Per-vertex arrays of another length no longer describe these vertices.
  if (!uv_.empty() && uv_.size() != vertices_.size()) uv_.clear();
  if (!normals_.empty() && normals_.size() != vertices_.size()) normals_.clear();
  if (!colors_.empty() && colors_.size() != vertices_.size()) colors_.clear();
  // Must follow the move above, since the box is computed from vertices_.
  RecalculateBounds();
  ++version_;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("Mesh '" + name + "': " + std::to_string(triangles.size()) +
                    " triangle indices is not a multiple of 3; ignored");
    return;
  }
  // All indices are checked before anything is stored, so a bad one at the end of the list still
  // leaves the old triangles whole. With 4 vertices, 0 to 3 pass and 4 is refused.
  const int n = vertexCount();
  for (int i : triangles) {
    if (i < 0 || i >= n) {
      Debug::LogError("Mesh '" + name + "': triangle index " + std::to_string(i) +
                      " is out of range for " + std::to_string(n) + " vertices; ignored");
      return;
    }
  }
  triangles_ = std::move(triangles);
  ++version_;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  if (!CheckLength(uv.size(), "texture coordinates")) return;
  uv_ = std::move(uv);
  ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!CheckLength(normals.size(), "normals")) return;
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
  if (!CheckLength(colors.size(), "colours")) return;
  colors_ = std::move(colors);
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  triangles_.clear();
  uv_.clear();
  normals_.clear();
  colors_.clear();
  // The deltas hold one entry per vertex, so they mean nothing once the vertices are gone. The
  // name is kept.
  shapes_.clear();
  bounds_ = {};
  ++version_;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size(), Vector3::zero());
  // Written as t + 2 < size because size - 2 would wrap around to a huge unsigned number for an
  // empty list.
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    // Clockwise from the front in a left-handed world: (b - a) x (c - a) points to the front.
    const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // The cross product is left unnormalised on purpose of the weighting: its length is twice the
    // triangle's area, so legs of 2 and 3 at a right angle add a vector of length 6.
    n[a] += face;
    n[b] += face;
    n[c] += face;
  }
  for (auto& v : n) v = UnitOrZero(v);
  normals_ = std::move(n);
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
  // lies away from it.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const auto& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

bool Mesh::AddBlendShapeFrame(std::string_view shapeName, float frameWeight,
                              std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals) {
  const std::string what = "Mesh '" + name + "', blend shape '" + std::string(shapeName) + "': ";
  if (deltaVertices.size() != vertices_.size() ||
      (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())) {
    Debug::LogError(what + "the deltas must have one entry per vertex; frame not added");
    return false;
  }
  // A known name gets one more frame; a new one is appended, and its position becomes the index
  // that the weights refer to.
  int index = GetBlendShapeIndex(shapeName);
  if (index < 0) {
    shapes_.push_back({std::string(shapeName), {}});
    index = int(shapes_.size()) - 1;
  }
  auto& frames = shapes_[size_t(index)].frames;
  // Equal weights are refused too, because ApplyBlendShapes divides by the difference between
  // neighbouring frames. A shape added just above has no frames yet, so this can't leave an empty
  // shape behind.
  if (!frames.empty() && frameWeight <= frames.back().weight) {
    Debug::LogError(what + "frame weights must rise; frame not added");
    return false;
  }
  // Filling in zeros lets ApplyBlendShapes index dn just like dv, without asking whether the frame
  // came with normals.
  if (deltaNormals.empty()) deltaNormals.assign(vertices_.size(), Vector3::zero());
  frames.push_back({frameWeight, std::move(deltaVertices), std::move(deltaNormals)});
  ++version_;
  return true;
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
  for (size_t i = 0; i < shapes_.size(); ++i)
    if (shapes_[i].name == shapeName) return int(i);
  return -1;
}

std::string Mesh::GetBlendShapeName(int index) const {
  if (index < 0 || index >= blendShapeCount()) return {};
  return shapes_[size_t(index)].name;
}

int Mesh::GetBlendShapeFrameCount(int index) const {
  if (index < 0 || index >= blendShapeCount()) return 0;
  return int(shapes_[size_t(index)].frames.size());
}

void Mesh::ClearBlendShapes() {
  shapes_.clear();
  ++version_;
}

void Mesh::ApplyBlendShapes(const std::vector<float>& weights, std::vector<Vector3>& outVertices,
                            std::vector<Vector3>& outNormals) const {
  // The results start as the base mesh and each shape adds its offset on top, so several shapes
  // sum up.
  outVertices = vertices_;
  outNormals = normals_;
  const bool hasNormals = outNormals.size() == outVertices.size();
  for (size_t s = 0; s < shapes_.size() && s < weights.size(); ++s) {
    const float w = weights[s];
    const auto& frames = shapes_[s].frames;
    if (w == 0 || frames.empty()) continue;
    // Pick the two frames to mix: (none, first) below the first frame, else the bracketing pair
    // (the last pair extrapolates above the last frame).
    const Frame* lo = nullptr;
    const Frame* hi = &frames[0];
    // With frames at 50 and 100, weight 75 ends with lo at 50, hi at 100 and t = 0.5. Weight 25
    // leaves lo null and takes half of the first frame; weight 120 keeps the last pair with t =
    // 1.4.
    for (size_t f = 1; f < frames.size() && w > frames[f - 1].weight; ++f) {
      lo = &frames[f - 1];
      hi = &frames[f];
    }
    const float loW = lo ? lo->weight : 0.0f;
    // The weights can only be equal when the first frame has weight 0, as later ones rise
    // strictly; that frame then applies in full instead of dividing by zero.
    const float t = hi->weight == loW ? 1.0f : (w - loW) / (hi->weight - loW);
    for (size_t v = 0; v < outVertices.size(); ++v) {
      const Vector3 a = lo ? lo->dv[v] : Vector3::zero();
      outVertices[v] += a + (hi->dv[v] - a) * t;
      if (hasNormals) {
        const Vector3 an = lo ? lo->dn[v] : Vector3::zero();
        outNormals[v] += an + (hi->dn[v] - an) * t;
      }
    }
  }
  if (hasNormals) {
    // Adding offsets changes the length of a normal, so each is brought back to length 1.
    for (auto& n : outNormals) n = UnitOrZero(n);
  }
}

}  // namespace engine
