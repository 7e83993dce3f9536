/*
 * Flattens an instanced batch into one vertex and index buffer by writing a placed copy of the
 * mesh for each instance, and keeps the result until the batch changes. Get hashes the batch and
 * returns the stored buffers while hash and mesh still agree; otherwise it rebuilds them through
 * Place and uploads them. Entries own their GPU buffers, so Clear and Collect free those before
 * dropping an entry.
 */
#include "engine/gl/merged_batches.h"

#include <cmath>
#include <cstring>

namespace engine::gl {

namespace {

// FNV-1a over the mesh's identity and version and every instance's matrix and colour.
uint64_t HashOf(const Batch& batch) {
  uint64_t h = 14695981039346656037ull;
  const auto mix = [&h](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  const Mesh* mesh = batch.mesh.get();
  const uint64_t version = mesh->version();
  // Only the pointer and version stand for the mesh, so an edit to its vertices shows here only
  // through version().
  mix(&mesh, sizeof mesh);
  mix(&version, sizeof version);
  for (const Instance& inst : batch.instances) {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) {
        const float v = inst.model(r, c);
        mix(&v, sizeof v);
      }
    mix(&inst.color, sizeof inst.color);
  }
  return h;
}

// One instance's copy of the mesh's vertices, placed as the mesh program's vertex stage would
// place them: position by the model matrix, normal by R * S^-1 (renormalised), colour times the
// instance colour.
void Place(const Instance& inst, const std::vector<float>& in, std::vector<float>& out) {
  const Matrix4x4& m = inst.model;
  float s2[3];
  for (int c = 0; c < 3; ++c) {
    const float l = m(0, c) * m(0, c) + m(1, c) * m(1, c) + m(2, c) * m(2, c);
    s2[c] = std::max(l, 1e-12f);
  }
  // Appends to what earlier instances wrote; `in` must be another vector, since the resize may
  // move the storage of `out`.
  const size_t first = out.size();
  out.resize(first + in.size());
  for (size_t i = 0; i < in.size(); i += kVertexFloats) {
    const float* v = &in[i];
    float* o = &out[first + i];
    for (int r = 0; r < 3; ++r) {
      o[r] = m(r, 0) * v[0] + m(r, 1) * v[1] + m(r, 2) * v[2] + m(r, 3);
      o[3 + r] = m(r, 0) * v[3] / s2[0] + m(r, 1) * v[4] / s2[1] + m(r, 2) * v[5] / s2[2];
    }
    const float length = std::sqrt(o[3] * o[3] + o[4] * o[4] + o[5] * o[5]);
    if (length > 0)
      for (int k = 3; k < 6; ++k) o[k] /= length;
    o[6] = v[6];
    o[7] = v[7];
    o[8] = v[8] * inst.color.r;
    o[9] = v[9] * inst.color.g;
    o[10] = v[10] * inst.color.b;
    o[11] = v[11] * inst.color.a;
  }
}

}  // namespace

void MergedBatches::Clear() {
  for (auto& [key, e] : entries_) FreeGpuMesh(e.gpu);
  entries_.clear();
}

const GpuMesh* MergedBatches::Get(const Batch& batch, int slot, GLuint instanceBuffer, long frame) {
  const Mesh& mesh = *batch.mesh;
  // A 24-vertex mesh merges up to 2730 instances (65520 vertices); one more gives 65544 and null.
  if (mesh.vertices().size() * batch.instances.size() > kMaxVertices) return nullptr;
  Entry& e = entries_[{&mesh, slot}];
  e.lastUsed = frame;
  const uint64_t hash = HashOf(batch);
  // The key is a raw address that a new mesh may reuse after the old one dies; the weak pointer
  // tells the two apart.
  if (e.gpu.vao && hash == e.hash && !e.mesh.expired() && e.mesh.lock() == batch.mesh)
    return &e.gpu;
  e.mesh = batch.mesh;
  e.hash = hash;
  MeshVertexData(mesh, meshData_, meshIndices_);
  merged_.clear();
  mergedIndices_.clear();
  for (const Instance& inst : batch.instances) {
    // Vertices written so far: the third copy of a 24-vertex mesh shifts its indices by 48.
    const auto base = uint32_t(merged_.size() / kVertexFloats);
    Place(inst, meshData_, merged_);
    for (uint32_t i : meshIndices_) mergedIndices_.push_back(base + i);
  }
  UploadGpuMesh(e.gpu, merged_, mergedIndices_, instanceBuffer, GL_DYNAMIC_DRAW);
  return &e.gpu;
}

void MergedBatches::Collect(long frame, long maxIdleFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With a limit of 120, an entry last used in frame 10 survives frame 130 and goes in 131.
    if (it->second.mesh.expired() || frame - it->second.lastUsed > maxIdleFrames) {
      FreeGpuMesh(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
