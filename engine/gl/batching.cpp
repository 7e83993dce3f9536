/*
 * Turns the renderers registered in a world into one ordered draw list. BuildBatches gathers
 * first, and that step also fills the table of draw states, since items and batches name a state
 * by its index in BatchList::states. The opaque batches are built next and assigned over the list,
 * so the transparent ones can only be appended after that; they then draw over finished solid
 * surfaces. Nothing is kept from one call to the next.
 */
#include "engine/gl/batching.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine::gl {

// The queue alone decides, not the blend factors: a material that blends but sits in a low queue
// is grouped and sorted with the opaque ones.
bool DrawState::transparent() const { return queue > render_queue::kTransparentThreshold; }

// Textures compare by pointer and cutoff, gloss and metallic exactly, so the smallest difference
// gives a separate state and splits a batch. A new member that affects drawing must be added here,
// or materials that differ in it would be drawn alike.
bool DrawState::operator==(const DrawState& o) const {
  return shader == o.shader && texture == o.texture && texST == o.texST && srcBlend == o.srcBlend &&
         dstBlend == o.dstBlend && zWrite == o.zWrite && cutoff == o.cutoff &&
         premultiply == o.premultiply && gloss == o.gloss && metallic == o.metallic &&
         specularHighlights == o.specularHighlights && emission == o.emission && queue == o.queue;
}

DrawState DrawState::From(const Material& m) {
  DrawState s;
  s.shader = m.shader();
  auto tex = m.mainTexture();
  s.texture = tex ? tex : Texture2D::whiteTexture();
  const Vector2 scale = m.mainTextureScale(), offset = m.mainTextureOffset();
  s.texST = {scale.x, scale.y, offset.x, offset.y};
  // Without blend properties the pair is 1 and 0, the one for which blends() is false.
  s.srcBlend = m.HasProperty("_SrcBlend") ? int(m.GetFloat("_SrcBlend")) : 1;
  s.dstBlend = m.HasProperty("_DstBlend") ? int(m.GetFloat("_DstBlend")) : 0;
  s.zWrite = !m.HasProperty("_ZWrite") || m.GetFloat("_ZWrite") != 0;
  // A _Cutoff value on a material without the keyword is ignored: cutoff stays -1, and the
  // leftover value cannot split a state.
  if (m.IsKeywordEnabled("_ALPHATEST_ON")) s.cutoff = m.GetFloat("_Cutoff");
  s.premultiply = m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
  s.gloss = m.GetFloat("_Glossiness");
  s.specularHighlights =
      !m.HasProperty("_SpecularHighlights") || m.GetFloat("_SpecularHighlights") != 0;
  s.metallic = m.GetFloat("_Metallic");
  s.emission = m.HasProperty("_EmissionColor") ? m.GetColor("_EmissionColor") : Color::black();
  s.queue = m.renderQueue();
  return s;
}

namespace {

struct BatchKey {
  // Not owning: the items being grouped keep the mesh alive while the index is in use.
  const Mesh* mesh;
  int state;
  bool operator==(const BatchKey&) const = default;
};
struct BatchKeyHash {
  size_t operator()(const BatchKey& k) const {
    return std::hash<const void*>()(k.mesh) * 31u + size_t(k.state);
  }
};

struct Item {
  std::shared_ptr<const Mesh> mesh;
  int state;
  Instance instance;
};

// The draw states of a frame, one per distinct state, found per material once.
class StateTable {
 public:
  explicit StateTable(std::vector<DrawState>& states) : states_(states) {}
  int For(const Material& m) {
    // Keyed by address, so a material's state is read at its first lookup and reused for the rest
    // of the gathering. The -1 only holds the place until the index is known.
    auto [it, inserted] = stateOfMaterial_.try_emplace(&m, -1);
    if (!inserted) return it->second;
    DrawState s = DrawState::From(m);
    // A linear search, but run once per material. If materials A and B yield equal states and C
    // another, they get the indices 0, 0 and 1.
    auto same = std::find(states_.begin(), states_.end(), s);
    if (same == states_.end()) {
      states_.push_back(std::move(s));
      it->second = int(states_.size()) - 1;
    } else {
      it->second = int(same - states_.begin());
    }
    return it->second;
  }

