#pragma once
// Crt: creating objects from template objects. `parTf` defaults to no parent, `name` to the empty
// text, which keeps the engine's name for the copy. A missing template raises an EngineError.

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/primitive_type.h"
#include "game/Scripts/Main/enum.h"
#include "game/Scripts/Other/Extentions/extension_scene_object.h"
#include "game/common.h"
#include "game/math/tf.h"

namespace crowdpull {

class Crt {
 public:
  // The "Main/Effect" template at pos under the game controller's object, its material's main
  // colour set to col, destroyed after 1 s.
  static SceneObject* Effect(const Vector3& pos, const Color& col);
  // A primitive shape of the engine's kind at the record's world placement; its material's main
  // colour is col, or white when col is all zero; renamed when name is not empty; then made a
  // child of parTf keeping its world placement.
  static SceneObject* Pri(PrimitiveType type, const Tf& tf, const Color& col = Color(0, 0, 0, 0),
                          std::string_view name = {}, Transform* parTf = nullptr);

  // A copy of goPf at tf.t with rotation tf.q under parTf, local scale tf.s; its first T (the copy
  // itself for T = SceneObject).
  template <class T = SceneObject>
  static T* Go(const Template* goPf, const Tf& tf, std::string_view name = {},
               Transform* parTf = nullptr) {
    return FirstOf<T>(Copy(goPf, tf, name, parTf));
  }
  template <class T = SceneObject>
  static T* DstGo(const Template* goPf, const Tf& tf, float time, std::string_view name = {},
                  Transform* parTf = nullptr) {
    SceneObject* go = Copy(goPf, tf, name, parTf);
    engine::Destroy(go, time);
    return FirstOf<T>(go);
  }
  template <class T>
  static T* GoChild(const Template* goPf, const Tf& tf, std::string_view childs,
                    std::string_view name = {}, Transform* parTf = nullptr) {
    return Child<T>(Copy(goPf, tf, name, parTf), childs);
  }
  template <class T>
  static T* DstGoChild(const Template* goPf, const Tf& tf, float time, std::string_view childs,
                       std::string_view name = {}, Transform* parTf = nullptr) {
    SceneObject* go = Copy(goPf, tf, name, parTf);
    engine::Destroy(go, time);
    return Child<T>(go, childs);
  }

  // A copy of a random template at pos, turned by rt (Def: the template's own rotation, Rnd: a
  // random turn about the vertical axis, Rot: rot).
  static SceneObject* RndGo(const Vector3& pos, const std::vector<const Template*>& goPfs,
                            RotType rt = RotType::Def, const Quaternion& rot = {},
                            Transform* parTf = nullptr);
  // The same at a random point of the box spanned by a and b.
  static SceneObject* RndGo(const Vector3& a, const Vector3& b,
                            const std::vector<const Template*>& goPfs, RotType rt = RotType::Def,
                            const Quaternion& rot = {}, Transform* parTf = nullptr);
  static std::vector<SceneObject*> RndGos(const Vector3& a, const Vector3& b,
                                          const std::vector<const Template*>& goPfs, int n,
                                          RotType rt = RotType::Def, const Quaternion& rot = {},
                                          Transform* parTf = nullptr);
  // Up to n points at least dis apart (the existing objects gos count), at most 100000 draws in
  // all; returns the objects created, in creation order.
  static std::vector<SceneObject*> RndGos(const Vector3& a, const Vector3& b,
                                          const std::vector<SceneObject*>& gos,
                                          const std::vector<const Template*>& goPfs, int n,
                                          float dis, RotType rt = RotType::Def,
                                          const Quaternion& rot = {}, Transform* parTf = nullptr);
  static std::vector<SceneObject*> RndGos(const Vector3& a, const Vector3& b,
                                          const std::vector<const Template*>& goPfs, int n,
                                          float dis, RotType rt = RotType::Def,
                                          const Quaternion& rot = {}, Transform* parTf = nullptr) {
    return RndGos(a, b, {}, goPfs, n, dis, rt, rot, parTf);
  }

 private:
  static SceneObject* Copy(const Template* goPf, const Tf& tf, std::string_view name,
                           Transform* parTf);
  template <class T>
  static T* FirstOf(SceneObject* go) {
    if constexpr (std::is_same_v<T, SceneObject>)
      return go;
    else
      return Gc<T>(go);
  }
};

}  // namespace crowdpull
