#pragma once
// GlRenderer: draws a world with OpenGL 3.3 core, as the last step of its frame (after the OnGUI
// pass, so the overlay is filled): the main camera's view of every enabled renderer, lit by the
// main directional light with ambient light and fog, in front of the sky (when the render
// settings ask for one), render queues in order, identical meshes
// instanced; blob shadows under small shadow casters; trails; debug lines; then the overlay
// layers. Needs a current GL context: call Init() once it exists.

#include "engine/gl/gl_api.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/gl/batching.h"
#include "engine/gl/frames_in_flight.h"
#include "engine/gl/gl_program.h"
#include "engine/gl/gpu_cache.h"
#include "engine/gl/merged_batches.h"

namespace engine {
class Camera;
class DrawList2D;
}  // namespace engine

namespace engine::gl {

class GlRenderer final : public EngineSystem {
 public:
  struct Options {
    bool instancing = true;   // false: one draw call per object
    bool blobShadows = true;  // soft discs on the ground under small shadow casters
    // Batches of several instances drawn as one mesh placed on the CPU (see MergedBatches): on
    // in the browser, whose software drivers draw instances one by one.
#if defined(__EMSCRIPTEN__)
    bool mergeInstances = true;
#else
    bool mergeInstances = false;
#endif
    bool finishEachFrame = false;  // glFinish after drawing (for timing)
    // false: the world's frames draw nothing until this is set again (a tool that keeps only
    // some pictures of a long run turns it on for the frames it saves).
    bool drawFrames = true;
  };
  struct Stats {
    int drawCalls = 0;
    int instances = 0;
    int batches = 0;
    long triangles = 0;
  };

  GlRenderer();
  ~GlRenderer() override;

  // Builds the programs and buffers; false (with the reason in the log) when the context cannot
  // run them. Until it succeeds the renderer draws nothing.
  bool Init();
  bool ready() const { return ready_; }
  // Frees every GL object; call while the context is still current.
  void Shutdown();

  Options options;
  const Stats& stats() const { return stats_; }
  // Expires when this renderer is destroyed (with its world), for holders of plain pointers.
  std::weak_ptr<const int> lifetime() const { return lifetime_; }

  void PostGui(World& world) override {
    if (options.drawFrames) Draw(world);
  }
  // Draws the world's frame into the current framebuffer now.
  void Draw(World& world);

 private:
  void SetupFrame(int width, int height, const Camera* camera);
  void DrawMeshes(const BatchList& list, const Matrix4x4& viewProj, const Vector3& cameraPos,
                  const Vector3& cameraForward, bool transparentPass);
  // DrawMeshes' steps: the camera, light and fog; a batch's draw state; one batch's draws.
  void SetMeshFrameUniforms(const Matrix4x4& viewProj, const Vector3& cameraPos,
                            const Vector3& cameraForward);
  void SetMeshFrameUniforms(Program& mesh, const Matrix4x4& viewProj, const Vector3& cameraPos,
                            const Vector3& cameraForward);
  void ApplyDrawState(const DrawState& s);
  // The alpha-test program, built and given the pass's frame uniforms when first needed.
  Program& CutoutProgram();
  void DrawBatch(const GpuMesh& gpu, size_t first, size_t count);
  // A merged batch of `count` instances: one draw with the identity instance.
  void DrawMerged(const GpuMesh& gpu, size_t count);
  void DrawSky(const Matrix4x4& viewProj);
  void DrawBlobShadows(const BatchList& list, const Matrix4x4& viewProj);
  void DrawTrails(World& world, const Matrix4x4& viewProj, const Vector3& cameraPos);
  void DrawDebugLines(World& world, const Matrix4x4& viewProj);
  void DrawOverlay(World& world, int width, int height);
  void DrawDrawList(const DrawList2D& list, int width, int height);
  void ApplyBlend(int src, int dst, bool zWrite);

  void UseWorldProgram(const Matrix4x4& viewProj, int mode);
  void UploadWorldVertices(const std::vector<float>& data);

  bool ready_ = false;
  long frame_ = 0;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  Stats stats_;
  // Meshes without and with the alpha test (see kAlphaTest).
  Program mesh_, meshCutout_, world_, overlay_, sky_;
  bool cutoutFailed_ = false;
  long meshPass_ = 0, cutoutPass_ = -1;  // DrawMeshes' passes; the one the cutout was set for
  Matrix4x4 passViewProj_;
  Vector3 passCameraPos_, passCameraForward_;
  MeshCache meshes_;
  MergedBatches merged_;
  std::unordered_map<const Mesh*, int> mergedSlots_;  // this frame's merged batches per mesh
  size_t identityInstance_ = 0;  // in the frame's instance buffer: identity model, white
  TextureCache textures_;
  FramesInFlight inFlight_;
  GLuint instanceBuffer_ = 0;
  GLuint worldVao_ = 0, worldVbo_ = 0;
  GLuint skyVao_ = 0;  // no attributes: the sky's triangle comes from the vertex ids
  GLuint overlayVao_ = 0, overlayVbo_ = 0, overlayEbo_ = 0;
  std::vector<float> instanceData_;
  std::vector<float> scratch_;
};

}  // namespace engine::gl
