// The swept builders of Msh: surface of revolution, road strip, extruded sector or segment.

#include <cmath>

#include "game/math/m.h"
#include "game/math/msh.h"

namespace crowdpull {
namespace {

// Appends the quad whose corner (c, r) has index f(c, r).
template <class F>
void Quad(std::vector<int>& ts, int c, int r, F f) {
  // The six corners make two triangles. The callback turns grid coordinates into indices, so a
  // caller closes a ring by wrapping the column there.
  for (size_t k = 0; k < 6; ++k) ts.push_back(f(c + Msh::UvUArr[k], r + Msh::UvVArr[k]));
}

// Gives each triangle corner a vertex of its own, in the order of ts, so that faces can carry
// their own normals and a position can have several UVs.
std::vector<Vector3> Unshare(const std::vector<Vector3>& vs, const std::vector<int>& ts) {
  std::vector<Vector3> out;
  out.reserve(ts.size());
  for (int i : ts) out.push_back(vs[static_cast<size_t>(i)]);
  return out;
}

// Horizontal perpendicular (dz, 0, -dx) of the segment from a to b, normalised.
Vector3 Side(const Vector3& a, const Vector3& b) {
  // Height is ignored, so the side stays horizontal on a slope: a segment running 2 along +z gives
  // (2, 0, 0), normalised to (1, 0, 0).
  return Vector3{b.z - a.z, 0.0f, -(b.x - a.x)}.normalized();
}

}  // namespace

// Takes x of a profile point as the radius and y as the height, and makes one ring of n vertices
// per point. Unusable input clears the mesh and returns false.
bool Msh::RotModel(Mesh& mesh, bool isFill, bool isDisUv, int n, std::span<const Vector2> points,
                   const Tf& tf) {
  if (n < kMinSides || points.empty()) {
    mesh.Clear();
    return false;
  }
  std::vector<Vector2> prof;
  prof.reserve(points.size() + 2);
  // The added axis points become rings of radius zero. The quads between them and the outer rings
  // collapse into the triangles that close the ends.
  if (isFill) prof.push_back({0.0f, points.front().y});
  prof.insert(prof.end(), points.begin(), points.end());
  if (isFill) prof.push_back({0.0f, points.back().y});
  const int P = static_cast<int>(prof.size());
  // A single point without fill makes one ring, and a band needs two.
  if (P < 2) {
    mesh.Clear();
    return false;
  }

  const Quaternion q = tf.q();
  std::vector<Vector3> vs;
  vs.reserve(static_cast<size_t>(P) * static_cast<size_t>(n));
  for (const Vector2& p : prof) {
    for (int i = 0; i < n; ++i) {
      // With n = 4 the angles are 0, 90, 180 and 270; no ring point is repeated at 360 because the
      // index callback wraps.
      const float theta = 360.0f / static_cast<float>(n) * static_cast<float>(i);
      const Vector3 local{M::Cos(theta) * p.x * tf.s.x, p.y * tf.s.y, M::Sin(theta) * p.x * tf.s.z};
      // Scaling is done above in local axes, before the rotation and the move; another order would
      // skew or shift the shape.
      vs.push_back(q * local + tf.t);
    }
  }
  std::vector<int> ts;
  ts.reserve(6 * static_cast<size_t>(n) * static_cast<size_t>(P - 1));
  // For n = 4, column 4 of row 1 becomes index 4, the first vertex of that ring, which closes the
  // band.
  const auto f = [n](int column, int row) { return column % n + n * row; };
  for (int p = 0; p < P - 1; ++p)
    for (int j = 0; j < n; ++j) Quad(ts, j, p, f);

  // Profile lengths per ring pair for the distance-spaced v.
  std::vector<float> start(static_cast<size_t>(P - 1)), len(static_cast<size_t>(P - 1));
  // Band lengths of 1 and 3 give starts 0 and 1 and a total of 4, so v covers 0 to 0.25 and then
  // 0.25 to 1.
  float total = 0.0f;
  for (int p = 0; p < P - 1; ++p) {
    start[static_cast<size_t>(p)] = total;
    const Vector2 d = prof[static_cast<size_t>(p + 1)] - prof[static_cast<size_t>(p)];
    len[static_cast<size_t>(p)] = d.magnitude();
    total += len[static_cast<size_t>(p)];
  }
  // A profile of coincident points has no length to share out: fall back to even spacing.
  const bool byDistance = isDisUv && total > 0.0f;

  std::vector<Vector2> uv;
  uv.reserve(ts.size());
  for (size_t d = 0; d < ts.size(); ++d) {
    const size_t k = d % 6;
    const int m = static_cast<int>(d / 6);
    // Quads were appended ring pair by ring pair. With n = 4, corner d = 32 is in quad 5, hence
    // pair 1 and step 1.
    const int pair = m / n, step = m % n;
    // Uses the unwrapped column, so the last quad ends at u = 1 although its vertices wrap back to
    // column 0.
    const float u = static_cast<float>(UvUArr[k] + step) / static_cast<float>(n);
    const float v = byDistance ? (start[static_cast<size_t>(pair)] +
                                  static_cast<float>(UvVArr[k]) * len[static_cast<size_t>(pair)]) /
                                     total
                               : static_cast<float>(UvVArr[k] + pair) / static_cast<float>(P - 1);
    uv.push_back({u, v});
  }
  SetUnshared(mesh, Unshare(vs, ts), std::move(uv));
  return true;
}

bool Msh::Road(Mesh& mesh, bool isLoop, std::span<const Vector3> points, const Vector3& /*dPos*/,
               const Vector2& size) {
  // This early return leaves the mesh as it was, unlike the failures of the other builders here,
  // which clear it.
  if (points.size() < 2) return false;
  std::vector<Vector3> path(points.begin(), points.end());
  // Repeating the first point adds the closing segment and gives the seam its own cross-section.
  if (isLoop) path.push_back(points.front());
  const int P = static_cast<int>(path.size());

  const float w = size.x * 0.5f, h = size.y * 0.5f;
  const Vector3 up{0.0f, h, 0.0f};
  std::vector<Vector3> vs;
  vs.reserve(4 * static_cast<size_t>(P));
  for (int i = 0; i < P; ++i) {
    const Vector3& p = path[static_cast<size_t>(i)];
    Vector3 s;
    // Both ends of a loop average the first and the closing segment, so the two cross-sections at
    // the seam coincide.
    if (isLoop && (i == 0 || i == P - 1)) {
      s = (Side(path[0], path[1]) +
           Side(path[static_cast<size_t>(P - 2)], path[static_cast<size_t>(P - 1)]))
              .normalized();
    } else if (i == 0) {
      s = Side(p, path[1]);
    } else if (i == P - 1) {
      s = Side(path[static_cast<size_t>(i - 1)], p);
    } else {
      // Inner points lean halfway between their two segments, so the strip keeps its width
      // direction continuous through a bend.
      s = (Side(path[static_cast<size_t>(i - 1)], p) + Side(p, path[static_cast<size_t>(i + 1)]))
              .normalized();
    }
    // Four corners per point, in the order lower and upper on the -s side, then upper and lower on
    // the +s side.
    vs.insert(vs.end(), {p - s * w - up, p - s * w + up, p + s * w + up, p + s * w - up});
  }

  std::vector<int> ts;
  // 24 indices for each of the P - 1 segments plus 12 for the two end caps: P = 3 needs 60.
  ts.reserve(24 * static_cast<size_t>(P) - 12);
  const auto f = [](int column, int row) { return column % 4 + 4 * row; };
  for (int i = 0; i < P - 1; ++i)
    for (int j = 0; j < 4; ++j) Quad(ts, j, i, f);
  // Counting back from the last vertex reverses the winding, so the end cap faces away from the
  // start cap.
  const int V = 4 * P;
  for (int i : {0, 1, 3, 3, 1, 2}) ts.push_back(i);
  for (int i : {0, 1, 3, 3, 1, 2}) ts.push_back(V - 1 - i);

  std::vector<Vector2> uv;
  uv.reserve(ts.size());
  for (size_t d = 0; d < ts.size(); ++d) {
    // Along the strip, 24 corners make a segment and 6 a side: d = 31 is corner 1 of side 1 in
    // segment 1.
    const size_t k = d % 24 % 6;
    const float u = (static_cast<float>(d % 24 / 6) + static_cast<float>(UvUArr[k])) * 0.25f;
    const float v =
        (static_cast<float>(d / 24) + static_cast<float>(UvVArr[k])) / static_cast<float>(P - 1);
    uv.push_back({u, v});
  }
  SetUnshared(mesh, Unshare(vs, ts), std::move(uv));
  return true;
}

// Builds a prism of height h centred on dy. A sector includes the axis in its outline, a segment
// closes the arc with its chord.
bool Msh::SectorSegment(Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n,
                        bool isSegment) {
  if (n < 1) {
    mesh.Clear();
    return false;
  }
  std::vector<Vector3> vs;
  vs.reserve(2 * static_cast<size_t>(n) + 4);
  const float lo = dy - h * 0.5f, hi = dy + h * 0.5f;
  for (int j = 0; j <= n; ++j) {
    // The arc is centred on staAng: 90 with a span of 60 and n = 2 gives 60, 90 and 120.
    const float a = staAng - ang * 0.5f + static_cast<float>(j) * ang / static_cast<float>(n);
    const float c = M::Cos(a) * r, s = M::Sin(a) * r;
    vs.push_back({c, lo, s});
    vs.push_back({c, hi, s});
  }
  if (!isSegment) {
    vs.push_back({0.0f, lo, 0.0f});
    vs.push_back({0.0f, hi, 0.0f});
  }
  // One wall per vertex pair of the outline, since the last wall leads back to pair 0. For a
  // sector with n = 2 that wall is 6, 7, 0, 0, 7, 1.
  const int count = isSegment ? n + 1 : n + 2;
  std::vector<int> ts;
  ts.reserve(6 * static_cast<size_t>(count) + 6 * static_cast<size_t>(n));
  for (int j = 0; j < count; ++j) {
    const int a = 2 * j + 1;
    const int b = j == count - 1 ? 0 : 2 * j + 2;
    ts.insert(ts.end(), {a - 1, a, b, b, a, b + 1});
  }
  // The lids are fans around the axis pair, or around the first arc pair for a segment, where the
  // first triangle of each fan has no area.
  const int bottom = isSegment ? 0 : 2 * n + 2;
  const int top = bottom + 1;
  for (int k = 0; k < n; ++k) {
    ts.insert(ts.end(), {bottom, 2 * k, 2 * k + 2});
    ts.insert(ts.end(), {top, 2 * k + 3, 2 * k + 1});
  }
  VsTsRn2(mesh, vs, ts);
  return true;
}

}  // namespace crowdpull
