#include "game/Scripts/Other/Extentions/extension_scene_object.h"

#include "engine/physics/rigid_body.h"

namespace crowdpull {

SceneObject* Require(SceneObject* a, const char* operation) {
  if (!a) throw EngineError(std::string(operation) + " on a missing scene object");
  return a;
}

RigidBody* Rb(SceneObject* a) { return Gc<RigidBody>(a); }

Transform* Child(SceneObject* a, const ChildPath& childs) {
  Transform* t = Require(a, "Child")->transform();
  for (int index : childs) {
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

Transform* Parent(SceneObject* a, int parent) {
  Transform* t = Require(a, "Parent")->transform()->parent();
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

}  // namespace crowdpull
