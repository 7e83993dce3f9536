#include "content/main/world_art.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "content/kit/blocks.h"
#include "content/kit/scene_setup.h"
#include "content/kit/surfaces.h"
#include "content/main/fight_art.h"
#include "content/main/sea.h"
#include "engine/core/behaviour.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/crowd/crowd_effects.h"
#include "game/math/msh.h"

namespace crowdpull::content {

using kit::Block;
using kit::BoxMesh;
using kit::ColourMaterial;
using kit::Part;

using namespace engine;
using namespace fight_art;

namespace {

const Color kHorizon(0.78f, 0.9f, 0.98f, 1);
const Color kZenith(0.22f, 0.52f, 0.92f, 1);

// A well-mixed 32-bit hash of a cell of the island grid: the same cell always gets the same
// island, and nothing is drawn from the game's random sequence.
uint32_t Hash(int32_t a, int32_t b) {
  uint32_t h = uint32_t(a) * 0x9e3779b1u ^ (uint32_t(b) + 0x7f4a7c15u) * 0x85ebca77u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}
float Unit(uint32_t h, int shift) { return float((h >> shift) & 0xff) / 255.0f; }

std::shared_ptr<Mesh> ConeMesh(int sides, float bottom, float top, float h) {
  auto mesh = std::make_shared<Mesh>("Cone");
  Msh::Cone(*mesh, sides, bottom, top, h, false);
  std::vector<Vector3> vs = mesh->vertices();
  for (Vector3& v : vs) v.y += h * 0.5f;  // standing on its base
  mesh->SetVertices(vs);
  mesh->RecalculateBounds();
  return mesh;
}

// Meshes put together into one, each placed by its matrix and painted in one vertex colour: an
// island is one mesh, so all islands of a shape draw as instances of it.
struct Piece {
  std::shared_ptr<Mesh> mesh;
  Matrix4x4 place;
  Color color;
};
std::shared_ptr<Mesh> Merge(const char* name, const std::vector<Piece>& pieces) {
  std::vector<Vector3> vs, ns;
  std::vector<Vector2> uv;
  std::vector<Color> cs;
  std::vector<int> ts;
  for (const Piece& p : pieces) {
    const int first = int(vs.size());
    for (const Vector3& v : p.mesh->vertices()) vs.push_back(p.place.MultiplyPoint3x4(v));
    for (const Vector3& n : p.mesh->normals()) ns.push_back(p.place.MultiplyVector(n).normalized());
    uv.insert(uv.end(), p.mesh->uv().begin(), p.mesh->uv().end());
    uv.resize(vs.size());
    cs.resize(vs.size(), p.color);
    for (int t : p.mesh->triangles()) ts.push_back(first + t);
  }
  auto mesh = std::make_shared<Mesh>(name);
  mesh->SetVertices(vs);
  mesh->SetNormals(ns);
  mesh->SetUV(uv);
  mesh->SetColors(cs);
  mesh->SetTriangles(ts);
  mesh->RecalculateBounds();
  return mesh;
}

// Two palms leaning apart: a trunk each and a crown of five blades.
void Palms(std::vector<Piece>& pieces, float spacing) {
  const Color trunk(0.55f, 0.38f, 0.22f, 1), leaf(0.2f, 0.62f, 0.25f, 1);
  const auto trunkMesh = BoxMesh({-0.18f, 0, -0.18f}, {0.18f, 4.2f, 0.18f});
  const auto bladeMesh = BoxMesh({-0.45f, -0.08f, 0}, {0.45f, 0.08f, 2.6f});
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? 1.0f : -1.0f;
    const Matrix4x4 palm = Matrix4x4::TRS({spacing * side, 0.4f, 0.35f * spacing * side},
                                          Quaternion::Euler(0, 0, -12 * side), Vector3::one());
    pieces.push_back({trunkMesh, palm, trunk});
    for (int b = 0; b < 5; ++b)
      pieces.push_back(
          {bladeMesh,
           palm * Matrix4x4::TRS({0, 4.2f, 0}, Quaternion::Euler(22, 72.0f * float(b), 0),
                                 Vector3::one()),
           leaf});
  }
}

// The island shapes: a sand ring under a green hill with a rocky top and two palms, or a low
// sandbar with palms only. Each island's scale and turn make it look its own.
const std::vector<std::shared_ptr<Mesh>>& IslandMeshes() {
  static const std::vector<std::shared_ptr<Mesh>> meshes = [] {
    const Color sand(0.96f, 0.86f, 0.6f, 1), hill(0.36f, 0.7f, 0.34f, 1),
        rock(0.55f, 0.55f, 0.5f, 1);
    auto at = [](Vector3 p) { return Matrix4x4::TRS(p, Quaternion::identity(), Vector3::one()); };
    std::vector<Piece> hilly = {{ConeMesh(14, 5.2f, 4.4f, 1.2f), at({0, -0.6f, 0}), sand},
                                {ConeMesh(9, 4.2f, 1.6f, 3.6f), at({0, 0.4f, 0}), hill},
                                {ConeMesh(7, 1.7f, 0.5f, 1.6f), at({0.3f, 3.9f, -0.2f}), rock}};
    Palms(hilly, 3.6f);
    std::vector<Piece> sandbar = {{ConeMesh(12, 4.0f, 3.0f, 1.0f), at({0, -0.5f, 0}), sand}};
    Palms(sandbar, 1.4f);
    return std::vector<std::shared_ptr<Mesh>>{Merge("Island", hilly), Merge("Sandbar", sandbar)};
  }();
  return meshes;
}

SceneObject* Island(Transform* parent) {
  SceneObject* island = World::Current().CreateObject("Island", parent);
  island->AddComponent<MeshFilter>()->SetSharedMesh(IslandMeshes()[0]);
  auto* r = island->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(ColourMaterial(Color::white(), "Island"));
  r->shadowCastingMode = ShadowCastingMode::Off;  // no soft shadows of its palms on the sea
  return island;
}

// Keeps islands in cells of `cell` units along the track on both sides of it, from a little
// behind the camera to `ahead` units in front; islands that fall behind are moved ahead. Which
// cells hold one, and where in the cell it sits, comes from the cell's hash.
class Islands : public Behaviour {
 public:
  Ref<Transform> camera;
  float cell = 38;
  float ahead = 300;
  float trackX = 5;    // the track's centre line
  float nearest = 20;  // least distance of an island's centre from the centre line
  float spread = 45;   // how much farther out it may sit
  float waterY = kSeaLevel;

