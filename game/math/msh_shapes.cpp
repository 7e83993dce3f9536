// The primitive builders of Msh: box, cone and cylinder, UV sphere, icosphere, torus.

#include <cmath>

#include "game/math/m.h"
#include "game/math/msh.h"

namespace crowdpull {
namespace {

// The box texture is a cross of four columns and three rows. The middle row holds -X, -Z, +X and
// +Z, with -Y below and +Y above the -Z cell.
constexpr float kThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;

// Appends the quad whose corner (c, r) has index f(c, r).
template <class F>
void Quad(std::vector<int>& ts, int c, int r, F f) {
  for (size_t k = 0; k < 6; ++k) ts.push_back(f(c + Msh::UvUArr[k], r + Msh::UvVArr[k]));
}

}  // namespace

// Uses 24 vertices, since each of the 8 corners belongs to three faces with different normals and
// UVs.
void Msh::Box(Mesh& mesh, const Vector3& size) {
  const float hx = size.x * 0.5f, hy = size.y * 0.5f, hz = size.z * 0.5f;
  std::vector<Vector3> vs{
      {-hx, -hy, +hz}, {-hx, +hy, +hz}, {-hx, +hy, -hz}, {-hx, -hy, -hz},  // -X
      {+hx, -hy, -hz}, {+hx, +hy, -hz}, {+hx, +hy, +hz}, {+hx, -hy, +hz},  // +X
      {-hx, -hy, +hz}, {-hx, -hy, -hz}, {+hx, -hy, -hz}, {+hx, -hy, +hz},  // -Y
      {-hx, +hy, -hz}, {-hx, +hy, +hz}, {+hx, +hy, +hz}, {+hx, +hy, -hz},  // +Y
      {-hx, -hy, -hz}, {-hx, +hy, -hz}, {+hx, +hy, -hz}, {+hx, -hy, -hz},  // -Z
      {+hx, -hy, +hz}, {+hx, +hy, +hz}, {-hx, +hy, +hz}, {-hx, -hy, +hz},  // +Z
  };
  std::vector<Vector2> uv{
      {0, kThird},         {0, kTwoThirds},     {0.25f, kTwoThirds}, {0.25f, kThird},
      {0.5f, kThird},      {0.5f, kTwoThirds},  {0.75f, kTwoThirds}, {0.75f, kThird},
      {0.25f, 0},          {0.25f, kThird},     {0.5f, kThird},      {0.5f, 0},
      {0.25f, kTwoThirds}, {0.25f, 1},          {0.5f, 1},           {0.5f, kTwoThirds},
      {0.25f, kThird},     {0.25f, kTwoThirds}, {0.5f, kTwoThirds},  {0.5f, kThird},
      {0.75f, kThird},     {0.75f, kTwoThirds}, {1, kTwoThirds},     {1, kThird},
  };
  // The order must match the face blocks of vs and uv, because block k takes normal k.
  static constexpr Vector3 kFaceNormals[6] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                              {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
  std::vector<Vector3> ns;
  ns.reserve(24);
  std::vector<int> ts;
  ts.reserve(36);
  for (int k = 0; k < 6; ++k) {
    for (int i = 0; i < 4; ++i) ns.push_back(kFaceNormals[k]);
    // Splits the face's corner cycle 0, 1, 2, 3 along the diagonal 1-3. Face 2 gets 8, 9, 11, 11,
    // 9, 10.
    for (int i : {0, 1, 3, 3, 1, 2}) ts.push_back(4 * k + i);
  }
  VsTsNsUv(mesh, std::move(vs), std::move(ts), std::move(ns), std::move(uv));
}

// Equal radii give a cylinder. With radius2 = 0 the top ring collapses into the tip, and the top
// lid and half of each wall quad have no area.
bool Msh::Cone(Mesh& mesh, int n, float radius1, float radius2, float depth, bool isVertexNormal) {
  if (n < kMinSides) {
    mesh.Clear();
    return false;
  }
  // Four vertices per side step and one extra wall pair for the texture seam.
  const size_t vn = 4 * static_cast<size_t>(n) + 2;
  std::vector<Vector3> vs;
  std::vector<Vector2> uv;
  vs.reserve(vn);
  uv.reserve(vn);
  const float half = depth * 0.5f;
  const float step = 360.0f / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    const float theta = step * static_cast<float>(i);
    const float c = M::Cos(theta), s = M::Sin(theta);
    const Vector3 bottom{c * radius1, -half, s * radius1};
    const Vector3 top{c * radius2, half, s * radius2};
    const float u = static_cast<float>(i) / static_cast<float>(n);
    // The first pair serves the wall and the second the lids. Separate copies allow different UVs
    // and keep the rim hard under smooth shading.
    vs.insert(vs.end(), {bottom, top, bottom, top});
    // The wall fills the lower half of the texture. The lids are discs of radius 0.25 in the upper
    // half, bottom on the right and top on the left, with the bottom one mirrored in v.
    uv.insert(uv.end(), {{u, 0.0f},
                         {u, 0.5f},
                         {0.75f + 0.25f * c, 0.75f - 0.25f * s},
                         {0.25f + 0.25f * c, 0.75f + 0.25f * s}});
  }
  // Repeats the first wall pair with u = 1. Without it the last quad would run from (n - 1) / n
  // back to 0 and squeeze the whole texture in reverse.
  vs.push_back(vs[0]);
  vs.push_back(vs[1]);
  uv.push_back({1.0f, 0.0f});
  uv.push_back({1.0f, 0.5f});

  std::vector<int> ts;
  ts.reserve(6 * static_cast<size_t>(n) + 6 * static_cast<size_t>(n - 2));
  for (int i = 0; i < n; ++i) {
    // The next wall pair starts at b + 4; for the last side that is 4n, the seam pair.
    const int b = 4 * i;
    ts.insert(ts.end(), {b, b + 1, b + 4, b + 4, b + 1, b + 5});
  }
  // Each lid is a fan of n - 2 triangles from column 0. For n = 4 the bottom is 2, 6, 10 and 2,
  // 10, 14; the top uses the opposite order to face up.
  for (int j = 0; j <= n - 3; ++j) {
    ts.insert(ts.end(), {2, 4 * j + 6, 4 * j + 10});
    ts.insert(ts.end(), {3, 4 * j + 11, 4 * j + 7});
  }
  if (isVertexNormal) {
    VsTsUvRn(mesh, std::move(vs), std::move(ts), std::move(uv));
  } else {
    VsTsUvRn2(mesh, vs, ts, uv);
  }
  return true;
}

// Stacks R - 1 rings of S + 1 vertices between the poles, then appends one vertex per segment for
// each pole.
bool Msh::UvSphere(Mesh& mesh, int segments, int rings, float radius, bool isVertexNormal) {
  const int S = segments, R = rings;
  if (S < kMinSides || R < kMinRings) {
    mesh.Clear();
    return false;
  }
  const size_t vn = static_cast<size_t>(S + 1) * static_cast<size_t>(R - 1) + 2 * size_t(S);
  std::vector<Vector3> vs;
  std::vector<Vector2> uv;
  vs.reserve(vn);
  uv.reserve(vn);
  // Column directions once; every ring reuses them.
  std::vector<Vector2> cols(static_cast<size_t>(S) + 1);
  // Column S lies on column 0 again but carries u = 1, which keeps the texture continuous across
  // the seam.
  for (int i = 0; i <= S; ++i) {
    const float theta = 360.0f / static_cast<float>(S) * static_cast<float>(i);
    cols[static_cast<size_t>(i)] = {M::Cos(theta), M::Sin(theta)};
  }
  for (int c = 0; c <= R - 2; ++c) {
    // The angle runs on from -90 towards -270, so rings rise from bottom to top while the cosine
    // stays negative. For R = 4 it takes -135, -180 and -225, and column 0 lies on the -x side.
    const float phi = -90.0f - 180.0f / static_cast<float>(R) * static_cast<float>(c + 1);
    const float cp = M::Cos(phi), sp = M::Sin(phi);
    const float v = static_cast<float>(c + 1) / static_cast<float>(R);
    for (int i = 0; i <= S; ++i) {
      const Vector2 d = cols[static_cast<size_t>(i)];
      vs.push_back({cp * d.x * radius, sp * radius, cp * d.y * radius});
      uv.push_back({static_cast<float>(i) / static_cast<float>(S), v});
    }
  }
  for (int i = 0; i < S; ++i) {
    // Each pole triangle has its own tip with u in the middle of its segment: 0.125 for the first
    // of four. One shared tip could hold only a single u.
    const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(S);
    vs.push_back({0.0f, -radius, 0.0f});
    uv.push_back({u, 0.0f});
    vs.push_back({0.0f, radius, 0.0f});
    uv.push_back({u, 1.0f});
  }

  std::vector<int> ts;
  ts.reserve(6 * static_cast<size_t>(S) * static_cast<size_t>(R - 1));
  const auto f = [S](int column, int row) { return (S + 1) * row + column; };
  for (int c = 0; c <= R - 3; ++c)
    for (int i = 0; i < S; ++i) Quad(ts, i, c, f);
  // Pole vertices follow the rings, bottom and top alternating from this index; L is the start of
  // the uppermost ring.
  const int poles = (S + 1) * (R - 1);
  const int L = (S + 1) * (R - 2);
  for (int i = 0; i < S; ++i) {
    const int b = poles + 2 * i;
    ts.insert(ts.end(), {b, i, i + 1});
    // The ring corners are swapped against the bottom triangle, so that both face outward.
    ts.insert(ts.end(), {b + 1, L + i + 1, L + i});
  }

  if (isVertexNormal) {
    std::vector<Vector3> ns;
    ns.reserve(vs.size());
    // The sphere is centred on the origin, so a position's direction is its normal, and the
    // doubled seam columns and pole tips shade alike.
    for (const Vector3& p : vs) ns.push_back(p.normalized());
    VsTsNsUv(mesh, std::move(vs), std::move(ts), std::move(ns), std::move(uv));
  } else {
    VsTsUvRn2(mesh, vs, ts, uv);
  }
  return true;
}

// Only other needs clearing: -1 marks a free slot, and mid is read only where other holds a
// vertex.
void Msh::MidPntDic::Reset(size_t vertices) {
  other.assign(vertices * kSlots, -1);
  mid.resize(vertices * kSlots);
}

// Returns the vertex halfway along an edge and creates it on first request, so the two triangles
// beside the edge share it.
int Msh::GetMidPntIdx(int p1, int p2, std::vector<Vector3>& vs, MidPntDic& dic, float r) {
  // Ordering the ends makes 3-7 and 7-3 one key: the row of vertex 3, with 7 as the entry.
  const int lo = p1 < p2 ? p1 : p2;
  const int hi = p1 < p2 ? p2 : p1;
  const size_t base = static_cast<size_t>(lo) * MidPntDic::kSlots;
  size_t slot = base;
  // Slots fill from the left and are not freed during a pass, so the first free one ends the
  // search.
  for (; slot < base + MidPntDic::kSlots && dic.other[slot] >= 0; ++slot) {
    if (dic.other[slot] == hi) return dic.mid[slot];
  }
  const int idx = static_cast<int>(vs.size());
  const Vector3 m = (vs[static_cast<size_t>(p1)] + vs[static_cast<size_t>(p2)]) * 0.5f;
  // The plain midpoint lies inside the sphere; normalising and scaling moves it out to radius r.
  vs.push_back(m.normalized() * r);
  // With the row full, the midpoint is still created but not recorded, so another request for that
  // edge would create a further vertex.
  if (slot < base + MidPntDic::kSlots) {
    dic.other[slot] = hi;
    dic.mid[slot] = idx;
  }
  return idx;
}

// Values of 1 or less give the plain icosahedron of 20 faces; 2 splits once into 80, 3 into 320.
// Above the limit the mesh is cleared.
bool Msh::IcoSphere(Mesh& mesh, int subdivisions, float radius) {
  if (subdivisions > kMaxIcoSubdivisions) {
    mesh.Clear();
    return false;
  }
  const int splits = subdivisions > 1 ? subdivisions - 1 : 0;
  // Each split adds one vertex per edge: V' = V + E = 4V - 6, starting from 12.
  size_t vn = 12;
  for (int i = 0; i < splits; ++i) vn = 4 * vn - 6;
  // The squares of the two factors add up to 1, so the twelve starting corners lie at the given
  // radius.
  const float s = 0.5257311f * radius, t = 0.8506508f * radius;
  std::vector<Vector3> vs;
  vs.reserve(vn);
  vs.insert(vs.end(), {{-s, t, 0},
                       {s, t, 0},
                       {-s, -t, 0},
                       {s, -t, 0},
                       {0, -s, t},
                       {0, s, t},
                       {0, -s, -t},
                       {0, s, -t},
                       {t, 0, -s},
                       {t, 0, s},
                       {-t, 0, -s},
                       {-t, 0, s}});
  std::vector<int> ts{0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                      4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                      6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
  if (splits > 0) {
    MidPntDic dic;
    std::vector<int> next;
    for (int pass = 0; pass < splits; ++pass) {
      // Edges of one pass never recur in the next (each joins an old vertex to a new midpoint or
      // two new midpoints), so the table starts afresh over the current vertices.
      dic.Reset(vs.size());
      next.clear();
      next.reserve(ts.size() * 4);
      // Triangles of this pass refer only to vertices that existed at Reset, so the table needs no
      // rows for midpoints added meanwhile.
      for (size_t k = 0; k + 2 < ts.size(); k += 3) {
        const int a = ts[k], b = ts[k + 1], c = ts[k + 2];
        const int ab = GetMidPntIdx(a, b, vs, dic, radius);
        const int bc = GetMidPntIdx(b, c, vs, dic, radius);
        const int ca = GetMidPntIdx(c, a, vs, dic, radius);
        // Three corner triangles and the middle one, all in the winding of the original.
        next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
      }
      ts.swap(next);
    }
  }
  std::vector<Vector3> ns;
  ns.reserve(vs.size());
  for (const Vector3& p : vs) ns.push_back(p.normalized());
  VsTsNs(mesh, std::move(vs), std::move(ts), std::move(ns));
  return true;
}

// The grid has one extra row and one extra column, which repeat the first positions with u or v
// equal to 1.
bool Msh::Torus(Mesh& mesh, int majorSegments, int minorSegments, float majorRadius,
                float minorRadius, bool isVertexNormal) {
  const int Mj = majorSegments, N = minorSegments;
  if (Mj < kMinSides || N < kMinSides) {
    mesh.Clear();
    return false;
  }
  const size_t vn = static_cast<size_t>(Mj + 1) * static_cast<size_t>(N + 1);
  std::vector<Vector3> vs, ns;
  std::vector<Vector2> uv;
  vs.reserve(vn);
  ns.reserve(vn);
  uv.reserve(vn);
  std::vector<Vector2> tube(static_cast<size_t>(N) + 1);
  for (int j = 0; j <= N; ++j) {
    const float phi = 360.0f / static_cast<float>(N) * static_cast<float>(j);
    tube[static_cast<size_t>(j)] = {M::Cos(phi), M::Sin(phi)};
  }
  for (int i = 0; i <= Mj; ++i) {
    const float theta = 360.0f / static_cast<float>(Mj) * static_cast<float>(i);
    const float ct = M::Cos(theta), st = M::Sin(theta);
    const Vector3 centre{majorRadius * ct, 0.0f, majorRadius * st};
    const float u = static_cast<float>(i) / static_cast<float>(Mj);
    for (int j = 0; j <= N; ++j) {
      const Vector2 d = tube[static_cast<size_t>(j)];
      // Distance from the y axis: radii 0.5 and 0.125 give 0.625 on the outer side and 0.375 on
      // the inner.
      const float ring = majorRadius + minorRadius * d.x;
      const Vector3 p{ring * ct, minorRadius * d.y, ring * st};
      vs.push_back(p);
      // Points from the tube's centre line outward with the length of the minor radius, so it is
      // not yet a unit vector.
      ns.push_back(p - centre);
      uv.push_back({u, static_cast<float>(j) / static_cast<float>(N)});
    }
  }
  std::vector<int> ts;
  ts.reserve(6 * static_cast<size_t>(Mj) * static_cast<size_t>(N));
  for (int i = 0; i < Mj; ++i) {
    for (int j = 0; j < N; ++j) {
      // Rows are N + 1 long. For N = 12, i = 1, j = 0 the quad is 13, 14, 26, 26, 14, 27.
      const int c = (N + 1) * i + j;
      ts.insert(ts.end(), {c, c + 1, c + N + 1, c + N + 1, c + 1, c + N + 2});
    }
  }
  if (isVertexNormal) {
    VsTsNsUv(mesh, std::move(vs), std::move(ts), std::move(ns), std::move(uv));
  } else {
    VsTsUvRn2(mesh, vs, ts, uv);
  }
  return true;
}

}  // namespace crowdpull
