/*
 * Builds a man out of shared low-poly meshes and gives him the state machine that drives his pose.
 * BuildMan hangs the model, emoji canvas, shadow and trail under the man's object in a fixed child
 * order. Torso, head and hips carry the size grade as blend shapes, while each limb is a plain box
 * below a pivot. MakeManController supplies only states, their lengths and the bools that switch
 * them; ManPose turns the current state and its time into joint angles. The meshes, and the
 * controller made without a hook, are built once and shared.
 */
#include "content/models/humanoid.h"

#include <map>
#include <tuple>

#include "content/kit/surfaces.h"
#include "content/models/man_pose.h"
#include "content/models/surfaces.h"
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
using kit::ColourMaterial;
using kit::FlatQuad;

namespace {

// A mesh with the size-grade shapes: "Thick" widens it by half in x and z at full weight,
// "Broad" grows it a fifth all round.
std::shared_ptr<Mesh> GradedMesh(std::shared_ptr<Mesh> mesh) {
  // Both lists hold offsets from the rest shape, not positions, one per vertex in the mesh's
  // order. They scale about the model's origin at the feet, so "Broad" also lifts: a head centre
  // at 1.76 moves up by 0.352. At full weight both together widen x by 0.5 + 0.2 = 0.7, the factor
  // by which ManPose moves the joints out.
  std::vector<Vector3> thick, broad;
  for (const Vector3& v : mesh->vertices()) {
    thick.push_back(Vector3(v.x * 0.5f, 0, v.z * 0.5f));
    broad.push_back(v * 0.2f);
  }
  mesh->AddBlendShapeFrame("Thick", 100, thick);
  mesh->AddBlendShapeFrame("Broad", 100, broad);
  return mesh;
}

// The shift is baked into the vertices, so the object itself can stay at its parent's origin and
// turn or scale about that point.
std::shared_ptr<Mesh> BoxMesh(const char* name, Vector3 size, Vector3 shift) {
  auto mesh = std::make_shared<Mesh>(name);
  Msh::Box(*mesh, size);
  std::vector<Vector3> vs = mesh->vertices();
  for (Vector3& v : vs) v = v + shift;
  mesh->SetVertices(vs);
  mesh->RecalculateBounds();
  return mesh;
}

// A box narrowing towards its bottom (`bottom` of its top width): the torso's wedge from the
// shoulders to the waist.
std::shared_ptr<Mesh> WedgeMesh(const char* name, Vector3 size, Vector3 shift, float bottom) {
  auto mesh = std::make_shared<Mesh>(name);
  Msh::Box(*mesh, size);
  std::vector<Vector3> vs = mesh->vertices();
  for (Vector3& v : vs) {
    // The test needs the box still centred on y 0, so the shift comes after it. Depth narrows half
    // as much as width: with `bottom` 0.78 the lower edge keeps 0.78 of its width and 0.89 of its
    // depth.
    if (v.y < 0) v = Vector3(v.x * bottom, v.y, v.z * (0.5f + 0.5f * bottom));
    v = v + shift;
  }
  mesh->SetVertices(vs);
  mesh->RecalculateBounds();
  return mesh;
}

struct Meshes {
  std::shared_ptr<Mesh> torso, head, hips, arm, leg, shadow;
};

// Built on the first call and kept for the whole run. Every man draws these same meshes, so
// editing a vertex later would change them all; a man's own grade is a weight on his renderers.
const Meshes& SharedMeshes() {
  static const Meshes meshes = [] {
    Meshes m;
    // The torso spans y 0.86 to 1.48 and the hips 0.7 to 0.9, so they overlap and leave no gap at
    // the waist.
    m.torso = GradedMesh(WedgeMesh("ManTorso", {0.6f, 0.62f, 0.36f}, {0, 1.17f, 0}, 0.78f));
    auto head = std::make_shared<Mesh>("ManHead");
    Msh::IcoSphere(*head, 1, 0.28f);
    std::vector<Vector3> vs = head->vertices();
    for (Vector3& v : vs) v = v + Vector3(0, 1.76f, 0);
    head->SetVertices(vs);
    head->RecalculateBounds();
    m.head = GradedMesh(head);
    m.hips = GradedMesh(BoxMesh("ManHips", {0.46f, 0.2f, 0.3f}, {0, 0.8f, 0}));
    m.arm = BoxMesh("ManArm", {0.15f, 0.6f, 0.15f}, {0, -0.28f, 0});
    // Both limb boxes reach 0.02 above their joint and hang down from it. The leg ends 0.72 below,
    // which is kHipY, so the sole rests at y 0.
    m.leg = BoxMesh("ManLeg", {0.19f, 0.74f, 0.19f}, {0, -0.35f, 0});
    m.shadow = FlatQuad(Vector2(1.0f, 1.0f), 1.0f);
    return m;
  }();
  return meshes;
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
  skin->shadowCastingMode = ShadowCastingMode::Off;
}

// The pivot sits at the joint and must be a direct child of the model: ManPose turns and scales
// it, and the box below follows, swinging about its upper end.
void Limb(Transform* model, const char* name, const Vector3& joint, std::shared_ptr<Mesh> mesh,
          std::shared_ptr<Material> material) {
  SceneObject* pivot = Part(model, name, joint);
  SceneObject* box = Part(pivot->transform(), "Mesh", {});
  box->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  auto* renderer = box->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(std::move(material));
  renderer->shadowCastingMode = ShadowCastingMode::Off;
}

// The head a touch lighter than the body, so it reads as round in flat light.
Color Lighter(const Color& c, float k) {
  // Moves each channel the fraction `k` of its way to 1, so none can overshoot: 0.16 with k 0.18
  // gives about 0.31. Alpha stays.
  return Color(c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a);
}

}  // namespace

