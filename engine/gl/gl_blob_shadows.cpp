// The renderer's blob shadows: a soft dark disc on the highest flat receiver under each small
// shadow caster, fading with the caster's height above it.

#include <algorithm>

#include "engine/gl/gl_renderer.h"
#include "engine/gl/world_vertices.h"
#include "engine/render/renderer.h"

namespace engine::gl {

namespace {

// Casters at most this big get a blob; bigger things (the ground, walls) do not.
constexpr float kMaxCasterSize = 4.0f;
constexpr float kBlobAlpha = 0.5f;

}  // namespace

void GlRenderer::DrawBlobShadows(const BatchList& list, const Matrix4x4& viewProj) {
  // Receivers: flat, wide surfaces that may lie under a caster.
  struct Receiver {
    Bounds b;
  };
  std::vector<Receiver> receivers;
  for (const Renderer* r : list.receivers) {
    const Bounds b = r->bounds();
    if (b.size().x >= kMaxCasterSize || b.size().z >= kMaxCasterSize) receivers.push_back({b});
  }
  if (receivers.empty()) return;
  scratch_.clear();
  for (const Renderer* r : list.casters) {
    const Bounds b = r->bounds();
    const Vector3 size = b.size();
    if (size.x > kMaxCasterSize || size.z > kMaxCasterSize || size.y > kMaxCasterSize) continue;
    const Vector3 lo = b.min();
    // The highest receiver top under the caster's centre and not above its feet.
    float ground = -mathf::kInfinity;
    for (const Receiver& rc : receivers) {
      const Vector3 rlo = rc.b.min(), rhi = rc.b.max();
      if (b.center.x < rlo.x || b.center.x > rhi.x || b.center.z < rlo.z || b.center.z > rhi.z)
        continue;
      if (rhi.y <= lo.y + 0.05f) ground = std::max(ground, rhi.y);
    }
    if (ground == -mathf::kInfinity) continue;
    const float height = lo.y - ground;
    const float radius = std::max(0.05f, std::max(size.x, size.z) * 0.75f);
    const float fade = std::clamp(1.0f - height / (radius * 6.0f), 0.0f, 1.0f);
    if (fade <= 0) continue;
    const float y = ground + 0.015f;
    const float rr = radius * (1.0f + height * 0.15f);
    const Vector3 c{b.center.x, y, b.center.z};
    const Color col{0, 0, 0, kBlobAlpha * fade};
    PushQuad(scratch_,
             {c + Vector3{-rr, 0, -rr}, c + Vector3{-rr, 0, rr}, c + Vector3{rr, 0, rr},
              c + Vector3{rr, 0, -rr}},
             {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}, {col, col, col, col});
  }
  if (scratch_.empty()) return;
  UseWorldProgram(viewProj, 1);
  UploadWorldVertices(scratch_);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(scratch_.size() / 9));
  ++stats_.drawCalls;
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
