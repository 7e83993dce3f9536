/*
 * Renders one world per Draw call with programs, vertex arrays and buffers that Init creates once
 * and Shutdown deletes. Draw flattens the batch list into a single instance buffer, and the mesh
 * steps find their instances there by index, so the upload and the walk over the batches must keep
 * the same order. The list is walked twice, opaque then transparent, with the sky and blob shadows
 * in between and trails and debug lines after. GL state carries over from step to step: DrawSky
 * and DrawMeshes leave culling and depth writes on and blending off for what follows.
 */
#include "engine/gl/gl_renderer.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gl/shader_sources.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace engine::gl {

namespace {

GLenum BlendFactor(int mode) {
  switch (BlendMode(mode)) {
    case BlendMode::Zero:
      return GL_ZERO;
    case BlendMode::One:
      return GL_ONE;
    case BlendMode::DstColor:
      return GL_DST_COLOR;
    case BlendMode::SrcColor:
      return GL_SRC_COLOR;
    case BlendMode::OneMinusDstColor:
      return GL_ONE_MINUS_DST_COLOR;
    case BlendMode::SrcAlpha:
      return GL_SRC_ALPHA;
    case BlendMode::OneMinusSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case BlendMode::DstAlpha:
      return GL_DST_ALPHA;
    case BlendMode::OneMinusDstAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
    case BlendMode::SrcAlphaSaturate:
      return GL_SRC_ALPHA_SATURATE;
    case BlendMode::OneMinusSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;  // an unknown number draws as if not blended
}

}  // namespace

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;  // GL objects are freed by Shutdown (needs the context)

// A call after a successful one returns at once. ready_ is set last, so Draw does nothing until
// the version check, the programs and the buffers have all gone through.
bool GlRenderer::Init() {
  if (ready_) return true;
  if (const ContextVersion version = CurrentContextVersion(); !version.supported()) {
    Debug::LogError(std::string("GL: OpenGL 3.3 or OpenGL ES 3.0 is needed, the context offers ") +
                    (version.es ? "OpenGL ES " : "OpenGL ") + std::to_string(version.major) + "." +
                    std::to_string(version.minor));
    return false;
  }
  if (!mesh_.Build("mesh", sources::kMeshVertex, sources::kMeshFragment) ||

      !world_.Build("world", sources::kWorldVertex, sources::kWorldFragment) ||
      !overlay_.Build("overlay", sources::kOverlayVertex, sources::kOverlayFragment) ||
      !sky_.Build("sky", sources::kSkyVertex, sources::kSkyFragment)) {
    return false;
  }
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kInstanceFloats * sizeof(float)), nullptr,
               GL_STREAM_DRAW);

  glGenVertexArrays(1, &worldVao_);
  glGenBuffers(1, &worldVbo_);
  glBindVertexArray(worldVao_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so worldVbo_ must be
  // bound before the three pointers below.
  glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
  // Nine floats per vertex: position (3), uv (2) and colour (4), at byte offsets 0, 12 and 20 of
  // 36. DrawTrails divides its float count by the same 9 to get vertices.
  const GLsizei worldStride = 9 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, worldStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, worldStride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, worldStride,
                        reinterpret_cast<const void*>(5 * sizeof(float)));

  // The core profile does not draw without a vertex array bound, so the sky gets an empty one
  // although it reads no attributes.
  glGenVertexArrays(1, &skyVao_);
  glGenVertexArrays(1, &overlayVao_);
  glGenBuffers(1, &overlayVbo_);
  glGenBuffers(1, &overlayEbo_);
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  // The element buffer binding is part of the vertex array's state, so it is made while
  // overlayVao_ is bound and comes back with it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayEbo_);
  const GLsizei overlayStride = sizeof(Vector2) * 2 + sizeof(Color32);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, overlayStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, overlayStride,
                        reinterpret_cast<const void*>(sizeof(Vector2)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, overlayStride,
                        reinterpret_cast<const void*>(2 * sizeof(Vector2)));
  glBindVertexArray(0);
  ready_ = true;
  return true;
}

