// The set operations and the placement helpers of Msh.

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/math/msh.h"

namespace crowdpull {
namespace {

// Works for positions and UVs alike; expanding both by the same ts keeps them parallel. Each index
// must lie within values.
template <class T>
std::vector<T> Unshare(const std::vector<T>& values, const std::vector<int>& ts) {
  std::vector<T> out;
  out.reserve(ts.size());
  for (int i : ts) out.push_back(values[static_cast<size_t>(i)]);
  return out;
}

// In an unshared mesh, corner i is vertex i, so the triangle list is simply 0 to n - 1.
std::vector<int> Sequence(size_t n) {
  std::vector<int> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<int>(i);
  return out;
}

// Face normals of an unshared triangle list (vertex 3k, 3k + 1, 3k + 2 form triangle k), each
// copied to its three corners. The same as recomputing from the triangles, in one pass, and
// exact for triangles too small for a tolerance-based normalise.
std::vector<Vector3> FlatNormals(const std::vector<Vector3>& vs) {
  std::vector<Vector3> ns(vs.size());
  for (size_t i = 0; i + 2 < vs.size(); i += 3) {
    // The winding decides the direction: (0, 0, 0), (0, 0, 1), (1, 0, 0) gives a normal of (0, 1,
    // 0).
    const Vector3 face = Vector3::Cross(vs[i + 1] - vs[i], vs[i + 2] - vs[i]);
    const float len = face.magnitude();
    // A triangle without area, such as half of a quad collapsed at the axis, gets a zero normal
    // instead of a division by zero.
    const Vector3 n = len > 0.0f ? face / len : Vector3::zero();
    ns[i] = ns[i + 1] = ns[i + 2] = n;
  }
  return ns;
}

}  // namespace

// Common end of the flat-shaded builders. Expects three vertices per triangle and a uv that is
// either empty or parallel to vs.
void Msh::SetUnshared(Mesh& mesh, std::vector<Vector3> vs, std::vector<Vector2> uv) {
  std::vector<Vector3> ns = FlatNormals(vs);
  // Both the normals and the count must be taken before vs is moved into the mesh.
  const size_t n = vs.size();
  mesh.Clear();
  mesh.SetVertices(std::move(vs));
  mesh.SetTriangles(Sequence(n));
  if (!uv.empty()) mesh.SetUV(std::move(uv));
  mesh.SetNormals(std::move(ns));
}

void Msh::VsTs(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts) {
  // Clearing first keeps data of a previous build from being combined with the new vertices.
  mesh.Clear();
  mesh.SetVertices(std::move(vs));
  mesh.SetTriangles(std::move(ts));
}

// Corners that share an index also share a normal, so the surface looks smooth where triangles use
// common vertices.
void Msh::VsTsRn(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts) {
  VsTs(mesh, std::move(vs), std::move(ts));
  mesh.RecalculateNormals();
}

// The flat counterpart of VsTsRn: corners are split first, which keeps the edges between faces
// hard.
void Msh::VsTsRn2(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts) {
  SetUnshared(mesh, Unshare(vs, ts), {});
}

void Msh::VsTsUv(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts,
                 std::vector<Vector2> uv) {
  VsTs(mesh, std::move(vs), std::move(ts));
  mesh.SetUV(std::move(uv));
}

void Msh::VsTsUvRn(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts,
                   std::vector<Vector2> uv) {
  VsTsUv(mesh, std::move(vs), std::move(ts), std::move(uv));
  mesh.RecalculateNormals();
}

void Msh::VsTsUvRn2(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                    const std::vector<Vector2>& uv) {
  SetUnshared(mesh, Unshare(vs, ts), Unshare(uv, ts));
}

void Msh::VsTsNs(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts,
                 std::vector<Vector3> ns) {
  VsTs(mesh, std::move(vs), std::move(ts));
  mesh.SetNormals(std::move(ns));
}

// Nothing is derived here, so ns and uv must be parallel to vs.
void Msh::VsTsNsUv(Mesh& mesh, std::vector<Vector3> vs, std::vector<int> ts,
                   std::vector<Vector3> ns, std::vector<Vector2> uv) {
  VsTsUv(mesh, std::move(vs), std::move(ts), std::move(uv));
  mesh.SetNormals(std::move(ns));
}

void Msh::Init(std::shared_ptr<Mesh>& mesh, SceneObject* go) {
  // Creation and hookup happen once per mesh pointer; later calls return here, and the errors
  // below are not logged again.
  if (mesh) return;
  // Made before go is checked, so the caller can dereference the mesh even when there is nothing
  // to show it on.
  mesh = std::make_shared<Mesh>();
  if (!go) {
    Debug::LogError("Msh::Init: no scene object to show the mesh on");
    return;
  }
  if (auto* filter = go->GetComponent<MeshFilter>()) {
    filter->SetSharedMesh(mesh);
  } else {
    Debug::LogError("Msh::Init: '" + go->name() + "' has no MeshFilter; the mesh is not shown");
  }
  if (auto* renderer = go->GetComponent<MeshRenderer>()) {
    // A material already assigned is kept; the default fills only an empty place.
    if (!renderer->sharedMaterial())
      renderer->SetSharedMaterial(std::make_shared<Material>("Standard"));
  } else {
    Debug::LogError("Msh::Init: '" + go->name() + "' has no MeshRenderer; the mesh is not shown");
  }
}

// Transforms the stored data in place, so a second call without a rebuild would apply tf twice.
void Msh::UpdTf(Mesh& mesh, const Tf& tf) {
  const Quaternion q = tf.q();
  std::vector<Vector3> vs = mesh.vertices();
  std::vector<Vector3> ns = mesh.normals();
  // Scale, then rotation, then move: (1, 0, 0) with scale 2, no rotation and an offset of (0, 3,
  // 0) ends at (2, 3, 0).
  for (Vector3& v : vs) v = q * Vector3::Scale(v, tf.s) + tf.t;
  for (Vector3& n : ns) {
    const Vector3 turned = q * n;
    const float len = turned.magnitude();
    // Also brings normals that arrive with another length, such as those of Torus, to unit length,
    // while near-zero ones become zero.
    n = len > 0.00001f ? turned / len : Vector3::zero();
  }
  mesh.SetVertices(std::move(vs));
  mesh.SetNormals(std::move(ns));
}

}  // namespace crowdpull
