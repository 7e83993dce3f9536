/*
 * Forwards the Rb short-hands to the rigid-body operations and gives access to the materials and
 * UI colours of a scene object. The single-material functions go through one renderer look-up that
 * throws, whereas UiCol and the two list functions treat a missing component as an ordinary
 * result.
 */
#include "game/Scripts/Other/Extentions/extension_scene_object_rb.h"

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/Scripts/Other/Extentions/extension_scene_object.h"
#include "game/Scripts/Other/Extentions/mat.h"

namespace crowdpull {
namespace {

// Require runs first, so a missing receiver is reported before a->name() is needed for the second
// message. Both errors carry the caller's operation name; the colour functions go through RenMat
// and so report "RenMat".
Renderer& FirstRenderer(SceneObject* a, const char* operation) {
  Renderer* r = Gc<Renderer>(Require(a, operation));
  if (!r) throw EngineError(std::string(operation) + ": '" + a->name() + "' has no renderer");
  return *r;
}

}  // namespace

void RbConstraints(SceneObject* a, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX,
                   bool isFrzRotY, bool isFrzRotZ) {
  Constraints(Rb(a), isFrzPosX, isFrzPosY, isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ);
}
void RbFreezeAll(SceneObject* a) { FreezeAll(Rb(a)); }
void RbFreezePos(SceneObject* a) { FreezePos(Rb(a)); }
void RbFreezeRot(SceneObject* a) { FreezeRot(Rb(a)); }
void RbNone(SceneObject* a) { None(Rb(a)); }
void RbV0(SceneObject* a) { V0(Rb(a)); }
void RbUseG(SceneObject* a, bool useGravity) { UseG(Rb(a), useGravity); }
void RbNoG(SceneObject* a) { NoG(Rb(a)); }

std::shared_ptr<Material> RenMat(SceneObject* a) { return FirstRenderer(a, "RenMat").material(); }
std::vector<std::shared_ptr<Material>> RenMats(SceneObject* a) {
  return FirstRenderer(a, "RenMats").materials();
}
void RenMatCol(SceneObject* a, const Color& col) { RenMat(a)->SetColor(col); }
void RenMatCol(SceneObject* a, std::string_view name, const Color& col) {
  RenMat(a)->SetColor(name, col);
}
Color RenMatCol(SceneObject* a) { return RenMat(a)->color(); }
Color RenMatCol(SceneObject* a, std::string_view name) { return RenMat(a)->GetColor(name); }

// An image wins over a text when the object has both. Gc accepts a null receiver, so a null object
// also gives col instead of an error.
Color UiCol(SceneObject* a, const Color& col) {
  if (Image* image = Gc<Image>(a)) return image->color;
  if (Text* text = Gc<Text>(a)) return text->color;  // 3-D text meshes are texts too
  return col;
}

// Without renderers the list is empty and nothing is thrown, unlike RenMats.
std::vector<std::shared_ptr<Material>> MatLis(SceneObject* a) {
  std::vector<std::shared_ptr<Material>> all;
  for (Renderer* r : Gca<Renderer>(a))
    for (const auto& m : r->materials()) all.push_back(m);
  return all;
}

std::vector<std::shared_ptr<Material>> MatLisTransparent(SceneObject* a) {
  std::vector<std::shared_ptr<Material>> all = MatLis(a);
  // Empty slots are not switched but stay in the result, so indices match those of MatLis.
  for (const auto& m : all)
    if (m) Mat::RenMode(*m, RenderingMode::Transparent);
  return all;
}

}  // namespace crowdpull