 private:
  std::vector<DrawState>& states_;
  std::unordered_map<const Material*, int> stateOfMaterial_;
};

// Each live particle of a particle system as an instance of its mesh (world space: the
// particles do not follow the emitter's object), its colour the particle's times the material's.
void GatherParticles(const ParticleSystem& ps, const Vector3& cameraPos, const Frustum* view,
                     int state, bool transparent, std::vector<Item>& opaque,
                     std::vector<Item>& transparentItems) {
  const std::shared_ptr<const Mesh> mesh = ps.mesh;
  if (!mesh || mesh->triangles().empty() || ps.particleCount() == 0) return;
  // The system is culled as a whole; once its bounds touch the view, its live particles are all
  // taken.
  if (view && !view->Intersects(ps.bounds())) return;
  // The material is not checked here: the caller comes this far only when there is one.
  const Color tint = ps.sharedMaterial()->color();
  const Vector3 meshCenter = mesh->bounds().center;
  for (const ParticleSystem::Particle& p : ps.particles()) {
    if (!p.alive) continue;
    const float size = ps.SizeOf(p);
    if (size <= 0) continue;
    Item item{mesh, state, {}};
    item.instance.model = Matrix4x4::TRS(p.position, p.rotation, Vector3::one() * size);
    item.instance.color = ps.ColorOf(p) * tint;
    // Measured to the mesh's centre as placed in the world, not to its pivot, so a mesh modelled
    // away from its origin still sorts by where it appears.
    item.instance.distance =
        Vector3::Distance(item.instance.model.MultiplyPoint3x4(meshCenter), cameraPos);
    item.instance.renderer = &ps;
    (transparent ? transparentItems : opaque).push_back(std::move(item));
  }
}

// Every visible renderer of the world as an item, split into opaque and transparent; shadow
// casters and receivers go into `out`.
void GatherItems(World& world, const Vector3& cameraPos, const Frustum* view, BatchList& out,
                 std::vector<Item>& opaque, std::vector<Item>& transparent) {
  StateTable states(out.states);
  for (Renderer* r : world.registry<Renderer>().all()) {
    SceneObject* go = r->gameObject();
    if (!r->isVisibleCandidate()) continue;
    if (r->drawsParticles()) {
      if (const auto material = r->sharedMaterial()) {
        // Looked up before the call because For may grow out.states, which the arguments below
        // index.
        const int state = states.For(*material);
        GatherParticles(*static_cast<ParticleSystem*>(r), cameraPos, view, state,
                        out.states[size_t(state)].transparent(), opaque, transparent);
      }
      continue;
    }
    const Matrix4x4 model = go->transform()->localToWorldMatrix();
    // Tested before the mesh is fetched, so a skinned mesh out of view costs no baking.
    if (view && !view->Intersects(TransformBounds(r->localBounds(), model))) continue;
    std::shared_ptr<const Mesh> mesh;
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r)) {
      mesh = skinned->BakeMesh();
    } else {
      mesh = r->drawnMesh();
    }
    if (!mesh || mesh->triangles().empty()) continue;
    const auto material = r->sharedMaterial();
    if (!material) continue;  // nothing to draw it with
    Item item{mesh, states.For(*material), {}};
    item.instance.model = model;
    item.instance.color = material->color();
    const Vector3 center = item.instance.model.MultiplyPoint3x4(mesh->bounds().center);
    item.instance.distance = Vector3::Distance(center, cameraPos);
    item.instance.renderer = r;
    // This reference holds only until the next For call, which may move the states.
    const DrawState& s = out.states[size_t(item.state)];
    if (s.transparent()) {
      transparent.push_back(std::move(item));
    } else {
      opaque.push_back(std::move(item));
      // Transparent renderers cast no shadow but may receive one. Culled ones reach neither list,
      // nor do particle systems, which left the loop above.
      if (r->shadowCastingMode != ShadowCastingMode::Off) out.casters.push_back(r);
    }
    if (r->receiveShadows) out.receivers.push_back(r);
  }
}

// Opaque and alpha-tested: group by mesh and state; batches front to back within a queue.
std::vector<Batch> BatchOpaque(const std::vector<DrawState>& states, std::vector<Item>& opaque,
                               bool merge) {
  std::vector<Batch> solid;
  if (merge) {
    std::unordered_map<BatchKey, size_t, BatchKeyHash> index;
    for (auto& item : opaque) {
      // The map stores a position in solid rather than a pointer, as solid moves when it grows.
      auto [it, inserted] = index.try_emplace({item.mesh.get(), item.state}, solid.size());
      if (inserted) solid.push_back({item.mesh, item.state, {}, item.instance.distance});
      Batch& b = solid[it->second];
      // Items at 7, 3 and 5 leave sortDistance at 3, and the sort below orders them 3, 5, 7, so
      // that near surfaces can hide far ones before they are shaded.
      b.sortDistance = std::min(b.sortDistance, item.instance.distance);
      b.instances.push_back(item.instance);
    }
    for (auto& b : solid) {
      std::sort(b.instances.begin(), b.instances.end(),
                [](const Instance& x, const Instance& y) { return x.distance < y.distance; });
    }
  } else {
    for (auto& item : opaque)
      solid.push_back({item.mesh, item.state, {item.instance}, item.instance.distance});
  }
  // Whole batches are ordered by their nearest instance: one spanning 3 to 50 draws entirely
  // before one starting at 4. Ties keep the order in which they were gathered.
  std::stable_sort(solid.begin(), solid.end(), [&](const Batch& a, const Batch& b) {
    const int qa = states[size_t(a.state)].queue, qb = states[size_t(b.state)].queue;
    if (qa != qb) return qa < qb;
    return a.sortDistance < b.sortDistance;
  });
  return solid;
}

// Transparent: back to front per object; neighbours that match share a draw.
void AppendTransparent(BatchList& out, std::vector<Item>& transparent, bool merge) {
  std::stable_sort(transparent.begin(), transparent.end(), [&](const Item& a, const Item& b) {
    const int qa = out.states[size_t(a.state)].queue, qb = out.states[size_t(b.state)].queue;
    if (qa != qb) return qa < qb;
    return a.instance.distance > b.instance.distance;
  });
  // Only the last batch is open for joining. The order A, A, B, A gives three batches, because
  // moving the last A into the first would draw it before B, which lies farther away.
  for (auto& item : transparent) {
    if (merge && !out.batches.empty()) {
      Batch& last = out.batches.back();
      if (last.mesh == item.mesh && last.state == item.state &&
          out.states[size_t(last.state)].transparent()) {
        last.instances.push_back(item.instance);
        continue;
      }
    }
    // The farthest item of a run comes first, so its distance stands for the batch.
    out.batches.push_back({item.mesh, item.state, {item.instance}, item.instance.distance});
  }
}

}  // namespace

// The result shares ownership of meshes and textures but points plainly at renderers and shaders,
// so it must not outlive those.
BatchList BuildBatches(World& world, const Vector3& cameraPos, bool merge, const Frustum* view) {
  BatchList out;
  std::vector<Item> opaque, transparent;
  GatherItems(world, cameraPos, view, out, opaque, transparent);
  out.batches = BatchOpaque(out.states, opaque, merge);
  AppendTransparent(out, transparent, merge);
  return out;
}

}  // namespace engine::gl
