#pragma once
// ExtensionSceneObject: the short-hands on scene objects for walking the hierarchy, finding
// components, switching objects on and off and editing the hierarchy. This family holds the
// implementations; ExtensionComponent, ExtensionCollision and ExtensionCollision2D
// (extension_forwarding.h) take their receiver's scene object and call these.
//
// A child index out of range, or a parent level above the root, is reported in the log and the
// operation returns nullptr (the activation short-hands then do nothing). An operation on a
// missing receiver raises an EngineError.
//
// The transform properties (Tp, Tlp, Tr …) live in extension_scene_object_tf.h and the rigid-body
// short-hands (Rb, RbConstraints …) in extension_scene_object_rb.h; both are generated (IO).

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/Scripts/Other/Extentions/child_path.h"
#include "game/common.h"

namespace engine {
class Material;
}

namespace crowdpull {

// The receiver, or an EngineError naming the operation when it is missing.
SceneObject* Require(SceneObject* object, const char* operation);

// --- Component look-up ---------------------------------------------------------------------------
template <class T>
T* Gc(SceneObject* a) {
  return a ? a->GetComponent<T>() : nullptr;
}
// On the object or its active descendants (the object first, then depth first).
template <class T>
T* Gcic(SceneObject* a) {
  return a ? a->GetComponentInChildren<T>() : nullptr;
}
// On the object or its ancestors.
template <class T>
T* Gcip(SceneObject* a) {
  return a ? a->GetComponentInParent<T>() : nullptr;
}
template <class T>
std::vector<T*> Gcs(SceneObject* a) {
  return a ? a->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Gcsic(SceneObject* a) {
  return a ? a->GetComponentsInChildren<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Gcsip(SceneObject* a) {
  std::vector<T*> found;
  for (Transform* t = a ? a->transform() : nullptr; t; t = t->parent())
    for (T* c : t->gameObject()->GetComponents<T>()) found.push_back(c);
  return found;
}
// Own components first (when the object holds a T), then the whole Gcsic result.
template <class T>
std::vector<T*> Gca(SceneObject* a) {
  std::vector<T*> all;
  if (Gc<T>(a)) all = Gcs<T>(a);
  std::vector<T*> below = Gcsic<T>(a);
  all.insert(all.end(), below.begin(), below.end());
  return all;
}
template <class T>
bool Contains(SceneObject* a) {
  return Gc<T>(a) != nullptr;
}

// --- Hierarchy navigation ------------------------------------------------------------------------
Transform* Child(SceneObject* a, const ChildPath& childs);
Transform* Child(SceneObject* a, std::string_view childs = {});
template <std::integral... I>
requires(sizeof...(I) > 0) Transform* Child(SceneObject* a, I... childs) {
  return Child(a, ChildPath{static_cast<int>(childs)...});
}
template <class... P>
SceneObject* ChildGo(SceneObject* a, const P&... childs) {
  Transform* t = Child(a, childs...);
  return t ? t->gameObject() : nullptr;
}
template <class T, class... P>
T* Child(SceneObject* a, const P&... childs) {
  return Gc<T>(ChildGo(a, childs...));
}

// The ancestor `parent` levels above the direct parent (negative levels count as 0).
Transform* Parent(SceneObject* a, int parent = 0);
inline SceneObject* ParentGo(SceneObject* a, int parent = 0) {
  Transform* t = Parent(a, parent);
  return t ? t->gameObject() : nullptr;
}
template <class T>
T* Parent(SceneObject* a, int parent = 0) {
  return Gc<T>(ParentGo(a, parent));
}

template <class... P>
Transform* ParentChild(SceneObject* a, int parent, const P&... childs) {
  SceneObject* up = ParentGo(a, parent);
  return up ? Child(up, childs...) : nullptr;
}
template <class... P>
SceneObject* ParentChildGo(SceneObject* a, int parent, const P&... childs) {
  Transform* t = ParentChild(a, parent, childs...);
  return t ? t->gameObject() : nullptr;
}
template <class T, class... P>
T* ParentChild(SceneObject* a, int parent, const P&... childs) {
  return Gc<T>(ParentChildGo(a, parent, childs...));
}

// The direct parent's child `sibling` (which may be the receiver itself).
inline Transform* Sibling(SceneObject* a, int sibling = 0) { return ParentChild(a, 0, sibling); }
inline SceneObject* SiblingGo(SceneObject* a, int sibling = 0) {
  Transform* t = Sibling(a, sibling);
  return t ? t->gameObject() : nullptr;
}
template <class T>
T* Sibling(SceneObject* a, int sibling = 0) {
  return Gc<T>(SiblingGo(a, sibling));
}

std::vector<Transform*> Childs(SceneObject* a);
std::vector<SceneObject*> ChildGos(SceneObject* a);
// The first T of each direct child that holds one, in child order.
template <class T>
std::vector<T*> Childs(SceneObject* a) {
  std::vector<T*> found;
  Transform* t = Require(a, "Childs")->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (T* c = t->GetChild(i)->gameObject()->template GetComponent<T>()) found.push_back(c);
  return found;
}

// A descendant by name, or by a path of names "a/b"; nullptr when nothing matches.
Transform* Find(SceneObject* a, std::string_view name);
inline SceneObject* FindGo(SceneObject* a, std::string_view name) {
  Transform* t = Find(a, name);
  return t ? t->gameObject() : nullptr;
}
template <class T>
T* Find(SceneObject* a, std::string_view name) {
  return Gc<T>(FindGo(a, name));
}

// --- Activation ----------------------------------------------------------------------------------
void Active(SceneObject* a, bool active);
inline void Show(SceneObject* a) { Active(a, true); }
inline void Hide(SceneObject* a) { Active(a, false); }
inline void SiblingActive(SceneObject* a, bool active, int sibling = 0) {
  if (SceneObject* s = SiblingGo(a, sibling)) Active(s, active);
}
inline void SiblingShow(SceneObject* a, int sibling = 0) { SiblingActive(a, true, sibling); }
inline void SiblingHide(SceneObject* a, int sibling = 0) { SiblingActive(a, false, sibling); }
inline void ParentActive(SceneObject* a, bool active, int parent = 0) {
  if (SceneObject* p = ParentGo(a, parent)) Active(p, active);
}
inline void ParentShow(SceneObject* a, int parent = 0) { ParentActive(a, true, parent); }
inline void ParentHide(SceneObject* a, int parent = 0) { ParentActive(a, false, parent); }
template <class... P>
void ChildActive(SceneObject* a, bool active, const P&... childs) {
  if (SceneObject* c = ChildGo(a, childs...)) Active(c, active);
}
template <class... P>
void ChildShow(SceneObject* a, const P&... childs) {
  ChildActive(a, true, childs...);
}
template <class... P>
void ChildHide(SceneObject* a, const P&... childs) {
  ChildActive(a, false, childs...);
}
template <class... P>
void ParentChildActive(SceneObject* a, bool active, int parent, const P&... childs) {
  if (SceneObject* c = ParentChildGo(a, parent, childs...)) Active(c, active);
}
template <class... P>
void ParentChildShow(SceneObject* a, int parent, const P&... childs) {
  ParentChildActive(a, true, parent, childs...);
}
template <class... P>
void ParentChildHide(SceneObject* a, int parent, const P&... childs) {
  ParentChildActive(a, false, parent, childs...);
}
// The object still exists and its own active flag is set (the parents are not consulted).
// Pass a handle to ask about an object that may have been destroyed.
bool Enabled(SceneObject* a);
bool Enabled(const Ref<SceneObject>& a);

// --- Hierarchy editing ---------------------------------------------------------------------------
// Makes the object a child of parTf, keeping its world placement.
void Parent(SceneObject* a, Transform* parTf);
void SibIdx(SceneObject* a, int i);
int SibIdx(SceneObject* a);
void SibFirst(SceneObject* a);
void SibLast(SceneObject* a);
// Destroy(a, t), which destroys the object after t seconds, is the engine's own Destroy.
// Destroys the objects of Childs<T>() from index sta up to (not including) end; a negative end
// means all of them.
template <class T>
void DestroyChilds(SceneObject* a, int sta = 0, int end = -1) {
  std::vector<SceneObject*> owners;
  if constexpr (std::is_same_v<T, SceneObject>) {
    owners = ChildGos(a);
  } else {
    for (T* c : Childs<T>(a)) owners.push_back(c->gameObject());
  }
  if (end < 0) end = static_cast<int>(owners.size());
  if (sta < 0 || end > static_cast<int>(owners.size()))
    throw EngineError("DestroyChilds: the range " + std::to_string(sta) + ".." +
                      std::to_string(end) + " lies outside the " + std::to_string(owners.size()) +
                      " matching children");
  for (int i = sta; i < end; ++i) engine::Destroy(owners[i], 0.0f);
}
inline void DestroyChilds(SceneObject* a, int sta = 0, int end = -1) {
  DestroyChilds<SceneObject>(a, sta, end);
}
bool Tag(SceneObject* a, std::string_view tag);

// --- Rendering -----------------------------------------------------------------------------------
// The own material instance of the object's first renderer, and all of that renderer's.
std::shared_ptr<Material> RenMat(SceneObject* a);
std::vector<std::shared_ptr<Material>> RenMats(SceneObject* a);
void RenMatCol(SceneObject* a, const Color& col);
void RenMatCol(SceneObject* a, std::string_view name, const Color& col);
Color RenMatCol(SceneObject* a);
Color RenMatCol(SceneObject* a, std::string_view name);
// The colour of the object's UI image, else its text (3-D text meshes included); `col` when it
// has neither.
Color UiCol(SceneObject* a, const Color& col = Color(0, 0, 0, 0));
// Every material instance of every renderer of Gca<Renderer>(), renderer by renderer.
std::vector<std::shared_ptr<Material>> MatLis(SceneObject* a);
// MatLis(), each switched to the Transparent rendering mode first.
std::vector<std::shared_ptr<Material>> MatLisTransparent(SceneObject* a);

// --- Space conversions: directions (rotation), points (placement), vectors (rotation and scale)
Vector3 TfDir(SceneObject* a, float x, float y, float z);
Vector3 TfDir(SceneObject* a, const Vector3& dir);
Vector3 TfInvDir(SceneObject* a, float x, float y, float z);
Vector3 TfInvDir(SceneObject* a, const Vector3& dir);
Vector3 TfPnt(SceneObject* a, float x, float y, float z);
Vector3 TfPnt(SceneObject* a, const Vector3& pnt);
Vector3 TfInvPnt(SceneObject* a, float x, float y, float z);
Vector3 TfInvPnt(SceneObject* a, const Vector3& pnt);
Vector3 TfVec(SceneObject* a, float x, float y, float z);
Vector3 TfVec(SceneObject* a, const Vector3& vec);
Vector3 TfInvVec(SceneObject* a, float x, float y, float z);
Vector3 TfInvVec(SceneObject* a, const Vector3& vec);

// --- Motions (Space::Self when no space is given)
void TfLookAt(SceneObject* a, const Transform* tf);
void TfLookAt(SceneObject* a, const Transform* tf, const Vector3& up);
void TfLookAt(SceneObject* a, const Vector3& pos);
void TfLookAt(SceneObject* a, const Vector3& pos, const Vector3& up);
void TfRot(SceneObject* a, float x, float y, float z, Space spc = Space::Self);
void TfRot(SceneObject* a, const Vector3& rot, Space spc = Space::Self);
void TfRot(SceneObject* a, const Vector3& axis, float ang, Space spc = Space::Self);
void TfRotAround(SceneObject* a, const Vector3& pnt, const Vector3& axis, float ang);
void TfTra(SceneObject* a, float x, float y, float z, Space spc = Space::Self);
void TfTra(SceneObject* a, const Vector3& tra, Space spc = Space::Self);
void TfTra(SceneObject* a, float x, float y, float z, const Transform* tf);
void TfTra(SceneObject* a, const Vector3& tra, const Transform* tf);

}  // namespace crowdpull