  void LateUpdate() override {
    if (!camera) return;
    const int first = int(std::floor((camera->position().z - 20) / cell));
    const int last = int(std::floor((camera->position().z + ahead) / cell));
    if (first == first_) return;
    first_ = first;
    size_t used = 0;
    for (int c = first; c <= last; ++c)
      for (int side = -1; side <= 1; side += 2) {
        const uint32_t h = Hash(c, side);
        if ((h & 3) == 0) continue;  // a quarter of the cells are open sea
        if (used == pool_.size()) pool_.push_back(Island(transform()));
        SceneObject* island = pool_[used++];
        Transform* t = island->transform();
        island->SetActive(true);
        // One in three is a low sandbar.
        const auto& shapes = IslandMeshes();
        island->GetComponent<MeshFilter>()->SetSharedMesh(shapes[(h >> 28) % 3 == 0 ? 1 : 0]);
        const float x = trackX + float(side) * (nearest + spread * Unit(h, 8) * Unit(h, 8));
        t->SetPosition({x, waterY, (float(c) + Unit(h, 16) * 0.8f) * cell});
        t->SetRotation(Quaternion::Euler(0, 360 * Unit(h, 24), 0));
        const float s = 0.7f + 0.9f * Unit(h, 4);
        t->SetLocalScale({s, s * (0.8f + 0.4f * Unit(h, 12)), s});
      }
    for (size_t i = used; i < pool_.size(); ++i) pool_[i]->SetActive(false);
  }

