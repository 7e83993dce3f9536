#pragma once
// Msh: procedural meshes. Each builder computes plain arrays (positions, triangle indices,
// texture coordinates, normals) and writes them into an engine mesh through one of the "set"
// operations, which clear the mesh first. Triangles are wound clockwise seen from outside.
//
// Builders given too few sides, segments or rings to make a surface (see each one) leave the
// mesh empty and return false.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "game/common.h"
#include "game/math/tf.h"

namespace crowdpull {

class Msh {
 public:
  // Column and row offsets of the six indices of a quad's two triangles: corner (c, r) with
  // index f(c, r) gives f(c, r), f(c, r + 1), f(c + 1, r), f(c + 1, r), f(c, r + 1),
  // f(c + 1, r + 1).
  static constexpr std::array<int, 6> UvUArr{0, 0, 1, 1, 0, 1};
  static constexpr std::array<int, 6> UvVArr{0, 1, 0, 0, 1, 1};

  // Smallest counts that make a surface.
  static constexpr int kMinSides = 3;
  static constexpr int kMinRings = 2;
  // Icosphere subdivisions above this are refused (the mesh would pass two million vertices).
  static constexpr int kMaxIcoSubdivisions = 9;

  // --- Set operations -------------------------------------------------------------------------
  static void VsTs(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts);
  static void VsTsRn(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts);
  // Unshared first: every triangle owns its vertices, so the normals are per face.
  static void VsTsRn2(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts);
  static void VsTsUv(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts,
                     std::vector<Vector2> uv);
  static void VsTsUvRn(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts,
                       std::vector<Vector2> uv);
  static void VsTsUvRn2(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                        const std::vector<Vector2>& uv);
  static void VsTsNs(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts,
                     std::vector<Vector3> ns);
  static void VsTsNsUv(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts,
                       std::vector<Vector3> ns, std::vector<Vector2> uv);

  // --- Placement ------------------------------------------------------------------------------
  // Prepares `go` to show the mesh: when `mesh` is empty, a new mesh goes into it and into the
  // object's MeshFilter, and a MeshRenderer without material gets a "Standard" one. A filled
  // reference is left alone. Missing components are reported in the log, never added.
  static void Init(std::shared_ptr<Mesh>& mesh, SceneObject* go);
  // Scales, rotates and moves the vertices by the record; rotates and normalises the normals.
  static void UpdTf(Mesh& mesh, const Tf& tf);

  // --- Builders -------------------------------------------------------------------------------
  // 24 vertices, four per face, texture laid out as a 4 x 3 cross.
  static void Box(Mesh& mesh, const Vector3& size);
  // n sides (n >= 3) from the bottom ring (radius1, y = -depth / 2) to the top ring (radius2).
  static bool Cone(Mesh& mesh, int n, float radius1, float radius2, float depth,
                   bool isVertexNormal);
  // segments >= 3 around, rings >= 2 from bottom to top.
  static bool UvSphere(Mesh& mesh, int segments, int rings, float radius, bool isVertexNormal);
  // 12 vertices and 20 triangles, each subdivision after the first splitting every triangle in
  // four; subdivisions up to kMaxIcoSubdivisions.
  static bool IcoSphere(Mesh& mesh, int subdivisions, float radius);
  // majorSegments >= 3 around the ring, minorSegments >= 3 around the tube.
  static bool Torus(Mesh& mesh, int majorSegments, int minorSegments, float majorRadius,
                    float minorRadius, bool isVertexNormal);
  // Surface of revolution of a profile (x distance from the axis, y height) in n >= 3 steps;
  // isFill closes it onto the axis at both ends, isDisUv spaces v by profile length.
  static bool RotModel(Mesh& mesh, bool isFill, bool isDisUv, int n,
                       std::span<const Vector2> points, const Tf& tf);
  // Box-section strip of size.x by size.y along a path of at least two points (else nothing).
  // dPos is accepted for compatibility and not used.
  static bool Road(Mesh& mesh, bool isLoop, std::span<const Vector3> points, const Vector3& dPos,
                   const Vector2& size);
  // Extruded arc of n >= 1 steps centred on staAng with opening ang: a pie slice (sector) or,
  // with isSegment, the piece cut off by the chord.
  static bool SectorSegment(Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n,
                            bool isSegment);

 private:
  // Writes an unshared triangle list (triangle k is vertices 3k .. 3k + 2) with flat normals;
  // the same result as VsTsUvRn with the indices 0, 1, 2 ...
  static void SetUnshared(Mesh& mesh, std::vector<Vector3> vs, std::vector<Vector2> uv);
  // Midpoint vertices by edge, keyed by (smaller index, larger index). Every vertex of an
  // icosphere has at most six neighbours, so each smaller index keeps a short list instead of a
  // hashed dictionary.
  struct MidPntDic {
    static constexpr int kSlots = 6;
    std::vector<int> other;  // kSlots per vertex: the larger index, -1 when free
    std::vector<int> mid;    // the midpoint vertex made for that edge
    void Reset(size_t vertices);
  };
  // The vertex halfway between p1 and p2 on the sphere, made once per edge.
  static int GetMidPntIdx(int p1, int p2, std::vector<Vector3>& vs, MidPntDic& dic, float r);
};

}  // namespace crowdpull
