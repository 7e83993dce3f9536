// The renderer's trails: each visible trail as a camera-facing ribbon, newest point first, in its
// material's blending (alpha blending when the material does not blend).

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/world_vertices.h"
#include "engine/render/trail_renderer.h"

namespace engine::gl {

void GlRenderer::DrawTrails(World& world, const Matrix4x4& viewProj, const Vector3& cameraPos) {
  bool any = false;
  for (const TrailRenderer* t : world.registry<TrailRenderer>().all()) {
    if (!t->isVisibleCandidate()) continue;
    const auto& pts = t->points();
    if (pts.size() < 2) continue;
    scratch_.clear();
    // Newest point first: t = 0 at the object, 1 at the oldest point.
    const size_t n = pts.size();
    const auto material = t->sharedMaterial();
    const Color tint = material ? material->color() : Color::white();
    for (size_t i = 0; i + 1 < n; ++i) {
      const size_t a = n - 1 - i, b = n - 2 - i;
      const Vector3 pa = pts[a].position, pb = pts[b].position;
      const Vector3 dir = pb - pa;
      if (dir.sqrMagnitude() < 1e-12f) continue;
      const float ta = float(i) / float(n - 1), tb = float(i + 1) / float(n - 1);
      auto side = [&](const Vector3& p, float width) {
        Vector3 s = Vector3::Cross(dir, cameraPos - p).normalized();
        return s * (width * 0.5f);
      };
      const Vector3 sa = side(pa, t->WidthAt(ta)), sb = side(pb, t->WidthAt(tb));
      const Color ca = t->ColorAt(ta) * tint, cb = t->ColorAt(tb) * tint;
      PushQuad(scratch_, {pa - sa, pa + sa, pb + sb, pb - sb},
               {Vector2{ta, 0}, Vector2{ta, 1}, Vector2{tb, 1}, Vector2{tb, 0}}, {ca, ca, cb, cb});
    }
    if (scratch_.empty()) continue;
    if (!any) {
      UseWorldProgram(viewProj, 0);
      glDisable(GL_CULL_FACE);
      glActiveTexture(GL_TEXTURE0);
      any = true;
    }
    const DrawState s = material ? DrawState::From(*material) : DrawState{};
    if (!s.blends()) {
      // A trail fades out along its length: without a blending material, blend by alpha.
      ApplyBlend(int(BlendMode::SrcAlpha), int(BlendMode::OneMinusSrcAlpha), false);
    } else {
      ApplyBlend(s.srcBlend, s.dstBlend, false);
    }
    textures_.Get(s.texture ? s.texture : Texture2D::whiteTexture(), frame_);
    UploadWorldVertices(scratch_);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(scratch_.size() / 9));
    ++stats_.drawCalls;
  }
  if (any) {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
  }
}

}  // namespace engine::gl