 private:
  int first_ = 1 << 30;
  std::vector<SceneObject*> pool_;
};

// Moves the sea along with the camera in whole repeats of its ripple texture, so the ripples
// stand still in the world while the surface reaches the horizon wherever the run goes; the
// surface leaves out what stands in the sea (see sea.h).
class SeaFollows : public Behaviour {
 public:
  Ref<Transform> camera;
  float repeat = 12;  // world units of one repeat of the ripple texture
  float aheadOfCamera = 300;
  std::shared_ptr<Mesh> surface;  // the drawn mesh, remade when its holes change
  float size = 2400;              // side of the surface's square
  float top = 0.05f;              // the surface's height above the object
  float holeInset = 0.3f;         // how far inside a cover's sides its hole stops

  void LateUpdate() override {
    if (!camera) return;
    Vector3 p = transform()->position();
    const float want = camera->position().z + aheadOfCamera;
    const float x = camera->position().x;
    p.z = std::round(want / repeat) * repeat;
    p.x = std::round(x / repeat) * repeat;
    transform()->SetPosition(p);
    if (!surface) return;
    std::vector<SeaHole> holes = SeaHolesAt(World::Current(), p, p.y + top, holeInset);
    if (built_ && holes == holes_) return;
    holes_ = std::move(holes);
    built_ = true;
    SeaSurface(*surface, size, top, holes_);
  }

