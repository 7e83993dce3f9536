#pragma once
// Mesh: triangles with per-vertex positions, normals, texture coordinates and optional colours,
// plus blend shapes (per-vertex offsets mixed in by weight). Every change bumps version(), which
// the GL renderer compares to refresh its GPU copy lazily.
//
// Triangles are wound clockwise as seen from the front (the side their normal points to).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
  Mesh(const Mesh&) = default;
  Mesh& operator=(const Mesh&) = default;

  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Color>& colors() const { return colors_; }
  int vertexCount() const { return int(vertices_.size()); }

  // Setting the vertices recalculates the bounds. Arrays of the wrong length (other than empty)
  // and triangle lists that are not whole triangles or point past the vertices are refused with
  // an error in the log, leaving the mesh as it was.
  void SetVertices(std::vector<Vector3> vertices);
  void SetTriangles(std::vector<int> triangles);
  void SetUV(std::vector<Vector2> uv);
  void SetNormals(std::vector<Vector3> normals);
  void SetColors(std::vector<Color> colors);

  // Empties every array and the blend shapes.
  void Clear();
  // Smooth normals: each vertex gets the normalised sum of its triangles' face normals (area
  // weighted). Vertices no triangle uses get (0, 0, 0).
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  // --- Blend shapes ---------------------------------------------------------------------------
  // Adds a frame to the shape `shapeName` (a new shape when the name is new). Frames of a shape
  // have rising weights (0 < weight <= 100 typically); the deltas hold one entry per vertex
  // (deltaNormals may be empty).
  bool AddBlendShapeFrame(std::string_view shapeName, float frameWeight,
                          std::vector<Vector3> deltaVertices,
                          std::vector<Vector3> deltaNormals = {});
  int blendShapeCount() const { return int(shapes_.size()); }
  // -1 when there is no shape of that name.
  int GetBlendShapeIndex(std::string_view shapeName) const;
  std::string GetBlendShapeName(int index) const;
  int GetBlendShapeFrameCount(int index) const;
  void ClearBlendShapes();

  // The vertices and normals with the shapes mixed in at `weights` (one per shape, the same
  // 0-100 scale as the frames; missing entries count as 0). Between frames the deltas are
  // interpolated; below the first frame they scale from zero; above the last they extrapolate.
  void ApplyBlendShapes(const std::vector<float>& weights, std::vector<Vector3>& outVertices,
                        std::vector<Vector3>& outNormals) const;

  uint64_t version() const { return version_; }
  // For code that changed the mesh through a copy it then set back: forces a GPU refresh.
  void MarkModified() { ++version_; }

 private:
  struct Frame {
    float weight;
    std::vector<Vector3> dv, dn;
  };
  struct Shape {
    std::string name;
    std::vector<Frame> frames;
  };

  bool CheckLength(size_t n, const char* what) const;

  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector2> uv_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  std::vector<Shape> shapes_;
  Bounds bounds_;
  uint64_t version_ = 1;
};

}  // namespace engine
