/*
 * Lets the scene-object short-hands be called on a component pointer, a Ref handle or a collision
 * record. ForwardedReceiver decides at compile time which first arguments are taken, SceneObjectOf
 * turns the receiver into a SceneObject pointer at run time, and the forwarder then calls the
 * operation of its own name with the remaining arguments. A SceneObject pointer is not such a
 * receiver itself, which is what ends the chain at the implementation. The transform forwarders
 * need the concept and SceneObjectOf, so their header is included at the very end, after both are
 * defined. No state is kept between calls.
 */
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
// Pointers to derived components arrive here by conversion to the base. A null component gives a
// null object instead of being dereferenced, so the operation behind the forwarder is the one that
// meets the null.
inline SceneObject* SceneObjectOf(const Component* a) { return a ? a->gameObject() : nullptr; }
// The other body's object.
inline SceneObject* SceneObjectOf(const Collision& a) { return a.gameObject(); }
// The record comes by reference, so there is no null record to test for. These plain functions are
// inline because the header lands in several source files, which would otherwise each define them
// and clash at link time.
inline SceneObject* SceneObjectOf(const Collision2D& a) { return a.gameObject(); }
// A handle's object, or nullptr once it is gone.
template <class T>
SceneObject* SceneObjectOf(const Ref<T>& a) {
  // Overload resolution runs a second time on the pointer from get(): a component goes to the
  // Component overload, and a SceneObject would go to the one that returns its argument. A null
  // pointer stays null on either way.
  return SceneObjectOf(a.get());
}

// The general answer is no; the specialization below says yes for handles.
template <class R>
inline constexpr bool kIsRef = false;
// Matches Ref itself with whatever T, not a class derived from it. A const handle still works as a
// receiver, because a parameter of type const R& deduces R without the const. T is not checked
// here: SceneObjectOf must have an overload that takes T's pointer.
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// Receivers of the forwarding families (a scene object itself takes the implementations).
template <class R>
concept ForwardedReceiver =
    (std::is_pointer_v<R> &&
     std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<R>>>) ||
    std::same_as<R, Collision> || std::same_as<R, Collision2D> || kIsRef<R>;

// Written out rather than forwarded like the rest, since its target is the engine's function and
// not a scene-object short-hand of this namespace. Left out, t is 0.
template <ForwardedReceiver R>
void Destroy(const R& a, float t = 0) {
  // The engine:: prefix keeps the call from considering the template it stands in. The object goes
  // through Require together with the operation's name before the engine gets it; the forwarders
  // below have no such step.
  engine::Destroy(Require(SceneObjectOf(a), "Destroy"), t);
}