// The mesh and texture caches free nothing in their destructors, so their GL objects have to go
// here. Before a successful Init, or on a second call, this does nothing; clearing ready_ at the
// end lets Init build everything anew.
void GlRenderer::Shutdown() {
  if (!ready_) return;
  inFlight_.Clear();
  meshes_.Clear();
  merged_.Clear();
  textures_.Clear();
  mesh_.Release();
  meshCutout_.Release();
  cutoutFailed_ = false;
  cutoutPass_ = -1;
  world_.Release();
  overlay_.Release();
  sky_.Release();
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &worldVao_);
  glDeleteBuffers(1, &worldVbo_);
  glDeleteVertexArrays(1, &overlayVao_);
  glDeleteBuffers(1, &overlayVbo_);
  glDeleteBuffers(1, &overlayEbo_);
  ready_ = false;
}

void GlRenderer::ApplyBlend(int src, int dst, bool zWrite) {
  if (src == 1 && dst == 0) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // The framebuffer's alpha only gathers coverage, so screenshots stay opaque.
    glBlendFuncSeparate(BlendFactor(src), BlendFactor(dst), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
}

// glClear obeys the scissor test, the depth mask and the colour mask, so all three are reset
// before it; otherwise settings left by earlier drawing could keep parts of the old picture or
// depth.
void GlRenderer::SetupFrame(int width, int height, const Camera* camera) {
  glBindVertexArray(0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT;
  Color bg = Color::black();
  if (camera) {
    bg = camera->backgroundColor;
    if (camera->clearFlags == CameraClearFlags::Depth) clear = GL_DEPTH_BUFFER_BIT;
    if (camera->clearFlags == CameraClearFlags::Nothing) clear = 0;
  }
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  if (clear) glClear(clear);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // meshes are wound clockwise seen from the front
}

// Raises frame_ before anything is fetched, so cache entries touched here are stamped with this
// frame's number. stats_ restarts from zero and therefore describes the latest drawn frame only.
void GlRenderer::Draw(World& world) {
  if (!ready_) return;
  ++frame_;
  stats_ = {};
  const int width = std::max(1, world.screenWidth()), height = std::max(1, world.screenHeight());
  World* outer = World::CurrentOrNull();
  Camera* camera = nullptr;
  // A world other than the current one gets no camera: its frame is a screen cleared to black plus
  // the overlay.
  if (outer == &world) camera = Camera::main();
  SetupFrame(width, height, camera);

  if (camera) {
    const Vector3 cameraPos = camera->transform()->position();
    const Matrix4x4 viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const Frustum frustum = Frustum::FromMatrix(viewProj);
    BatchList list = BuildBatches(world, cameraPos, options.instancing, &frustum);

    // One upload of every instance of the frame.
    instanceData_.clear();
    for (const Batch& b : list.batches) {
      for (const Instance& inst : b.instances) {
        // Model matrices are affine: the bottom row (0 0 0 1) is left out.
        const Matrix4x4& m = inst.model;
        const float values[kInstanceFloats] = {
            m(0, 0),      m(0, 1),      m(0, 2),      m(0, 3),     m(1, 0), m(1, 1),
            m(1, 2),      m(1, 3),      m(2, 0),      m(2, 1),     m(2, 2), m(2, 3),
            inst.color.r, inst.color.g, inst.color.b, inst.color.a};
        instanceData_.insert(instanceData_.end(), values, values + kInstanceFloats);
      }
    }
    // Taken before the identity is appended: after 5 real instances the vector holds 80 floats, 80
    // / 16 = 5, and index 5 is where the identity lands.
    identityInstance_ = instanceData_.size() / kInstanceFloats;
    const float identity[kInstanceFloats] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1};
    instanceData_.insert(instanceData_.end(), identity, identity + kInstanceFloats);
    // Slots are numbered anew each frame but run on across both mesh passes, so two batches of one
    // mesh do not ask for the same slot.
    mergedSlots_.clear();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 GLsizeiptr(std::max(instanceData_.size(), kInstanceFloats) * sizeof(float)),
                 instanceData_.empty() ? nullptr : instanceData_.data(), GL_STREAM_DRAW);

    const Vector3 cameraForward = camera->transform()->forward();
    DrawMeshes(list, viewProj, cameraPos, cameraForward, false);
    // After the opaque scene, on the far plane: only the pixels nothing covers are shaded.
    if (RenderSettings::Current().sky && camera->clearFlags == CameraClearFlags::Skybox)
      DrawSky(viewProj);
    if (options.blobShadows) DrawBlobShadows(list, viewProj);
    DrawMeshes(list, viewProj, cameraPos, cameraForward, true);
    DrawTrails(world, viewProj, cameraPos);
    DrawDebugLines(world, viewProj);
  }
  DrawOverlay(world, width, height);

  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // A mesh or texture idle for more than 600 frames is dropped at the next multiple of 120: one
  // last used in frame 100 stays in frame 600 (idle for 500) and goes in frame 720.
  if (frame_ % 120 == 0) {
    meshes_.Collect(frame_);
    merged_.Collect(frame_);
    textures_.Collect(frame_);
  }
  if (options.finishEachFrame) glFinish();
  inFlight_.EndFrame();
}

