#pragma once
// GPU copies of meshes and textures, made on first use and refreshed when the data object's
// version changes. Entries hold weak pointers: Collect() frees the GL objects of data objects
// that are gone (and of entries unused for a while).

#include "engine/gl/gl_api.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
};

// The caches never call GL from their destructors (the context may already be gone): Clear()
// frees their GL objects while it is current.
class MeshCache {
 public:
  void Clear();
  // The GPU copy of `mesh`, or null when the mesh has nothing to draw.
  const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh, GLuint instanceBuffer, long frame);
  // Frees entries whose mesh is gone or that were not drawn for `maxIdleFrames`.
  void Collect(long frame, long maxIdleFrames = 600);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    uint64_t version = 0;
    long lastUsed = 0;
    GpuMesh gpu;
  };
  static void Upload(const Mesh& mesh, Entry& e, GLuint instanceBuffer);
  static void Free(Entry& e);
  std::unordered_map<const Mesh*, Entry> entries_;
};

class TextureCache {
 public:
  void Clear();
  GLuint Get(const std::shared_ptr<const Texture2D>& texture, long frame);
  void Collect(long frame, long maxIdleFrames = 600);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Texture2D> texture;
    uint64_t version = 0, sampler = ~0ull;
    long lastUsed = 0;
    GLuint id = 0;
  };
  std::unordered_map<const Texture2D*, Entry> entries_;
};

// A mesh's vertices as the programs read them (kVertexFloats each: position, normal, uv, colour;
// smooth normals derived when it has none) and its triangles' indices.
constexpr size_t kVertexFloats = 12;
void MeshVertexData(const Mesh& mesh, std::vector<float>& data, std::vector<uint32_t>& indices);
// Fills `gpu` (made on first use) with such vertices and indices; FreeGpuMesh frees it.
void UploadGpuMesh(GpuMesh& gpu, const std::vector<float>& data,
                   const std::vector<uint32_t>& indices, GLuint instanceBuffer, GLenum usage);
void FreeGpuMesh(GpuMesh& gpu);

// Binds the per-instance attributes (the model matrix's top three rows and the colour, 16
// floats per instance) of the bound VAO to `buffer`, starting at instance `first`.
void PointInstanceAttributes(GLuint buffer, size_t first);
constexpr size_t kInstanceFloats = 16;

}  // namespace engine::gl