// --- Forwarders ----------------------------------------------------------------------------------
template <ForwardedReceiver R, class... Args>
auto Rb(const R& a, Args&&... args)
    -> decltype(Rb(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  // SceneObjectOf(a) is a SceneObject pointer, which ForwardedReceiver turns down, so this call
  // reaches the implementation and cannot come back to this template.
  return Rb(SceneObjectOf(a), std::forward<Args>(args)...);
}
// The decltype repeats the inner call so that a call the scene-object operation cannot take drops
// this template from the overload set. The compiler then reports "no matching function" at the
// caller's line instead of an error deep in the body.
template <ForwardedReceiver R, class... Args>
auto Child(const R& a, Args&&... args)
    -> decltype(Child(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Child(SceneObjectOf(a), std::forward<Args>(args)...);
}
// Arguments the caller leaves out are not filled in here. The inner call is simply shorter, so the
// default values of the scene-object operation apply and are kept in one place.
template <ForwardedReceiver R, class... Args>
auto ChildGo(const R& a, Args&&... args)
    -> decltype(ChildGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ChildGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
// The decltype also fixes the return type to exactly what the operation returns, a reference
// included. A bare auto would strip the reference and hand back a copy.
template <ForwardedReceiver R, class... Args>
auto Parent(const R& a, Args&&... args)
    -> decltype(Parent(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Parent(SceneObjectOf(a), std::forward<Args>(args)...);
}
// With a collision c, ParentGo(c) becomes ParentGo(c.gameObject()): the search starts at the other
// body's object, not at the object that got the collision callback.
template <ForwardedReceiver R, class... Args>
auto ParentGo(const R& a, Args&&... args)
    -> decltype(ParentGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
// Overloads of the operation need no forwarder each: the pack takes on the count and types of the
// caller's arguments, and the inner call picks the overload from them.
template <ForwardedReceiver R, class... Args>
auto ParentChild(const R& a, Args&&... args)
    -> decltype(ParentChild(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentChild(SceneObjectOf(a), std::forward<Args>(args)...);
}
// A pack cannot deduce a type from a braced list, so a call that passes {1, 2, 3} straight to the
// scene-object operation must name the type when it goes through a forwarder.
template <ForwardedReceiver R, class... Args>
auto ParentChildGo(const R& a, Args&&... args)
    -> decltype(ParentChildGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return ParentChildGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
// A null component or a handle whose object is gone reaches the operation as a null SceneObject
// pointer. What happens then is up to the operation; nothing is tested here.
template <ForwardedReceiver R, class... Args>
auto Sibling(const R& a, Args&&... args)
    -> decltype(Sibling(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Sibling(SceneObjectOf(a), std::forward<Args>(args)...);
}
// std::forward keeps temporaries as temporaries and named variables as references, so an operation
// that takes a non-const reference can still write to the caller's variable.
template <ForwardedReceiver R, class... Args>
auto SiblingGo(const R& a, Args&&... args)
    -> decltype(SiblingGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return SiblingGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
// If the operation returns a container by value, it is built directly in the caller's result: the
// types are the same, so C++17 and later make no copy on the way through.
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
// A string literal passes as a reference to its character array and is converted to the
// operation's own text type only in the inner call, so no temporary string is made here.
template <ForwardedReceiver R, class... Args>
auto Find(const R& a, Args&&... args)
    -> decltype(Find(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Find(SceneObjectOf(a), std::forward<Args>(args)...);
}
// Temporaries in the caller's argument list live until the end of the caller's full expression, so
// a string_view of one stays valid throughout the forwarded call.
template <ForwardedReceiver R, class... Args>
auto FindGo(const R& a, Args&&... args)
    -> decltype(FindGo(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return FindGo(SceneObjectOf(a), std::forward<Args>(args)...);
}
// The operation's name stands three times in a forwarder: as its own name, in the decltype and in
// the body. When one is copied for a new operation, all three must change.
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
// Show and Hide forwarders differ in nothing but the name. A body left calling the other one would
// still compile if both return the same type, so the compiler does not guard against that slip.
template <ForwardedReceiver R, class... Args>
auto Hide(const R& a, Args&&... args)
    -> decltype(Hide(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Hide(SceneObjectOf(a), std::forward<Args>(args)...);
}
// Works from inside a component with this as the receiver, in const methods too, since the concept
// strips const from the pointed-to type. If the class has a member called SiblingActive, that
// hides this function and the call needs the crowdpull:: prefix.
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
// The concept's base-class test needs the receiver's full class definition. A forward declaration
// of the component is not enough at the place of the call.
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
// Smart pointers other than Ref are not receivers: pass what their get() returns.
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
// Exceptions from the operation go straight to the caller; a forwarder catches nothing and has
// nothing to undo.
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
// The component passed in only serves to find its object. The operation is not told which
// component that was, so two components of one object give the same call.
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
// A literal nullptr is no receiver, because its type is not a pointer type for std::is_pointer. A
// typed null component pointer is accepted.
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
// Unlike Destroy above, a missing object is not stopped by Require here but handed on to the
// scene-object operation.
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

// The receiver may be whichever component is at hand, since only its object is passed on. With a
// collision record, the Rb operations from here on work on the other body's object.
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
// The scene-object overload has to be declared before the forwarder, or be found at instantiation
// through the namespace of its arguments. That is why the scene-object headers are included at the
// top.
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
// An operation that returns void needs no variant of its own: the decltype is then void, and a
// void function may return a void call.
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
// A colour built in the call, such as Color(1, 0, 0, 1), reaches the operation as the same
// temporary, without a copy made here.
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
// The last forwarder whose template arguments are all deduced. In the forms below the caller has
// to give the first one.
template <ForwardedReceiver R, class... Args>
auto MatLisTransparent(const R& a, Args&&... args)
    -> decltype(MatLisTransparent(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return MatLisTransparent(SceneObjectOf(a), std::forward<Args>(args)...);
}

// Generic forms (the component type first): Gc<Text>(component), Child<Text>(collision, "0").
template <class T, ForwardedReceiver R, class... Args>
auto Gc(const R& a, Args&&... args)
    -> decltype(Gc<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  // No argument carries T, so it has to be repeated in the inner call; without it the compiler
  // could not deduce T there.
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
// Callers give T alone. A second explicit template argument would be taken as R, the receiver's
// type, and not as something for the operation.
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
// The decltype has to name T as well, so a T the operation's signature does not accept removes
// this overload. A failure inside the operation's body is still reported from there.
template <class T, ForwardedReceiver R, class... Args>
auto Contains(const R& a, Args&&... args)
    -> decltype(Contains<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Contains<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}
// Shares its name with the form without T. Given Child with T = Text, the other form would read
// Text as its receiver type and drop out; given no T, this form cannot deduce one and drops out.
// So exactly one of the two fits.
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
// Like Child, this name exists with and without T. Adding or leaving out the type at the call
// switches between two separate scene-object operations.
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
// The T goes on to the operation, so what it selects is decided there. A change made to the form
// without T does not reach this one, as each forwards on its own.
template <class T, ForwardedReceiver R, class... Args>
auto DestroyChilds(const R& a, Args&&... args)
    -> decltype(DestroyChilds<T>(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return DestroyChilds<T>(SceneObjectOf(a), std::forward<Args>(args)...);
}

}  // namespace crowdpull

// The transform short-hands (Tp, Tlp, Tr …) forward the same way.
#include "game/Scripts/Other/Extentions/extension_forwarding_tf.h"
