#pragma once
// Batches of many instances drawn as one mesh whose vertices are placed on the CPU. A software
// WebGL driver draws an instanced call instance by instance, each at about the cost of a call of
// its own: a crowd of small boxes then costs far more than its few thousand triangles. A merged
// batch whose instances have not changed since the frame before keeps its buffers, so what
// stands still (the track, the islands) is placed and uploaded once.

#include "engine/gl/gl_api.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/gl/batching.h"
#include "engine/gl/gpu_cache.h"

namespace engine::gl {

class MergedBatches {
 public:
  // Batches of more vertices than this draw as instances.
  static constexpr size_t kMaxVertices = 1 << 16;

  void Clear();
  // The merged mesh of `batch`, drawn with the identity model and a white instance colour, or
  // null when the batch is too big. `slot` tells apart the batches of one mesh in a frame.
  const GpuMesh* Get(const Batch& batch, int slot, GLuint instanceBuffer, long frame);
  void Collect(long frame, long maxIdleFrames = 120);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    uint64_t hash = 0;
    long lastUsed = 0;
    GpuMesh gpu;
  };
  std::map<std::pair<const Mesh*, int>, Entry> entries_;
  std::vector<float> meshData_, merged_;
  std::vector<uint32_t> meshIndices_, mergedIndices_;
};

}  // namespace engine::gl
