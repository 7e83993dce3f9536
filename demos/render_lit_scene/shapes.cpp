/*
 * Builds simple meshes from computed vertices, without any model file. Each builder fills matching
 * lists of positions, normals and uvs, adds triangle indices that run clockwise seen from the
 * visible side, and hands them to a new Mesh. No state is kept between calls, so a caller that
 * wants many copies of a shape should build it once and share the pointer.
 */
#include "shapes.h"

#include <cmath>
#include <vector>

namespace demo {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

// Centred on the origin. It uses 24 vertices rather than 8, because each face needs its own
// normals for hard edges and its own uv corners.
std::shared_ptr<Mesh> Box(Vector3 size) {
  const Vector3 h = size * 0.5f;
  // Each face: a normal and two axes (right, up) seen from outside, so the corners run
  // clockwise: bottom-left, top-left, top-right, bottom-right.
  struct Face {
    Vector3 n, right, up;
  };
  // In every row the cross product of up and right gives the normal; a new or changed row must
  // keep this, or its face turns inside out.
  const Face faces[6] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                         {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                         {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  for (const Face& f : faces) {
    const int base = int(v.size());
    // For size (0.45, 0.8, 0.3) the +x face has c = (0.225, 0, 0), r = (0, 0, 0.15) and u = (0,
    // 0.4, 0), so its first corner is (0.225, -0.4, -0.15).
    const Vector3 c = Vector3::Scale(f.n, h);
    const Vector3 r = Vector3::Scale(f.right, h), u = Vector3::Scale(f.up, h);
    v.insert(v.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
    n.insert(n.end(), 4, f.n);
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  auto mesh = std::make_shared<Mesh>("box");
  mesh->SetVertices(v);
  mesh->SetNormals(n);
  mesh->SetUV(uv);
  mesh->SetTriangles(t);
  return mesh;
}

// Both counts are divisors and must be above zero.
std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  const float pi = 3.14159265f;
  for (int r = 0; r <= rings; ++r) {
    const float phi = pi * float(r) / float(rings) - pi / 2;  // bottom to top
    // The last column repeats the first one's position with u = 1 instead of 0, so the texture
    // does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2 * pi * float(s) / float(segments);
      const Vector3 d{std::cos(phi) * std::cos(theta), std::sin(phi),
                      std::cos(phi) * std::sin(theta)};
      v.push_back(d * radius);
      n.push_back(d);
      uv.push_back({float(s) / float(segments), float(r) / float(rings)});
    }
  }
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // `b` is the vertex directly above `a`: with 16 segments a row holds 17, so a = 17 pairs
      // with b = 34.
      const int a = r * row + s, b = a + row;
      // Clockwise seen from outside.
      t.insert(t.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>("sphere");
  mesh->SetVertices(v);
  mesh->SetNormals(n);
  mesh->SetUV(uv);
  mesh->SetTriangles(t);
  return mesh;
}

std::shared_ptr<Mesh> Ground(float width, float length, float tile) {
  const float hw = width / 2, hl = length / 2;
  auto mesh = std::make_shared<Mesh>("ground");
  mesh->SetVertices({{-hw, 0, -hl}, {-hw, 0, hl}, {hw, 0, hl}, {hw, 0, -hl}});
  mesh->SetUV({{0, 0}, {0, length / tile}, {width / tile, length / tile}, {width / tile, 0}});
  mesh->SetNormals({4, Vector3{0, 1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

}  // namespace demo