void GlRenderer::DrawSky(const Matrix4x4& viewProj) {
  const auto rgb = [](const Color& c) { return Vector3{c.r, c.g, c.b}; };
  const RenderSettings& rs = RenderSettings::Current();
  sky_.Use();
  sky_.Set("uInvViewProj", viewProj.inverse());
  // Cells of about 22 x 30 pixels on a 540 x 960 screen: fine enough for the far shore's outline.
  constexpr int kCellsAcross = 24, kCellsUp = 32;
  sky_.Set("uGrid", kCellsAcross, kCellsUp);
  sky_.Set("uZenith", rgb(rs.skyZenithColor));
  sky_.Set("uHorizon", rgb(rs.skyHorizonColor));
  sky_.Set("uGround", rgb(rs.skyGroundColor));
  Light* light = Light::mainDirectional();
  // With no directional light the glow is black and the direction is straight up, so the shader
  // still receives a unit vector. A light's forward is the way it shines; the negated one points
  // back towards it.
  sky_.Set("uSunGlow", light ? rgb(rs.sunGlowColor) : Vector3{});
  sky_.Set("uSunDir", light ? -light->transform()->forward().normalized() : Vector3{0, 1, 0});
  sky_.Set("uHill", rgb(rs.hillColor));
  sky_.Set("uHillHeight", rs.hillHeight);
  sky_.Set("uFloor", rs.skyFloor ? 1 : 0);
  sky_.Set("uFloorY", rs.skyFloorHeight);
  glBindVertexArray(skyVao_);
  glDepthFunc(GL_LEQUAL);  // at the far plane: where the depth is still the cleared 1
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
#if !defined(__EMSCRIPTEN__)
  // The sky lies on the far plane and has no edges of its own: one colour per pixel, kept off
  // the samples the scene covers by their depth, is the same picture at a quarter of the work.
  const GLboolean multisample = glIsEnabled(GL_MULTISAMPLE);
  if (multisample) glDisable(GL_MULTISAMPLE);
#endif
  glDrawArrays(GL_TRIANGLES, 0, kCellsAcross * kCellsUp * 6);
#if !defined(__EMSCRIPTEN__)
  if (multisample) glEnable(GL_MULTISAMPLE);
#endif
  ++stats_.drawCalls;
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Draws the batches of one pass and skips the others. Fetching a mesh may upload it and change the
// bound vertex array, but not the program, texture or blending, so neighbouring batches that share
// a state need ApplyDrawState just once.
void GlRenderer::DrawMeshes(const BatchList& list, const Matrix4x4& viewProj,
                            const Vector3& cameraPos, const Vector3& cameraForward,
                            bool transparentPass) {
  SetMeshFrameUniforms(viewProj, cameraPos, cameraForward);
  size_t first = 0;
  int lastState = -1;
  for (const Batch& b : list.batches) {
    const size_t count = b.instances.size();
    const DrawState& s = list.states[size_t(b.state)];
    const GpuMesh* gpu =
        s.transparent() == transparentPass ? meshes_.Get(b.mesh, instanceBuffer_, frame_) : nullptr;
    if (gpu) {
      if (b.state != lastState) {
        lastState = b.state;
        ApplyDrawState(s);
      }
      const GpuMesh* merged =
          options.instancing && options.mergeInstances && count > 1
              ? merged_.Get(b, mergedSlots_[b.mesh.get()]++, instanceBuffer_, frame_)
              : nullptr;
      if (merged) {
        DrawMerged(*merged, count);
      } else {
        DrawBatch(*gpu, first, count);
      }
    }
    // Skipped batches advance the index too, as their instances are in the buffer: batches of 3, 2
    // and 4 start at 0, 3 and 5 in both passes.
    first += count;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

// Starts a pass: the new number marks the alpha-test program's uniforms as out of date, and the
// saved camera values let CutoutProgram set them later. Unit 0 is left active because
// TextureCache::Get binds to whichever unit is active.
void GlRenderer::SetMeshFrameUniforms(const Matrix4x4& viewProj, const Vector3& cameraPos,
                                      const Vector3& cameraForward) {
  // The alpha-test program gets them when a pass first draws with it (CutoutProgram).
  ++meshPass_;
  passViewProj_ = viewProj;
  passCameraPos_ = cameraPos;
  passCameraForward_ = cameraForward;
  SetMeshFrameUniforms(mesh_, viewProj, cameraPos, cameraForward);
  glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::SetMeshFrameUniforms(Program& mesh, const Matrix4x4& viewProj,
                                      const Vector3& cameraPos, const Vector3& cameraForward) {
  mesh.Use();
  mesh.Set("uViewProj", viewProj);
  mesh.Set("uCameraPos", cameraPos);
  mesh.Set("uCameraForward", cameraForward);
  mesh.Set("uMainTex", 0);
  Light* light = Light::mainDirectional();
  if (light) {
    mesh.Set("uLightDir", -light->transform()->forward().normalized());
    const Color c = light->color * light->intensity;
    mesh.Set("uLightColor", Vector3{c.r, c.g, c.b});
  } else {
    mesh.Set("uLightDir", Vector3{0, 1, 0});
    mesh.Set("uLightColor", Vector3{0, 0, 0});
  }
  // A camera is drawn only for the current world: these are its settings.
  const RenderSettings& rs = RenderSettings::Current();
  const bool gradient = rs.ambientMode == AmbientMode::Gradient;
  const auto rgb = [](const Color& c) { return Vector3{c.r, c.g, c.b}; };
  const Color flat = rs.ambientLight;
  mesh.Set("uAmbientSky", rgb(gradient ? rs.ambientSkyColor : flat));
  mesh.Set("uAmbientEquator", rgb(gradient ? rs.ambientEquatorColor : flat));
  mesh.Set("uAmbientGround", rgb(gradient ? rs.ambientGroundColor : flat));
  mesh.Set("uFogMode", rs.fog ? int(rs.fogMode) : 0);
  mesh.Set("uFogParams", Vector4{rs.fogStartDistance, rs.fogEndDistance, rs.fogDensity, 0});
  const Color fog = rs.fogColor;
  mesh.Set("uFogColor", Vector3{fog.r, fog.g, fog.b});
}

// A failed build is remembered, so the compile is not repeated for each draw state. The program
// returned may not be the active one, which is why ApplyDrawState calls Use on it.
Program& GlRenderer::CutoutProgram() {
  // Built on first use: most scenes never alpha-test, and each program costs start-up time.
  if (!meshCutout_.id() && !cutoutFailed_) {
    cutoutFailed_ = !meshCutout_.Build("mesh (alpha test)", sources::kMeshVertex,
                                       sources::kMeshFragment, sources::kAlphaTest);
  }
  if (cutoutFailed_) return mesh_;  // the compiler's message is in the log; drawn untested
  if (cutoutPass_ != meshPass_) {
    cutoutPass_ = meshPass_;
    SetMeshFrameUniforms(meshCutout_, passViewProj_, passCameraPos_, passCameraForward_);
  }
  return meshCutout_;
}

// The uniforms are set in full each time, as each program keeps its own values and the other one
// may have been used last. A negative cutoff means no alpha test.
void GlRenderer::ApplyDrawState(const DrawState& s) {
  ApplyBlend(s.srcBlend, s.dstBlend, s.zWrite);
  textures_.Get(s.texture, frame_);
  Program& mesh = s.cutoff >= 0 ? CutoutProgram() : mesh_;
  mesh.Use();
  mesh.Set("uTexST", s.texST);
  mesh.Set("uLit", s.shader->lit() ? 1 : 0);
  mesh.Set("uGloss", s.gloss);
  mesh.Set("uSpecular", s.specularHighlights ? 1.0f : 0.0f);
  mesh.Set("uMetallic", s.metallic);
  mesh.Set("uEmission", Vector3{s.emission.r, s.emission.g, s.emission.b});
  if (s.cutoff >= 0) mesh.Set("uCutoff", s.cutoff);
  mesh.Set("uPremultiply", s.premultiply ? 1 : 0);
  // Sprites and UI quads are seen from both sides; lit and unlit meshes cull their backs.
  if (s.shader->kind() == ShaderKind::SpritesDefault || s.shader->kind() == ShaderKind::UIDefault) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
}

// GL 3.3 and ES 3.0 have no base-instance draw in their core, so the attribute pointers are moved
// to the batch's first instance instead.
void GlRenderer::DrawBatch(const GpuMesh& gpu, size_t first, size_t count) {
  glBindVertexArray(gpu.vao);
  if (options.instancing) {
    PointInstanceAttributes(instanceBuffer_, first);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
    ++stats_.drawCalls;
  } else {
    for (size_t i = 0; i < count; ++i) {
      PointInstanceAttributes(instanceBuffer_, first + i);
      glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, 1);
      ++stats_.drawCalls;
    }
  }
  ++stats_.batches;
  stats_.instances += int(count);
  stats_.triangles += long(gpu.indexCount / 3) * long(count);
}

// The vertices are already placed, so they are drawn with the identity matrix and white.
// indexCount covers the whole merged mesh, so triangles are not multiplied by count: 5 copies of
// 36 indices are 180 / 3 = 60, the same figure DrawBatch reaches as 12 * 5.
void GlRenderer::DrawMerged(const GpuMesh& gpu, size_t count) {
  glBindVertexArray(gpu.vao);
  PointInstanceAttributes(instanceBuffer_, identityInstance_);
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, 1);
  ++stats_.drawCalls;
  ++stats_.batches;
  stats_.instances += int(count);
  stats_.triangles += long(gpu.indexCount / 3);
}

void GlRenderer::UseWorldProgram(const Matrix4x4& viewProj, int mode) {
  world_.Use();
  world_.Set("uViewProj", viewProj);
  world_.Set("uMode", mode);
  world_.Set("uMainTex", 0);
}

// Replaces the buffer's whole storage, so several draws in a frame can reuse it one after another.
// worldVao_ stays bound for the glDrawArrays that follows; 54 floats would be 6 vertices.
void GlRenderer::UploadWorldVertices(const std::vector<float>& data) {
  glBindVertexArray(worldVao_);
  glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(),
               GL_STREAM_DRAW);
}

}  // namespace engine::gl
