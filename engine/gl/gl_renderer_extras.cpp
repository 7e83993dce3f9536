// The renderer's passes besides meshes: blob shadows, trails, debug lines and the 2-D overlay.

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/registry.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine::gl {

namespace {

// Nine floats per vertex, in the order the world vertex array in Init expects; the draw calls
// divide by nine to count vertices.
void PushVertex(std::vector<float>& d, const Vector3& p, float u, float v, const Color& c) {
  const float values[9] = {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
  d.insert(d.end(), values, values + 9);
}

// Two triangles a b c, a c d.
void PushQuad(std::vector<float>& d, const Vector3 (&p)[4], const Vector2 (&uv)[4],
              const Color (&c)[4]) {
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) PushVertex(d, p[i], uv[i].x, uv[i].y, c[i]);
}

// Casters at most this big get a blob; bigger things (the ground, walls) do not.
constexpr float kMaxCasterSize = 4.0f;
constexpr float kBlobAlpha = 0.5f;

}  // namespace

// Works from bounding boxes alone and gathers all discs into one draw call. Casters without ground
// below them, or too high above it, add nothing.
void GlRenderer::DrawBlobShadows(const BatchList& list, const Matrix4x4& viewProj) {
  // Receivers: flat, wide surfaces that may lie under a caster.
  struct Receiver {
    Bounds b;
  };
  std::vector<Receiver> receivers;
  for (const Renderer* r : list.receivers) {
    const Bounds b = r->bounds();
    // One wide horizontal side is enough, so a long narrow path 1 by 10 still receives shadows.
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
    // Only the caster's centre is tested, so a caster overhanging an edge keeps its shadow until
    // its centre passes that edge.
    for (const Receiver& rc : receivers) {
      const Vector3 rlo = rc.b.min(), rhi = rc.b.max();
      if (b.center.x < rlo.x || b.center.x > rhi.x || b.center.z < rlo.z || b.center.z > rhi.z)
        continue;
      // The 0.05 allowance still finds the ground for a caster resting slightly inside it.
      if (rhi.y <= lo.y + 0.05f) ground = std::max(ground, rhi.y);
    }
    // Infinity is still there when no receiver qualified.
    if (ground == -mathf::kInfinity) continue;
    const float height = lo.y - ground;
    // A caster 1 wide has radius 0.75 and fades out at six radii, height 4.5. At height 2 the fade
    // is 1 - 2 / 4.5, about 0.56, giving alpha 0.28, while the disc widens to 0.75 * 1.3 = 0.975.
    // The minimum radius keeps the division below from meeting zero.
    const float radius = std::max(0.05f, std::max(size.x, size.z) * 0.75f);
    const float fade = std::clamp(1.0f - height / (radius * 6.0f), 0.0f, 1.0f);
    if (fade <= 0) continue;
    // Lifted a little off the surface, which together with the polygon offset below keeps the disc
    // from flickering against it.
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
  world_.Use();
  world_.Set("uViewProj", viewProj);
  world_.Set("uMode", 1);
  world_.Set("uMainTex", 0);
  UploadWorldVertices(scratch_);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Discs test depth but do not write it, so overlapping ones both blend.
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the quads towards the viewer in depth.
  glPolygonOffset(-1.0f, -4.0f);
  // One disc is a quad of 6 vertices, 54 floats.
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(scratch_.size() / 9));
  ++stats_.drawCalls;
  // SetupFrame does not reset the polygon offset, so leaving it on would shift later draws.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

// Builds each trail as a flat ribbon turned towards the camera, one quad per pair of neighbouring
// points. Trails are drawn one at a time, since each has its own material and refills scratch_.
void GlRenderer::DrawTrails(World& world, const Matrix4x4& viewProj, const Vector3& cameraPos) {
  bool any = false;
  // The registry is not tied to one world, so trails belonging to others are passed over.
  for (const TrailRenderer* t : Registry<TrailRenderer>::all()) {
    if (!t->gameObject() || &t->gameObject()->world() != &world || !t->isVisibleCandidate())
      continue;
    const auto& pts = t->points();
    // A ribbon needs two points, which also keeps n - 1 below from being zero.
    if (pts.size() < 2) continue;
    scratch_.clear();
    // Newest point first: t = 0 at the object, 1 at the oldest point.
    const size_t n = pts.size();
    const auto material = t->sharedMaterial();
    const Color tint = material ? material->color() : Color::white();
    for (size_t i = 0; i + 1 < n; ++i) {
      // Points are stored oldest first and walked backwards. With 4 points, i = 0 joins points 3
      // and 2 and i = 2 joins 1 and 0, so ta runs 0, 1/3, 2/3 and the last tb is exactly 1.
      const size_t a = n - 1 - i, b = n - 2 - i;
      const Vector3 pa = pts[a].position, pb = pts[b].position;
      const Vector3 dir = pb - pa;
      // Points closer than about a millionth of a unit give no usable direction for the cross
      // product.
      if (dir.sqrMagnitude() < 1e-12f) continue;
      const float ta = float(i) / float(n - 1), tb = float(i + 1) / float(n - 1);
      // The offset is perpendicular to both the segment and the line to the camera, half the width
      // to each side, so the ribbon shows its full width from any angle across it.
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
    // Shared state is set once, by the first trail that has something to draw; blending and
    // texture follow for each trail.
    if (!any) {
      world_.Use();
      world_.Set("uViewProj", viewProj);
      world_.Set("uMode", 0);
      world_.Set("uMainTex", 0);
      glDisable(GL_CULL_FACE);
      glActiveTexture(GL_TEXTURE0);
      any = true;
    }
    const DrawState s = material ? DrawState::From(*material) : DrawState{};
    if (!s.blends()) {
      // A trail fades out along its length: without a blending material, blend by alpha.
      ApplyBlend(int(BlendMode::SrcAlpha), int(BlendMode::OneMinusSrcAlpha), false);
    } else {
      // Depth writing stays off whatever the material asks, so crossing parts of a ribbon do not
      // cut each other out.
      ApplyBlend(s.srcBlend, s.dstBlend, false);
    }
    textures_.Get(s.texture ? s.texture : Texture2D::whiteTexture(), frame_);
    UploadWorldVertices(scratch_);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(scratch_.size() / 9));
    ++stats_.drawCalls;
  }
  // Nothing was changed if no trail was drawn.
  if (any) {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
  }
}

// Returns before touching GL state when there is nothing to show.
void GlRenderer::DrawDebugLines(World& world, const Matrix4x4& viewProj) {
  const DebugLineSystem* lines = world.GetSystem<DebugLineSystem>();
  if (!lines || lines->lines().empty() || !lines->visible(world)) return;
  world_.Use();
  world_.Set("uViewProj", viewProj);
  world_.Set("uMode", 0);
  world_.Set("uMainTex", 0);
  glActiveTexture(GL_TEXTURE0);
  textures_.Get(Texture2D::whiteTexture(), frame_);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Tested lines go first, so the untested ones land on top of them.
  for (bool depthTest : {true, false}) {
    scratch_.clear();
    for (const DebugLine& l : lines->lines()) {
      if (l.depthTest != depthTest) continue;
      PushVertex(scratch_, l.from, 0.5f, 0.5f, l.color);
      PushVertex(scratch_, l.to, 0.5f, 0.5f, l.color);
    }
    // An empty group skips its upload and its depth setting.
    if (scratch_.empty()) continue;
    if (depthTest) {
      glEnable(GL_DEPTH_TEST);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    UploadWorldVertices(scratch_);
    glDrawArrays(GL_LINES, 0, GLsizei(scratch_.size() / 9));
    ++stats_.drawCalls;
  }
  // Later passes expect the depth test on, whichever group came last.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// The first layer with content switches to overlay state; layers after it reuse the program and
// uniforms.
void GlRenderer::DrawOverlay(World& world, int width, int height) {
  const OverlaySystem* overlay = world.GetSystem<OverlaySystem>();
  if (!overlay) return;
  bool started = false;
  for (const auto& [order, list] : overlay->layers()) {
    if (list.empty()) continue;
    if (!started) {
      overlay_.Use();
      overlay_.Set("uScreen", Vector2{float(width), float(height)});
      overlay_.Set("uTex", 0);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glDepthMask(GL_FALSE);
      glEnable(GL_BLEND);
      // Colour blends by alpha; the framebuffer's alpha accumulates coverage.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glActiveTexture(GL_TEXTURE0);
      started = true;
    }
    DrawDrawList(list, width, height);
  }
  // Undoes the setup above, plus any scissor left by the last clipped command.
  if (started) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
  }
}

// Uploads the list once, then draws its commands in order, so later commands cover earlier ones.
void GlRenderer::DrawDrawList(const DrawList2D& list, int width, int height) {
  // Must precede the element buffer binding, which is stored in the bound vertex array.
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex2D)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayEbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  const auto nIndices = uint32_t(list.indices.size());
  const auto nVertices = uint32_t(list.vertices.size());
  for (const DrawCommand2D& cmd : list.commands) {
    // Commands that start past the index data are dropped and ones that run over are shortened:
    // start 60, count 12 with 66 indices draws 6.
    if (cmd.indexCount == 0 || cmd.firstIndex >= nIndices) continue;
    const uint32_t count = std::min(cmd.indexCount, nIndices - cmd.firstIndex);
    if (cmd.clip.width > 0) {
      // Rounding down at the low edge and up at the high edge never cuts a partly covered pixel;
      // clamping keeps the rectangle on screen.
      const int x0 = std::clamp(int(std::floor(cmd.clip.xMin())), 0, width);
      const int y0 = std::clamp(int(std::floor(cmd.clip.yMin())), 0, height);
      const int x1 = std::clamp(int(std::ceil(cmd.clip.xMax())), 0, width);
      const int y1 = std::clamp(int(std::ceil(cmd.clip.yMax())), 0, height);
      if (x1 <= x0 || y1 <= y0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
      // Turned off explicitly because the previous command may have been clipped.
      glDisable(GL_SCISSOR_TEST);
    }
    textures_.Get(cmd.texture ? cmd.texture : Texture2D::whiteTexture(), frame_);
    // Indices are four bytes, so firstIndex 12 becomes byte offset 48 into the bound element
    // buffer.
    glDrawRangeElements(GL_TRIANGLES, 0, nVertices ? nVertices - 1 : 0, GLsizei(count),
                        GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(size_t(cmd.firstIndex) * sizeof(uint32_t)));
    ++stats_.drawCalls;
  }
}

}  // namespace engine::gl