std::shared_ptr<const AnimatorController> MakeManController(
    const std::function<void(AnimatorState&)>& pullState, PullRhythm rhythm) {
  auto build = [&] {
    auto c = std::make_shared<AnimatorController>("Man");
    for (const char* b : {"run2", "run3", "IsPlaying", "isPulling", "IsFalling", "isdead",
                          "finishFight", "isvictory"})
      c->AddBool(b);
    c->AddState("Idle", 1.0f, true);
    c->AddState("Run", 0.6f, true);
    AnimatorState& pull = c->AddState("Pull", rhythm.pull, false);
    if (pullState) pullState(pull);
    c->AddState("PullRest", rhythm.rest, false);
    // No transition here leads into this state. Its 0.35 s is also the length ManPose uses for the
    // jerk's swing, so change both together.
    c->AddState("test1", 0.35f, false);
    c->AddState("Fall", 1.0f, true);
    c->AddState("die", 0.8f, false);
    c->AddState("Victory", 0.7f, true);
    // These apply from whichever state is current. The "isdead" false conditions below keep a dead
    // man from being pulled out of "die" into a fall or a victory, and "die" has no way out of its
    // own.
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
  // A hook belongs to its caller, so each call with one gets a fresh controller. Without one, the
  // first call builds the shared controller, and its rhythm is the one kept.
  if (pullState) return build();
  static const std::shared_ptr<const AnimatorController> shared = build();
  return shared;
}

// Expects a man without children, since his parts are found by child index, and World::Current()
// to be his world. A null controller means the shared one.
void BuildMan(SceneObject& man, const ManLook& look,
              std::shared_ptr<const AnimatorController> controller) {
  World& world = World::Current();
  Transform* root = man.transform();
  // On the man's own object, so neither the look's scale nor the pose's lean and drop affects it;
  // it covers heights 0.5 to 1.3.
  auto* volume = man.AddComponent<SphereCollider>();
  volume->isTrigger = true;
  volume->radius = 0.4f;
  volume->center = Vector3(0, 0.9f, 0);

  const std::shared_ptr<Material> body = ColourMaterial(look.color, "Man");
  const std::shared_ptr<Material> skin = ColourMaterial(Lighter(look.color, 0.18f), "Man");
  const std::shared_ptr<Material> limbs = ColourMaterial(look.limbColor(), "Man");
  const Meshes& meshes = SharedMeshes();

  SceneObject* model = world.CreateObject("Model", root);
  // The pose rewrites the model's position and rotation but not its scale, so the look's size set
  // here lasts.
  model->transform()->SetLocalScale(Vector3::one() * look.scale);
  model->AddComponent<Animator>()->SetRuntimeAnimatorController(controller ? std::move(controller)
                                                                           : MakeManController());
  model->AddComponent<ManPose>();
  // "Body" must come first and the limbs after it as ArmL, ArmR, LegL, LegR: ManPose takes
  // children 1 to 4 as its pivots. It reads the size grade from the first child of "Body", so the
  // torso leads there.
  SceneObject* parts = world.CreateObject("Body", model->transform());
  Skinned(parts->transform(), "Torso", meshes.torso, body);
  Skinned(parts->transform(), "Head", meshes.head, skin);
  Skinned(parts->transform(), "Hips", meshes.hips, body);
  Limb(model->transform(), "ArmL", {-kShoulderX, kShoulderY, 0}, meshes.arm, body);
  Limb(model->transform(), "ArmR", {kShoulderX, kShoulderY, 0}, meshes.arm, body);
  Limb(model->transform(), "LegL", {-kHipX, kHipY, 0}, meshes.leg, limbs);
  Limb(model->transform(), "LegR", {kHipX, kHipY, 0}, meshes.leg, limbs);

  SceneObject* canvas = Part(root, "Canvas", {0, 2.6f, 0});
  canvas->AddComponent<Canvas>([](Canvas& c) {
    c.renderMode = RenderMode::WorldSpace;
    c.faceCamera = true;
  });
  canvas->AddComponent<RectTransform>();
  // A hundred canvas units make one world unit.
  canvas->transform()->SetLocalScale(Vector3::one() * 0.01f);
  SceneObject* face = world.CreateObject("Emoji", canvas->transform());
  face->AddComponent<RectTransform>();
  face->AddComponent<Image>()->raycastTarget = false;  // a face over his head, not a control
  canvas->SetActive(false);

  // Raised slightly so it does not flicker against the floor, and kept outside the model so it
  // stays flat when the body leans or lies down.
  SceneObject* shadow = Part(root, "Shadow", {0, 0.03f, 0});
  shadow->transform()->SetLocalScale(Vector3::one() * look.scale);
  shadow->AddComponent<MeshFilter>()->SetSharedMesh(meshes.shadow);
  auto* blob = shadow->AddComponent<MeshRenderer>();
  blob->SetSharedMaterial(SoftShadow());
  blob->shadowCastingMode = ShadowCastingMode::Off;
  blob->receiveShadows = false;

  SceneObject* trail = Part(root, "Trail", {0, 1.0f, 0});
  auto* ribbon = trail->AddComponent<TrailRenderer>();
  ribbon->time = 0.3f;
  ribbon->startWidth = 0.25f;
  ribbon->endWidth = 0;
  // The ribbon fades and narrows to nothing over its 0.3 s in the man's own colour.
  ribbon->startColor = Color(look.color.r, look.color.g, look.color.b, 0.45f);
  ribbon->endColor = Color(look.color.r, look.color.g, look.color.b, 0);
  ribbon->SetEnabled(false);
}

}  // namespace crowdpull::content
