/*
 * Carries out hierarchy, activation, material, colour and transform short-hands on a scene object
 * by forwarding them to its transform, renderers or UI components. Require guards the hierarchy
 * calls directly, while renderer access goes through FirstRenderer and the Tf calls through TfOf,
 * so a missing object raises an EngineError there. Child and Parent lookups that run out of the
 * hierarchy log an error and return null instead, so their callers must test the result. Overloads
 * taking three floats build a Vector3 and join the vector form.
 */
#include "game/Scripts/Other/Extentions/extension_scene_object.h"

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/Scripts/Other/Extentions/mat.h"

namespace crowdpull {
namespace {

// Require runs before a->name() is read, so a missing object and an object without a renderer give
// two different errors. The reference returned is never null.
Renderer& FirstRenderer(SceneObject* a, const char* operation) {
  Renderer* r = Gc<Renderer>(Require(a, operation));
  if (!r) throw EngineError(std::string(operation) + ": '" + a->name() + "' has no renderer");
  return *r;
}

// The operation text is shared, so the error for a missing object reads the same for every Tf
// call.
Transform& TfOf(SceneObject* a) { return *Require(a, "transform short-hand")->transform(); }

}  // namespace

SceneObject* Require(SceneObject* object, const char* operation) {
  if (!object) throw EngineError(std::string(operation) + " on a missing scene object");
  return object;
}

// Walks down one level per index, starting at the object's own transform. The path {1, 0} gives
// the first child of the second child, and an empty path gives the object's own transform.
Transform* Child(SceneObject* a, const ChildPath& childs) {
  Transform* t = Require(a, "Child")->transform();
  for (int index : childs) {
    // The limit is the child count of the transform reached so far, not of the starting object, so
    // it has to be tested again at each level before GetChild.
    if (index < 0 || index >= t->childCount()) {
      Debug::LogError("Child: index " + std::to_string(index) + " of the path " +
                      ChildPathText(childs) + " from '" + a->name() + "' is out of range ('" +
                      t->gameObject()->name() + "' has " + std::to_string(t->childCount()) +
                      " children)");
      return nullptr;
    }
    t = t->GetChild(index);
  }
  return t;
}

Transform* Child(SceneObject* a, std::string_view childs) {
  return Child(a, ParseChildPath(childs));
}

// Counts levels above the direct parent: 0 gives the parent, 1 the grandparent. A negative number
// skips the loop and also gives the parent.
Transform* Parent(SceneObject* a, int parent) {
  Transform* t = Require(a, "Parent")->transform()->parent();
  // Testing t first ends the climb at the root, where parent() gives null, before another step
  // would dereference it.
  for (int level = parent; t && level >= 1; --level) t = t->parent();
  if (!t)
    Debug::LogError("Parent: '" + a->name() + "' has no ancestor " + std::to_string(parent) +
                    " levels above its parent");
  return t;
}

std::vector<Transform*> Childs(SceneObject* a) {
  return Require(a, "Childs")->transform()->children();
}

std::vector<SceneObject*> ChildGos(SceneObject* a) {
  std::vector<SceneObject*> gos;
  for (Transform* t : Require(a, "ChildGos")->transform()->children())
    gos.push_back(t->gameObject());
  return gos;
}

Transform* Find(SceneObject* a, std::string_view name) {
  return Require(a, "Find")->transform()->Find(name);
}

void Active(SceneObject* a, bool active) { Require(a, "Active")->SetActive(active); }

// A null or dead object counts as not enabled instead of raising an error. The null test must stay
// first because the other two calls dereference the pointer.
bool Enabled(SceneObject* a) { return a && a->alive() && a->activeSelf(); }
bool Enabled(const Ref<SceneObject>& a) { return a && a->activeSelf(); }

void Parent(SceneObject* a, Transform* parTf) {
  Require(a, "Parent")->transform()->SetParent(parTf, true);
}
void SibIdx(SceneObject* a, int i) { Require(a, "SibIdx")->transform()->SetSiblingIndex(i); }
int SibIdx(SceneObject* a) { return Require(a, "SibIdx")->transform()->GetSiblingIndex(); }
void SibFirst(SceneObject* a) { Require(a, "SibFirst")->transform()->SetAsFirstSibling(); }
void SibLast(SceneObject* a) { Require(a, "SibLast")->transform()->SetAsLastSibling(); }

bool Tag(SceneObject* a, std::string_view tag) { return Require(a, "Tag")->CompareTag(tag); }

std::shared_ptr<Material> RenMat(SceneObject* a) { return FirstRenderer(a, "RenMat").material(); }
std::vector<std::shared_ptr<Material>> RenMats(SceneObject* a) {
  return FirstRenderer(a, "RenMats").materials();
}
// Reaches only the material that the first renderer returns; objects with several renderers need
// MatLis to get at the others.
void RenMatCol(SceneObject* a, const Color& col) { RenMat(a)->SetColor(col); }
void RenMatCol(SceneObject* a, std::string_view name, const Color& col) {
  RenMat(a)->SetColor(name, col);
}
Color RenMatCol(SceneObject* a) { return RenMat(a)->color(); }
Color RenMatCol(SceneObject* a, std::string_view name) { return RenMat(a)->GetColor(name); }

// An Image takes precedence over a Text when the object has both. The col argument is only the
// fallback returned when neither is found; nothing is recoloured.
Color UiCol(SceneObject* a, const Color& col) {
  if (Image* image = Gc<Image>(a)) return image->color;
  if (Text* text = Gc<Text>(a)) return text->color;  // 3-D text meshes are texts too
  return col;
}

// Joins the materials of the renderers found by Gca in the order they come. Duplicates and null
// entries are kept, so a material listed by two renderers can appear twice.
std::vector<std::shared_ptr<Material>> MatLis(SceneObject* a) {
  std::vector<std::shared_ptr<Material>> all;
  for (Renderer* r : Gca<Renderer>(a))
    for (const auto& m : r->materials()) all.push_back(m);
  return all;
}

// Changes the render mode of the same material objects it returns, so the call has a lasting
// effect even if the result is dropped. Null entries are skipped here but stay in the list.
std::vector<std::shared_ptr<Material>> MatLisTransparent(SceneObject* a) {
  std::vector<std::shared_ptr<Material>> all = MatLis(a);
  for (const auto& m : all)
    if (m) Mat::RenMode(*m, RenderingMode::Transparent);
  return all;
}

Vector3 TfDir(SceneObject* a, float x, float y, float z) { return TfDir(a, Vector3(x, y, z)); }
Vector3 TfDir(SceneObject* a, const Vector3& dir) { return TfOf(a).TransformDirection(dir); }
Vector3 TfInvDir(SceneObject* a, float x, float y, float z) {
  return TfInvDir(a, Vector3(x, y, z));
}
Vector3 TfInvDir(SceneObject* a, const Vector3& dir) {
  return TfOf(a).InverseTransformDirection(dir);
}
Vector3 TfPnt(SceneObject* a, float x, float y, float z) { return TfPnt(a, Vector3(x, y, z)); }
Vector3 TfPnt(SceneObject* a, const Vector3& pnt) { return TfOf(a).TransformPoint(pnt); }
Vector3 TfInvPnt(SceneObject* a, float x, float y, float z) {
  return TfInvPnt(a, Vector3(x, y, z));
}
Vector3 TfInvPnt(SceneObject* a, const Vector3& pnt) { return TfOf(a).InverseTransformPoint(pnt); }
Vector3 TfVec(SceneObject* a, float x, float y, float z) { return TfVec(a, Vector3(x, y, z)); }
Vector3 TfVec(SceneObject* a, const Vector3& vec) { return TfOf(a).TransformVector(vec); }
Vector3 TfInvVec(SceneObject* a, float x, float y, float z) {
  return TfInvVec(a, Vector3(x, y, z));
}
Vector3 TfInvVec(SceneObject* a, const Vector3& vec) { return TfOf(a).InverseTransformVector(vec); }

void TfLookAt(SceneObject* a, const Transform* tf) { TfLookAt(a, tf, Vector3::up()); }
void TfLookAt(SceneObject* a, const Transform* tf, const Vector3& up) {
  // The target is dereferenced below, so null has to be refused here; this happens before the
  // object itself is checked.
  if (!tf) throw EngineError("TfLookAt: no transform to look at");
  TfOf(a).LookAt(*tf, up);
}
void TfLookAt(SceneObject* a, const Vector3& pos) { TfOf(a).LookAt(pos); }
void TfLookAt(SceneObject* a, const Vector3& pos, const Vector3& up) { TfOf(a).LookAt(pos, up); }
void TfRot(SceneObject* a, float x, float y, float z, Space spc) {
  TfRot(a, Vector3(x, y, z), spc);
}
void TfRot(SceneObject* a, const Vector3& rot, Space spc) { TfOf(a).Rotate(rot, spc); }
void TfRot(SceneObject* a, const Vector3& axis, float ang, Space spc) {
  TfOf(a).Rotate(axis, ang, spc);
}
void TfRotAround(SceneObject* a, const Vector3& pnt, const Vector3& axis, float ang) {
  TfOf(a).RotateAround(pnt, axis, ang);
}
void TfTra(SceneObject* a, float x, float y, float z, Space spc) {
  TfTra(a, Vector3(x, y, z), spc);
}
void TfTra(SceneObject* a, const Vector3& tra, Space spc) { TfOf(a).Translate(tra, spc); }
void TfTra(SceneObject* a, float x, float y, float z, const Transform* tf) {
  TfTra(a, Vector3(x, y, z), tf);
}
// Unlike TfLookAt, this passes tf on as a pointer without a null test, leaving the meaning of null
// to Translate.
void TfTra(SceneObject* a, const Vector3& tra, const Transform* tf) { TfOf(a).Translate(tra, tf); }

}  // namespace crowdpull
