/*
 * Builds a graphic's mesh and keeps it until its inputs change. Mesh compares a version number
 * from the subclass and the list of effect settings with those of the last build; on a difference
 * BuildMesh has PopulateMesh fill the mesh, then passes it through the enabled effects in the
 * order GetComponents gives. Shadow and Outline put tinted copies ahead of the original parts in
 * the list, so the copies draw first.
 */
#include "engine/ui/graphic.h"

#include <typeinfo>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
  return gameObject()->GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

void Graphic::BuildMesh(UIMesh& mesh, float pixelScale) {
  mesh.Clear();
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  PopulateMesh(mesh, rt->rect(), pixelScale);
  if (!gameObject()->GetComponent<BaseMeshEffect>()) return;
  for (auto* effect : gameObject()->GetComponents<BaseMeshEffect>())
    if (effect->enabled()) effect->ModifyMesh(mesh);
}

bool Graphic::EffectKey::operator==(const EffectKey& o) const {
  return outline == o.outline && color.r == o.color.r && color.g == o.color.g &&
         color.b == o.color.b && color.a == o.color.a && distance.x == o.distance.x &&
         distance.y == o.distance.y && useGraphicAlpha == o.useGraphicAlpha;
}

const UIMesh& Graphic::Mesh(float pixelScale) {
  const RectTransform* rt = rectTransform();
  if (!rt) {
    // Forgets the kept version, so the mesh is rebuilt once a RectTransform is back.
    builtVersion_ = 0;
    built_.Clear();
    builtBounds_ = Rect{};
    return built_;
  }
  uint64_t version = MeshVersion(rt->rect(), pixelScale);
  std::vector<EffectKey>& effects = effectsScratch_;  // kept for its storage
  effects.clear();
  // Most graphics have no effect: look for one before asking for the list.
  if (gameObject()->GetComponent<BaseMeshEffect>())
    for (auto* effect : gameObject()->GetComponents<BaseMeshEffect>()) {
      if (!effect->enabled()) continue;
      // Exact types, since a class derived from Shadow could read inputs that EffectKey does not
      // hold.
      const std::type_info& type = typeid(*effect);
      if (type != typeid(Shadow) && type != typeid(Outline)) {
        version = 0;  // an effect of unknown inputs: never kept
        break;
      }
      const auto* shadow = static_cast<const Shadow*>(effect);
      effects.push_back({type == typeid(Outline), shadow->effectColor, shadow->effectDistance,
                         shadow->useGraphicAlpha});
    }
  if (version != 0 && version == builtVersion_ && effects == builtEffects_) return built_;
  BuildMesh(built_, pixelScale);
  // Taken after the effects, so the bounds include shadows.
  builtBounds_ = built_.bounds();
  builtVersion_ = version;
  // The swap hands the old list's storage to the scratch vector, which is cleared on the next
  // call.
  std::swap(builtEffects_, effects);
  return built_;
}

void Graphic::PopulateMesh(UIMesh& mesh, const Rect& rect, float /*pixelScale*/) {
  mesh.AddQuad(nullptr, rect.min(), rect.max(), {0, 0}, {1, 1}, color);
}

void Shadow::AppendCopy(UIMesh& out, const UIMesh& source, Vector2 offset) const {
  for (const auto& part : source.parts) {
    UIMesh::Part copy = part;
    for (auto& v : copy.vertices) {
      v.position += offset;
      // An effect alpha of 0.5 on a vertex of alpha 0.5 gives 0.25, so a fading graphic takes its
      // shadow with it.
      const float a = useGraphicAlpha ? v.color.a * effectColor.a : effectColor.a;
      v.color = Color(effectColor.r, effectColor.g, effectColor.b, a);
    }
    out.parts.push_back(std::move(copy));
  }
}

void Shadow::ModifyMesh(UIMesh& mesh) {
  UIMesh result;
  AppendCopy(result, mesh, effectDistance);
  // The originals go last, to be drawn over their copies. Effects stack: Shadow then Outline turn
  // one part into 2, then 10.
  for (auto& part : mesh.parts) result.parts.push_back(std::move(part));
  mesh = std::move(result);
}

void Outline::ModifyMesh(UIMesh& mesh) {
  UIMesh result;
  const Vector2 d = effectDistance;
  for (Vector2 offset :
       {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)})
    AppendCopy(result, mesh, offset);
  for (auto& part : mesh.parts) result.parts.push_back(std::move(part));
  mesh = std::move(result);
}

}  // namespace engine
