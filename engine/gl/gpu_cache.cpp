/*
 * Turns meshes and textures into GL objects on request and keeps them in maps keyed by the data
 * object's address. Get compares version numbers, uploads when they differ, stamps the entry with
 * the frame and hands back the GL copy; Collect and Clear do the deleting and need the context
 * current. Mesh data passes from MeshVertexData, which interleaves it, to UploadGpuMesh, which
 * records the layout in a vertex array. Attributes 0 to 3 are per vertex, 4 to 7 per instance.
 */
#include "engine/gl/gpu_cache.h"

#include <vector>

namespace engine::gl {

void PointInstanceAttributes(GLuint buffer, size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const GLsizei stride = GLsizei(kInstanceFloats * sizeof(float));
  // With first = 3 the base is 3 * 64 = 192 bytes, and i = 2, the matrix's third row, is read from
  // 192 + 32 = 224.
  const size_t base = first * kInstanceFloats * sizeof(float);
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(4 + i);
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
    glVertexAttribDivisor(4 + i, 1);
  }
}

void MeshCache::Clear() {
  for (auto& [ptr, e] : entries_) Free(e);
  entries_.clear();
}

void MeshCache::Free(Entry& e) { FreeGpuMesh(e.gpu); }

void MeshVertexData(const Mesh& mesh, std::vector<float>& data, std::vector<uint32_t>& indices) {
  const auto& v = mesh.vertices();
  const auto& tris = mesh.triangles();
  std::vector<Vector3> computedNormals;
  const std::vector<Vector3>* normals = &mesh.normals();
  if (normals->size() != v.size()) {
    // No normals given: derive smooth ones so lit drawing still shades.
    Mesh copy = mesh;
    copy.RecalculateNormals();
    computedNormals = copy.normals();
    normals = &computedNormals;
  }
  const bool hasUv = mesh.uv().size() == v.size();
  const bool hasColors = mesh.colors().size() == v.size();
  data.resize(v.size() * kVertexFloats);
  for (size_t i = 0; i < v.size(); ++i) {
    float* d = &data[i * kVertexFloats];
    const Vector3& n = (*normals)[i];
    const Vector2 uv = hasUv ? mesh.uv()[i] : Vector2{0, 0};
    const Color c = hasColors ? mesh.colors()[i] : Color::white();
    const float values[kVertexFloats] = {v[i].x, v[i].y, v[i].z, n.x, n.y, n.z,
                                         uv.x,   uv.y,   c.r,    c.g, c.b, c.a};
    std::copy(values, values + kVertexFloats, d);
  }
  indices.clear();
  indices.reserve(tris.size());
  // A bad index becomes 0 rather than being dropped, which keeps the triples aligned: with 3
  // vertices, (0, 1, 5) turns into (0, 1, 0), a triangle with no area.
  for (int t : tris) {
    // The mesh checks indices when they are set; vertices may have shrunk since.
    indices.push_back(t >= 0 && size_t(t) < v.size() ? uint32_t(t) : 0u);
  }
}

void UploadGpuMesh(GpuMesh& gpu, const std::vector<float>& data,
                   const std::vector<uint32_t>& indices, GLuint instanceBuffer, GLenum usage) {
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), usage);
  const GLsizei stride = kVertexFloats * sizeof(float);
  // The sizes add up to kVertexFloats, and the running offsets are 0, 3, 6 and 8 floats, matching
  // the order MeshVertexData writes.
  const GLint sizes[4] = {3, 3, 2, 4};
  size_t offset = 0;
  for (GLuint a = 0; a < 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += size_t(sizes[a]);
  }
  // Must come while the vertex array is bound, as it stores this binding; unbinding the array
  // below keeps later element buffer binds out of it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
               indices.data(), usage);
  PointInstanceAttributes(instanceBuffer, 0);
  glBindVertexArray(0);
  gpu.indexCount = GLsizei(indices.size());
}

void FreeGpuMesh(GpuMesh& gpu) {
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
  if (gpu.ebo) glDeleteBuffers(1, &gpu.ebo);
  gpu = {};
}

void MeshCache::Upload(const Mesh& mesh, Entry& e, GLuint instanceBuffer) {
  std::vector<float> data;
  std::vector<uint32_t> indices;
  MeshVertexData(mesh, data, indices);
  UploadGpuMesh(e.gpu, data, indices, instanceBuffer, GL_STATIC_DRAW);
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh, GLuint instanceBuffer,
                              long frame) {
  if (!mesh || mesh->triangles().empty() || mesh->vertices().empty()) return nullptr;
  Entry& e = entries_[mesh.get()];
  // A default weak pointer counts as expired, so new entries pass here too. Version 0 differs from
  // any nonzero mesh version and so triggers the upload, which refills the GL objects a freed mesh
  // left in the entry.
  if (e.mesh.expired()) {
    // A new mesh, or a new one at the address of a freed one.
    e.mesh = mesh;
    e.version = 0;
  }
  if (e.version != mesh->version()) {
    Upload(*mesh, e, instanceBuffer);
    e.version = mesh->version();
  }
  e.lastUsed = frame;
  return &e.gpu;
}

void MeshCache::Collect(long frame, long maxIdleFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired() || frame - it->second.lastUsed > maxIdleFrames) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Clear() {
  for (auto& [ptr, e] : entries_)
    if (e.id) glDeleteTextures(1, &e.id);
  entries_.clear();
}

// Leaves the texture bound to the active unit, which ApplyDrawState relies on when it ignores the
// returned id. A null texture gives 0 and leaves the binding as it was.
GLuint TextureCache::Get(const std::shared_ptr<const Texture2D>& texture, long frame) {
  if (!texture) return 0;
  Entry& e = entries_[texture.get()];
  if (e.texture.expired()) {
    e.texture = texture;
    e.version = 0;
    e.sampler = ~0ull;
  }
  if (!e.id) glGenTextures(1, &e.id);
  glBindTexture(GL_TEXTURE_2D, e.id);
  const bool bilinear = texture->filterMode == FilterMode::Bilinear;
  if (e.version != texture->version()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels32().data());
    // Bilinear textures are minified from the smaller levels, so these must be rebuilt with each
    // upload or distant surfaces would keep the old picture.
    glGenerateMipmap(GL_TEXTURE_2D);
    e.version = texture->version();
  }
  // Filter and wrap settings are tracked apart from the pixels, so changing them alone costs no
  // new upload.
  if (e.sampler != texture->samplerKey()) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    bilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, bilinear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    e.sampler = texture->samplerKey();
  }
  e.lastUsed = frame;
  return e.id;
}

void TextureCache::Collect(long frame, long maxIdleFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired() || frame - it->second.lastUsed > maxIdleFrames) {
      // Erasing an entry does not free its GL texture, so the name is deleted first, while it is
      // still known.
      if (it->second.id) glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
