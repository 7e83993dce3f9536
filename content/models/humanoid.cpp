#include "content/models/humanoid.h"

#include <map>
#include <tuple>

#include "content/models/man_pose.h"
#include "engine/animation/animator.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/math/msh.h"

namespace crowdpull::content {

using namespace engine;

namespace {

// A mesh with the size-grade shapes: "Thick" widens it by half in x and z at full weight,
// "Broad" grows it a fifth all round.
std::shared_ptr<Mesh> GradedMesh(std::shared_ptr<Mesh> mesh) {
  std::vector<Vector3> thick, broad;
  for (const Vector3& v : mesh->vertices()) {
    thick.push_back(Vector3(v.x * 0.5f, 0, v.z * 0.5f));
    broad.push_back(v * 0.2f);
  }
  mesh->AddBlendShapeFrame("Thick", 100, thick);
  mesh->AddBlendShapeFrame("Broad", 100, broad);
  return mesh;
}

std::shared_ptr<Mesh> BoxMesh(const char* name, Vector3 size, Vector3 shift) {
  auto mesh = std::make_shared<Mesh>(name);
  Msh::Box(*mesh, size);
  std::vector<Vector3> vs = mesh->vertices();
  for (Vector3& v : vs) v = v + shift;
  mesh->SetVertices(vs);
  return mesh;
}

struct Meshes {
  std::shared_ptr<Mesh> torso, head, hips, limb, shadow;
};

const Meshes& SharedMeshes() {
  static const Meshes meshes = [] {
    Meshes m;
    m.torso = GradedMesh(BoxMesh("ManTorso", {0.55f, 0.6f, 0.35f}, {0, 1.15f, 0}));
    auto head = std::make_shared<Mesh>("ManHead");
    Msh::IcoSphere(*head, 1, 0.24f);
    std::vector<Vector3> vs = head->vertices();
    for (Vector3& v : vs) v = v + Vector3(0, 1.68f, 0);
    head->SetVertices(vs);
    m.head = GradedMesh(head);
    m.hips = GradedMesh(BoxMesh("ManHips", {0.5f, 0.2f, 0.32f}, {0, 0.78f, 0}));
    m.limb = BoxMesh("ManLimb", {0.16f, 0.62f, 0.16f}, {0, -0.31f, 0});
    m.shadow = BoxMesh("ManShadow", {0.7f, 0.01f, 0.7f}, {0, 0.01f, 0});
    return m;
  }();
  return meshes;
}

std::shared_ptr<Material> ColourMaterial(const Color& color) {
  static std::map<std::tuple<float, float, float, float>, std::shared_ptr<Material>> cache;
  auto& slot = cache[{color.r, color.g, color.b, color.a}];
  if (!slot) {
    slot = std::make_shared<Material>("Standard");
    slot->name = "Man";
    slot->SetColor(color);
  }
  return slot;
}

SceneObject* Part(Transform* parent, const char* name, const Vector3& local) {
  SceneObject* part = World::Current().CreateObject(name, parent);
  part->transform()->SetLocalPosition(local);
  return part;
}

void Skinned(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh,
             std::shared_ptr<Material> material) {
  auto* skin = Part(parent, name, {})->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(std::move(mesh));
  skin->SetSharedMaterial(std::move(material));
}

void Limb(Transform* model, const char* name, const Vector3& joint,
          std::shared_ptr<Material> material) {
  SceneObject* pivot = Part(model, name, joint);
  SceneObject* box = Part(pivot->transform(), "Mesh", {});
  box->AddComponent<MeshFilter>()->SetSharedMesh(SharedMeshes().limb);
  box->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
}

}  // namespace

std::shared_ptr<const AnimatorController> MakeManController(
    const std::function<void(AnimatorState&)>& pullState) {
  auto build = [&] {
    auto c = std::make_shared<AnimatorController>("Man");
    for (const char* b : {"run2", "run3", "IsPlaying", "isPulling", "IsFalling", "isdead",
                          "finishFight", "isvictory"})
      c->AddBool(b);
    c->AddState("Idle", 1.0f, true);
    c->AddState("Run", 0.6f, true);
    AnimatorState& pull = c->AddState("Pull", 0.8f, false);
    if (pullState) pullState(pull);
    c->AddState("PullRest", 0.4f, false);
    c->AddState("test1", 0.35f, false);
    c->AddState("Fall", 1.0f, true);
    c->AddState("die", 0.8f, false);
    c->AddState("Victory", 0.7f, true);
    c->AddAnyStateTransition("die").When("isdead", true);
    c->AddAnyStateTransition("Fall").When("IsFalling", true).When("isdead", false);
    c->AddAnyStateTransition("Victory").When("isvictory", true).When("isdead", false);
    c->AddTransition("Idle", "Run").When("IsPlaying", true);
    c->AddTransition("Run", "Idle").When("IsPlaying", false);
    c->AddTransition("Idle", "Pull").When("isPulling", true);
    c->AddTransition("Run", "Pull").When("isPulling", true);
    c->AddTransition("Pull", "Idle").When("isPulling", false);
    // Each pull leaves "Pull" for a short rest and enters it anew: a state hook sees the exit
    // and the enter in different frames (a "Pull" -> "Pull" loop would run both in one update,
    // and the enemies' pull hook would never report a new pull).
    c->AddTransition("Pull", "PullRest").AfterExitTime(1.0f);
    c->AddTransition("PullRest", "Pull").AfterExitTime(1.0f);
    c->AddTransition("PullRest", "Idle").When("isPulling", false);
    c->AddTransition("test1", "Idle").AfterExitTime(1.0f);
    return std::shared_ptr<const AnimatorController>(c);
  };
  if (pullState) return build();
  static const std::shared_ptr<const AnimatorController> shared = build();
  return shared;
}

void BuildMan(SceneObject& man, const ManLook& look,
              std::shared_ptr<const AnimatorController> controller) {
  World& world = World::Current();
  Transform* root = man.transform();
  auto* volume = man.AddComponent<SphereCollider>();
  volume->isTrigger = true;
  volume->radius = 0.4f;
  volume->center = Vector3(0, 0.9f, 0);

  const std::shared_ptr<Material> body = ColourMaterial(look.color);
  const std::shared_ptr<Material> skin = ColourMaterial(Color(0.98f, 0.8f, 0.65f, 1));
  const Meshes& meshes = SharedMeshes();

  SceneObject* model = world.CreateObject("Model", root);
  model->transform()->SetLocalScale(Vector3::one() * look.scale);
  model->AddComponent<Animator>()->SetRuntimeAnimatorController(controller ? std::move(controller)
                                                                           : MakeManController());
  model->AddComponent<ManPose>();
  SceneObject* parts = world.CreateObject("Body", model->transform());
  Skinned(parts->transform(), "Torso", meshes.torso, body);
  Skinned(parts->transform(), "Head", meshes.head, skin);
  Skinned(parts->transform(), "Hips", meshes.hips, body);
  Limb(model->transform(), "ArmL", {-0.36f, 1.4f, 0}, body);
  Limb(model->transform(), "ArmR", {0.36f, 1.4f, 0}, body);
  Limb(model->transform(), "LegL", {-0.14f, 0.7f, 0}, body);
  Limb(model->transform(), "LegR", {0.14f, 0.7f, 0}, body);

  SceneObject* canvas = Part(root, "Canvas", {0, 2.6f, 0});
  canvas->AddComponent<Canvas>([](Canvas& c) {
    c.renderMode = RenderMode::WorldSpace;
    c.faceCamera = true;
  });
  canvas->AddComponent<RectTransform>();
  canvas->transform()->SetLocalScale(Vector3::one() * 0.01f);
  SceneObject* face = world.CreateObject("Emoji", canvas->transform());
  face->AddComponent<RectTransform>();
  face->AddComponent<Image>();
  canvas->SetActive(false);

  SceneObject* shadow = Part(root, "Shadow", {});
  shadow->AddComponent<MeshFilter>()->SetSharedMesh(meshes.shadow);
  shadow->AddComponent<MeshRenderer>()->SetSharedMaterial(ColourMaterial(Color(0, 0, 0, 0.35f)));

  SceneObject* trail = Part(root, "Trail", {0, 1.0f, 0});
  auto* ribbon = trail->AddComponent<TrailRenderer>();
  ribbon->time = 0.3f;
  ribbon->startWidth = 0.3f;
  ribbon->endWidth = 0;
  ribbon->startColor = look.color;
  ribbon->endColor = Color(look.color.r, look.color.g, look.color.b, 0);
  ribbon->SetEnabled(false);
}

}  // namespace crowdpull::content
