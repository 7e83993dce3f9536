#pragma once
// The forwarding families ExtensionComponent, ExtensionCollision and ExtensionCollision2D: every
// short-hand of ExtensionSceneObject also takes a component (any component or behaviour, as a
// pointer or a handle), a 3-D collision record or a 2-D collision record. Each forwards to the
// scene-object operation of the same name on SceneObjectOf(receiver), with the same remaining
// arguments: one implementation, four receivers.
//
// Destroy(component, t) destroys the component's whole object, as on the other receivers. (Only a
// plain `Component*` picks the engine's own Destroy of just that component.)

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/physics/collision.h"
#include "game/Scripts/Other/Extentions/extension_scene_object.h"
#include "game/Scripts/Other/Extentions/extension_scene_object_rb.h"
#include "game/Scripts/Other/Extentions/extension_scene_object_tf.h"

namespace crowdpull {

// --- How a receiver leads to its scene object ----------------------------------------------------
inline SceneObject* SceneObjectOf(SceneObject* a) { return a; }
inline SceneObject* SceneObjectOf(const Component* a) { return a ? a->gameObject() : nullptr; }
// The other body's object.
inline SceneObject* SceneObjectOf(const Collision& a) { return a.gameObject(); }
inline SceneObject* SceneObjectOf(const Collision2D& a) { return a.gameObject(); }
// A handle's object, or nullptr once it is gone.
template <class T>
SceneObject* SceneObjectOf(const Ref<T>& a) {
  return SceneObjectOf(a.get());
}

template <class R>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// Receivers of the forwarding families (a scene object itself takes the implementations).
template <class R>
concept ForwardedReceiver =
    (std::is_pointer_v<R> &&
     std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<R>>>) ||
    std::same_as<R, Collision> || std::same_as<R, Collision2D> || kIsRef<R>;

template <ForwardedReceiver R>
void Destroy(const R& a, float t = 0) {
  engine::Destroy(Require(SceneObjectOf(a), "Destroy"), t);
}

// --- Forwarders ----------------------------------------------------------------------------------
template <ForwardedReceiver R, class... Args>
auto Rb(const R& a, Args&&... args)
    -> decltype(Rb(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Rb(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Child(const R& a, Args&&... args)
    -> decltype(Child(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Child(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ChildGo(const R& a, Args&&... args)
    -> decltype(ChildGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ChildGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Parent(const R& a, Args&&... args)
    -> decltype(Parent(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Parent(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ParentGo(const R& a, Args&&... args)
    -> decltype(ParentGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ParentChild(const R& a, Args&&... args)
    -> decltype(ParentChild(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentChild(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ParentChildGo(const R& a, Args&&... args)
    -> decltype(ParentChildGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentChildGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Sibling(const R& a, Args&&... args)
    -> decltype(Sibling(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Sibling(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto SiblingGo(const R& a, Args&&... args)
    -> decltype(SiblingGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return SiblingGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Childs(const R& a, Args&&... args)
    -> decltype(Childs(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Childs(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ChildGos(const R& a, Args&&... args)
    -> decltype(ChildGos(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ChildGos(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Find(const R& a, Args&&... args)
    -> decltype(Find(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Find(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto FindGo(const R& a, Args&&... args)
    -> decltype(FindGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return FindGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Active(const R& a, Args&&... args)
    -> decltype(Active(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Active(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Show(const R& a, Args&&... args)
    -> decltype(Show(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Show(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Hide(const R& a, Args&&... args)
    -> decltype(Hide(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Hide(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto SiblingActive(const R& a, Args&&... args)
    -> decltype(SiblingActive(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return SiblingActive(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto SiblingShow(const R& a, Args&&... args)
    -> decltype(SiblingShow(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return SiblingShow(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto SiblingHide(const R& a, Args&&... args)
    -> decltype(SiblingHide(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return SiblingHide(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ParentActive(const R& a, Args&&... args)
    -> decltype(ParentActive(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentActive(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ParentShow(const R& a, Args&&... args)
    -> decltype(ParentShow(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentShow(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ParentHide(const R& a, Args&&... args)
    -> decltype(ParentHide(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentHide(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ChildActive(const R& a, Args&&... args)
    -> decltype(ChildActive(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ChildActive(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ChildShow(const R& a, Args&&... args)
    -> decltype(ChildShow(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ChildShow(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ChildHide(const R& a, Args&&... args)
    -> decltype(ChildHide(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ChildHide(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ParentChildActive(const R& a, Args&&... args)
    -> decltype(ParentChildActive(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentChildActive(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ParentChildShow(const R& a, Args&&... args)
    -> decltype(ParentChildShow(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentChildShow(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto ParentChildHide(const R& a, Args&&... args)
    -> decltype(ParentChildHide(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentChildHide(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Enabled(const R& a, Args&&... args)
    -> decltype(Enabled(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Enabled(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto SibIdx(const R& a, Args&&... args)
    -> decltype(SibIdx(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return SibIdx(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto SibFirst(const R& a, Args&&... args)
    -> decltype(SibFirst(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return SibFirst(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto SibLast(const R& a, Args&&... args)
    -> decltype(SibLast(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return SibLast(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto DestroyChilds(const R& a, Args&&... args)
    -> decltype(DestroyChilds(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return DestroyChilds(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Tag(const R& a, Args&&... args)
    -> decltype(Tag(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tag(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Tp(const R& a, Args&&... args)
    -> decltype(Tp(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tp(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpX(const R& a, Args&&... args)
    -> decltype(TpX(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpX(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpY(const R& a, Args&&... args)
    -> decltype(TpY(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpY(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpZ(const R& a, Args&&... args)
    -> decltype(TpZ(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpZ(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpXy(const R& a, Args&&... args)
    -> decltype(TpXy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpXy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpXz(const R& a, Args&&... args)
    -> decltype(TpXz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpXz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpYz(const R& a, Args&&... args)
    -> decltype(TpYz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpYz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpD(const R& a, Args&&... args)
    -> decltype(TpD(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpD(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpDx(const R& a, Args&&... args)
    -> decltype(TpDx(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpDx(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpDy(const R& a, Args&&... args)
    -> decltype(TpDy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpDy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpDz(const R& a, Args&&... args)
    -> decltype(TpDz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpDz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpDxy(const R& a, Args&&... args)
    -> decltype(TpDxy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpDxy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpDxz(const R& a, Args&&... args)
    -> decltype(TpDxz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpDxz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TpDyz(const R& a, Args&&... args)
    -> decltype(TpDyz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpDyz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Tlp(const R& a, Args&&... args)
    -> decltype(Tlp(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tlp(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpX(const R& a, Args&&... args)
    -> decltype(TlpX(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpX(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpY(const R& a, Args&&... args)
    -> decltype(TlpY(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpY(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpZ(const R& a, Args&&... args)
    -> decltype(TlpZ(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpZ(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpXy(const R& a, Args&&... args)
    -> decltype(TlpXy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpXy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpXz(const R& a, Args&&... args)
    -> decltype(TlpXz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpXz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpYz(const R& a, Args&&... args)
    -> decltype(TlpYz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpYz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpD(const R& a, Args&&... args)
    -> decltype(TlpD(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpD(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpDx(const R& a, Args&&... args)
    -> decltype(TlpDx(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpDx(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpDy(const R& a, Args&&... args)
    -> decltype(TlpDy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpDy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpDz(const R& a, Args&&... args)
    -> decltype(TlpDz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpDz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpDxy(const R& a, Args&&... args)
    -> decltype(TlpDxy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpDxy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpDxz(const R& a, Args&&... args)
    -> decltype(TlpDxz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpDxz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlpDyz(const R& a, Args&&... args)
    -> decltype(TlpDyz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpDyz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Tls(const R& a, Args&&... args)
    -> decltype(Tls(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tls(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsX(const R& a, Args&&... args)
    -> decltype(TlsX(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsX(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsY(const R& a, Args&&... args)
    -> decltype(TlsY(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsY(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsZ(const R& a, Args&&... args)
    -> decltype(TlsZ(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsZ(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsXy(const R& a, Args&&... args)
    -> decltype(TlsXy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsXy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsXz(const R& a, Args&&... args)
    -> decltype(TlsXz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsXz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsYz(const R& a, Args&&... args)
    -> decltype(TlsYz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsYz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsD(const R& a, Args&&... args)
    -> decltype(TlsD(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsD(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsDx(const R& a, Args&&... args)
    -> decltype(TlsDx(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsDx(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsDy(const R& a, Args&&... args)
    -> decltype(TlsDy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsDy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsDz(const R& a, Args&&... args)
    -> decltype(TlsDz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsDz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsDxy(const R& a, Args&&... args)
    -> decltype(TlsDxy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsDxy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsDxz(const R& a, Args&&... args)
    -> decltype(TlsDxz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsDxz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TlsDyz(const R& a, Args&&... args)
    -> decltype(TlsDyz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlsDyz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Te(const R& a, Args&&... args)
    -> decltype(Te(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Te(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeX(const R& a, Args&&... args)
    -> decltype(TeX(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeX(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeY(const R& a, Args&&... args)
    -> decltype(TeY(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeY(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeZ(const R& a, Args&&... args)
    -> decltype(TeZ(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeZ(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeXy(const R& a, Args&&... args)
    -> decltype(TeXy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeXy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeXz(const R& a, Args&&... args)
    -> decltype(TeXz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeXz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeYz(const R& a, Args&&... args)
    -> decltype(TeYz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeYz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeD(const R& a, Args&&... args)
    -> decltype(TeD(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeD(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeDx(const R& a, Args&&... args)
    -> decltype(TeDx(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeDx(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeDy(const R& a, Args&&... args)
    -> decltype(TeDy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeDy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeDz(const R& a, Args&&... args)
    -> decltype(TeDz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeDz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeDxy(const R& a, Args&&... args)
    -> decltype(TeDxy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeDxy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeDxz(const R& a, Args&&... args)
    -> decltype(TeDxz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeDxz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TeDyz(const R& a, Args&&... args)
    -> decltype(TeDyz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TeDyz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Tle(const R& a, Args&&... args)
    -> decltype(Tle(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tle(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleX(const R& a, Args&&... args)
    -> decltype(TleX(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleX(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleY(const R& a, Args&&... args)
    -> decltype(TleY(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleY(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleZ(const R& a, Args&&... args)
    -> decltype(TleZ(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleZ(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleXy(const R& a, Args&&... args)
    -> decltype(TleXy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleXy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleXz(const R& a, Args&&... args)
    -> decltype(TleXz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleXz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleYz(const R& a, Args&&... args)
    -> decltype(TleYz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleYz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleD(const R& a, Args&&... args)
    -> decltype(TleD(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleD(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleDx(const R& a, Args&&... args)
    -> decltype(TleDx(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleDx(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleDy(const R& a, Args&&... args)
    -> decltype(TleDy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleDy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleDz(const R& a, Args&&... args)
    -> decltype(TleDz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleDz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleDxy(const R& a, Args&&... args)
    -> decltype(TleDxy(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleDxy(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleDxz(const R& a, Args&&... args)
    -> decltype(TleDxz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleDxz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TleDyz(const R& a, Args&&... args)
    -> decltype(TleDyz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TleDyz(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Tr(const R& a, Args&&... args)
    -> decltype(Tr(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tr(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Tlr(const R& a, Args&&... args)
    -> decltype(Tlr(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tlr(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto Ts(const R& a, Args&&... args)
    -> decltype(Ts(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Ts(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfDir(const R& a, Args&&... args)
    -> decltype(TfDir(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfDir(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfInvDir(const R& a, Args&&... args)
    -> decltype(TfInvDir(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfInvDir(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfPnt(const R& a, Args&&... args)
    -> decltype(TfPnt(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfPnt(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfInvPnt(const R& a, Args&&... args)
    -> decltype(TfInvPnt(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfInvPnt(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfVec(const R& a, Args&&... args)
    -> decltype(TfVec(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfVec(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfInvVec(const R& a, Args&&... args)
    -> decltype(TfInvVec(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfInvVec(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfLookAt(const R& a, Args&&... args)
    -> decltype(TfLookAt(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfLookAt(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfRot(const R& a, Args&&... args)
    -> decltype(TfRot(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfRot(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfRotAround(const R& a, Args&&... args)
    -> decltype(TfRotAround(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfRotAround(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto TfTra(const R& a, Args&&... args)
    -> decltype(TfTra(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfTra(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RbConstraints(const R& a, Args&&... args)
    -> decltype(RbConstraints(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RbConstraints(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RbFreezeAll(const R& a, Args&&... args)
    -> decltype(RbFreezeAll(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RbFreezeAll(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RbFreezePos(const R& a, Args&&... args)
    -> decltype(RbFreezePos(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RbFreezePos(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RbFreezeRot(const R& a, Args&&... args)
    -> decltype(RbFreezeRot(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RbFreezeRot(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RbNone(const R& a, Args&&... args)
    -> decltype(RbNone(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RbNone(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RbV0(const R& a, Args&&... args)
    -> decltype(RbV0(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RbV0(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RbUseG(const R& a, Args&&... args)
    -> decltype(RbUseG(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RbUseG(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RbNoG(const R& a, Args&&... args)
    -> decltype(RbNoG(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RbNoG(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RenMat(const R& a, Args&&... args)
    -> decltype(RenMat(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RenMat(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RenMats(const R& a, Args&&... args)
    -> decltype(RenMats(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RenMats(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto RenMatCol(const R& a, Args&&... args)
    -> decltype(RenMatCol(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return RenMatCol(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto UiCol(const R& a, Args&&... args)
    -> decltype(UiCol(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return UiCol(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto MatLis(const R& a, Args&&... args)
    -> decltype(MatLis(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return MatLis(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <ForwardedReceiver R, class... Args>
auto MatLisTransparent(const R& a, Args&&... args)
    -> decltype(MatLisTransparent(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return MatLisTransparent(SceneObjectOf(a), std::forward<Args>(args)...);
}

// Generic forms (the component type first): Gc<Text>(component), Child<Text>(collision, "0").
template <class T, ForwardedReceiver R, class... Args>
auto Gc(const R& a, Args&&... args)
    -> decltype(Gc<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Gc<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Gcic(const R& a, Args&&... args)
    -> decltype(Gcic<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Gcic<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Gcip(const R& a, Args&&... args)
    -> decltype(Gcip<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Gcip<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Gcs(const R& a, Args&&... args)
    -> decltype(Gcs<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Gcs<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Gcsic(const R& a, Args&&... args)
    -> decltype(Gcsic<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Gcsic<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Gcsip(const R& a, Args&&... args)
    -> decltype(Gcsip<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Gcsip<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Gca(const R& a, Args&&... args)
    -> decltype(Gca<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Gca<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Contains(const R& a, Args&&... args)
    -> decltype(Contains<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Contains<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Child(const R& a, Args&&... args)
    -> decltype(Child<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Child<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Parent(const R& a, Args&&... args)
    -> decltype(Parent<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Parent<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto ParentChild(const R& a, Args&&... args)
    -> decltype(ParentChild<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentChild<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Sibling(const R& a, Args&&... args)
    -> decltype(Sibling<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Sibling<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Childs(const R& a, Args&&... args)
    -> decltype(Childs<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Childs<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto Find(const R& a, Args&&... args)
    -> decltype(Find<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Find<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
template <class T, ForwardedReceiver R, class... Args>
auto DestroyChilds(const R& a, Args&&... args)
    -> decltype(DestroyChilds<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return DestroyChilds<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}

}  // namespace crowdpull