 private:
  std::vector<SeaHole> holes_;
  bool built_ = false;
};

std::shared_ptr<Mesh> SmallBox() {
  static const auto mesh = BoxMesh({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
  return mesh;
}
std::shared_ptr<Mesh> Flake() {
  static const auto mesh = BoxMesh({-0.5f, -0.08f, -0.35f}, {0.5f, 0.08f, 0.35f});
  return mesh;
}

ParticleSystem* Particles(Transform* parent, const char* name, uint32_t seed,
                          const std::shared_ptr<Mesh>& mesh, const Color& tint, float glow) {
  SceneObject* go = Part(parent, name);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->seed = seed;
  ps->mesh = mesh;
  auto material = std::make_shared<Material>("Standard");
  material->name = name;
  material->SetColor(tint);
  material->SetFloat("_Glossiness", 0.3f);
  material->SetColor("_EmissionColor", tint * glow);
  ps->SetSharedMaterial(material);
  return ps;
}

void BuildEffects(World& w, const WorldLook& look) {
  SceneObject* root = w.CreateObject("Effects");
  auto* effects = root->AddComponent<CrowdEffects>([&](CrowdEffects& e) {
    e.gatePass = look.gateSparks;
    e.pickUp = look.pickUpPuffs;
    e.fall = look.fallSpray;
    e.finish = look.finishConfetti;
  });
  Transform* t = root->transform();
  auto sparks = [&](const char* name, uint32_t seed, Color c) {
    ParticleSystem* ps = Particles(t, name, seed, SmallBox(), c, 0.5f);
    ps->maxParticles = 96;
    ps->lifetime = 0.7f;
    ps->speed = 7;
    ps->spread = 70;
    ps->gravity = 12;
    ps->drag = 1.5f;
    ps->emitRadius = 0.6f;
    ps->startSize = 0.28f;
    ps->endSize = 0.05f;
    ps->startColor = Color::white();
    ps->endColor = Color(1, 1, 1, 1);
    return ps;
  };
  effects->powerUpSparks = sparks("PowerUpSparks", 11, Color(0.45f, 0.75f, 1, 1));
  effects->powerDownSparks = sparks("PowerDownSparks", 12, Color(1, 0.35f, 0.3f, 1));
  ParticleSystem* puff =
      Particles(t, "PickUpPuff", 13, SmallBox(), Color(1, 0.92f, 0.45f, 1), 0.4f);
  puff->maxParticles = 96;
  puff->lifetime = 0.6f;
  puff->speed = 5;
  puff->spread = 80;
  puff->gravity = 4;
  puff->drag = 2;
  puff->emitRadius = 0.9f;
  puff->startSize = 0.35f;
  puff->endSize = 0;
  effects->puff = puff;
  ParticleSystem* spray =
      Particles(t, "FallSpray", 14, SmallBox(), Color(0.85f, 0.95f, 1, 1), 0.3f);
  spray->maxParticles = 160;
  spray->lifetime = 0.9f;
  spray->speed = 6;
  spray->spread = 35;
  spray->gravity = 16;
  spray->emitRadius = 0.4f;
  spray->startSize = 0.3f;
  spray->endSize = 0.1f;
  effects->spray = spray;
  ParticleSystem* confetti = Particles(t, "Confetti", 15, Flake(), Color::white(), 0);
  confetti->maxParticles = 240;
  confetti->lifetime = 3.2f;
  confetti->speed = 11;
  confetti->speedJitter = 0.6f;
  confetti->spread = 55;
  confetti->gravity = 5;
  confetti->drag = 1.2f;
  confetti->emitRadius = 5;
  confetti->startSize = 0.45f;
  confetti->endSize = 0.35f;
  confetti->maxSpin = 540;
  confetti->palette = {Color(1, 0.3f, 0.35f, 1), Color(1, 0.85f, 0.2f, 1), Color(0.3f, 0.8f, 1, 1),
                       Color(0.4f, 0.9f, 0.4f, 1), Color(0.85f, 0.45f, 1, 1)};
  effects->confetti = confetti;
}

}  // namespace

void BuildSkyAndLight(World& w, const WorldLook& look) {
  kit::CreateSun(w, {50, -30, 0}, 0.95f, Color(0.4f, 0.43f, 0.5f, 1));
  RenderSettings& rs = RenderSettings::Of(w);
  rs.fog = true;
  rs.fogColor = look.sky ? kHorizon : Color(0.55f, 0.78f, 0.95f, 1);
  rs.fogMode = FogMode::Linear;
  rs.fogStartDistance = 60;
  rs.fogEndDistance = look.sky ? 300 : 180;
  if (look.skyAmbient) {
    rs.ambientMode = AmbientMode::Gradient;
    rs.ambientSkyColor = Color(0.44f, 0.49f, 0.6f, 1);
    rs.ambientEquatorColor = Color(0.36f, 0.4f, 0.47f, 1);
    rs.ambientGroundColor = Color(0.2f, 0.27f, 0.34f, 1);
  }
  if (look.sky) {
    rs.sky = true;
    rs.skyZenithColor = kZenith;
    rs.skyHorizonColor = kHorizon;
    rs.skyGroundColor = Color(0.3f, 0.58f, 0.8f, 1);
    rs.sunGlowColor = Color(1, 0.93f, 0.75f, 1);
    rs.hillHeight = 0.035f;
    rs.hillColor = Color(0.42f, 0.62f, 0.62f, 1);
  }
}

void BuildSurroundings(World& w, const WorldLook& look, Transform* camera, SceneObject* water) {
  if (look.islands) {
    w.CreateObject("Islands")->AddComponent<Islands>([&](Islands& i) { i.camera = camera; });
  }
  if (look.seaToHorizon && water) {
    // Wide enough that its edges lie in the haze at every screen shape.
    constexpr float kSea = 2400;
    auto mesh = std::make_shared<Mesh>("Sea");
    SeaSurface(*mesh, kSea, 0.05f, {});  // the top of the template's slab 0.1 thick
    if (auto* filter = water->GetComponent<MeshFilter>()) filter->SetSharedMesh(mesh);
    // Its top lies a little above kSeaLevel, and it reaches farther than the far plane.
    RenderSettings::Of(w).skyFloor = true;
    RenderSettings::Of(w).skyFloorHeight = kSeaLevel;
    water->AddComponent<SeaFollows>([&](SeaFollows& s) {
      s.camera = camera;
      s.surface = mesh;
      s.size = kSea;
      if (auto* r = water->GetComponent<Renderer>(); r && r->sharedMaterial()) {
        const Vector2 scale = r->sharedMaterial()->mainTextureScale();
        s.repeat = 200.0f / scale.x;  // the template's repeat, over its 200 units of width
        r->sharedMaterial()->SetMainTextureScale(Vector2(kSea / s.repeat, kSea / s.repeat));
        // A highlight is worked out per vertex: on the whole square, at its corners far in the
        // haze, where it is nil. Off, so the pieces' corners near the camera show none either.
        r->sharedMaterial()->SetFloat("_SpecularHighlights", 0);
      }
    });
  }
  BuildEffects(w, look);
}

}  // namespace crowdpull::content
