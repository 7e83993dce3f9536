#pragma once
// The transform short-hands of the forwarding families (see extension_forwarding.h): Tp, Tlp, Tr,
// Tlr, Ts, Tls, Te, Tle with their component setters and additive forms, on a component, a
// handle or a collision record, forwarded to the scene-object operation of the same name.

#include "game/Scripts/Other/Extentions/extension_forwarding.h"

namespace crowdpull {

// With no further argument the pack is empty and Tp(component) becomes Tp(object); Tp(component,
// v) becomes Tp(object, v). The scene-object overloads alone settle which of these calls exist.
template <ForwardedReceiver R, class... Args>
auto Tp(const R& a, Args&&... args)
    -> decltype(Tp(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tp(SceneObjectOf(a), std::forward<Args>(args)...);
}
// In TpX(component, 3) the 3 travels as an int and is converted to the operation's parameter type
// only in the inner call, by the usual conversion rules.
template <ForwardedReceiver R, class... Args>
auto TpX(const R& a, Args&&... args)
    -> decltype(TpX(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpX(SceneObjectOf(a), std::forward<Args>(args)...);
}
// The object is looked up afresh in each call and not remembered. If a handle's object goes away
// between TpX and TpY, the second call passes null.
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
// Two values keep their order: TpXy(component, 1, 2) becomes TpXy(object, 1, 2). If the operation
// cannot take the number of values given, the decltype fails and the call does not compile.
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
// The forwarder does not know which axes are meant. That lies in the name alone, so the name in
// the body decides what is changed.
template <ForwardedReceiver R, class... Args>
auto TpYz(const R& a, Args&&... args)
    -> decltype(TpYz(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpYz(SceneObjectOf(a), std::forward<Args>(args)...);
}
// The D forms are forwarded like the plain ones. No old value is read and nothing is added here;
// whatever arithmetic there is belongs to the scene-object operation.
template <ForwardedReceiver R, class... Args>
auto TpD(const R& a, Args&&... args)
    -> decltype(TpD(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TpD(SceneObjectOf(a), std::forward<Args>(args)...);
}
// The operation is written twice but runs once: the call inside decltype is only inspected for its
// type and never executed, so a step is not applied twice.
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
// Here too the pack holds the caller's values as they are, so negative and zero amounts reach the
// operation unchanged.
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
// One letter apart from Tp, and with the same shape of forwarder. If the decltype said Tp and the
// body Tlp, the code would still compile whenever both return the same type, so check the two
// names against each other after an edit.
template <ForwardedReceiver R, class... Args>
auto Tlp(const R& a, Args&&... args)
    -> decltype(Tlp(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tlp(SceneObjectOf(a), std::forward<Args>(args)...);
}
// A const receiver does not make the object const: SceneObjectOf returns a plain SceneObject
// pointer even for a const component or record, so setters can be called through a const reference
// to a collision.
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
// Forwarding to a single implementation means a change to the scene-object operation applies to
// components, handles and records at once, with no edit here unless its name changes.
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
// No Require stands in front of the call, so for a handle whose object is gone the operation gets
// null and has to deal with it.
template <ForwardedReceiver R, class... Args>
auto TlpD(const R& a, Args&&... args)
    -> decltype(TlpD(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TlpD(SceneObjectOf(a), std::forward<Args>(args)...);
}
// The receiver is taken by const reference, so passing a handle or a collision record does not
// copy it.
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
// An operation that gains a further parameter needs no edit here: the pack grows with the call,
// and a default value given to that parameter is still honoured.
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
// This family has the suffix forms (X, Xy, D and so on), whereas Ts near the end is forwarded in
// its bare form only.
template <ForwardedReceiver R, class... Args>
auto Tls(const R& a, Args&&... args)
    -> decltype(Tls(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tls(SceneObjectOf(a), std::forward<Args>(args)...);
}
// A named variable is passed as a reference and not moved from, so the caller can go on using it
// after the call.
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
// The caller's arguments are evaluated before the body runs. In TlsXy(handle, f(), g()) both
// functions have finished when the handle is read, so a change they make to the handle is seen
// here.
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
// For a collision record the object found is the other body's. To act on the object that received
// the callback, pass that component instead of the record.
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
// The declval in the decltype stands for the result of SceneObjectOf. Both are temporaries of type
// SceneObject pointer, so the signature check and the body pick the same overload.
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
// A vector must be named at the call, as in Vector3(0, 90, 0). The bare list {0, 90, 0} has no
// type that the pack could deduce.
template <ForwardedReceiver R, class... Args>
auto Te(const R& a, Args&&... args)
    -> decltype(Te(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Te(SceneObjectOf(a), std::forward<Args>(args)...);
}
// No unit or range is checked or converted here; the number arrives at the operation as the caller
// wrote it, 370 as 370.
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
// These names are plain functions in the namespace, so a component class with a member called TeXy
// hides this one in its own methods; crowdpull::TeXy reaches it.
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
// Calling this twice makes two separate calls to the operation. Nothing is gathered up or delayed
// between them.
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
// Arguments of different types may be mixed, such as an int and a float: each member of the pack
// is deduced on its own.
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
// Differs from Te by one letter, like Tlp from Tp, so the same care with the name in the decltype
// and the body applies.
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
// A receiver that is neither a component pointer, a collision record nor a handle fails the
// concept, so this template does not get in the way of other functions called TleXy.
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
// The result comes back just as the scene-object operation gives it. If that is a SceneObject
// pointer, a call chained onto it goes directly to the implementations.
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
// The three two-axis D forms close the family, as in the four families above; a new suffix would
// have to be added to all five to keep them alike.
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
// From here to Ts the bare name is the only form, so a suffixed call such as TrX(component, 1)
// finds no forwarder among these.
template <ForwardedReceiver R, class... Args>
auto Tr(const R& a, Args&&... args)
    -> decltype(Tr(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tr(SceneObjectOf(a), std::forward<Args>(args)...);
}
// A quaternion, like other class-type arguments, is passed by reference through the forwarder;
// whether it is copied depends on the operation's parameter.
template <ForwardedReceiver R, class... Args>
auto Tlr(const R& a, Args&&... args)
    -> decltype(Tlr(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Tlr(SceneObjectOf(a), std::forward<Args>(args)...);
}
// Has no X, Xy or D companions among the forwarders, unlike Tls. Whether a value may be passed or
// only read depends on the overloads for scene objects.
template <ForwardedReceiver R, class... Args>
auto Ts(const R& a, Args&&... args)
    -> decltype(Ts(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return Ts(SceneObjectOf(a), std::forward<Args>(args)...);
}
// Here the receiver supplies the object whose operation is called and the pack supplies what it
// works on. Only the receiver may be a component, handle or record on the strength of this
// template.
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
// The Pnt, Dir and Vec forwarders, and their Inv forms, are alike but for the name, so mixing up
// two of them would compile whenever their signatures agree.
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
// The result, if the operation returns one by value, is built directly in the caller's variable;
// the forwarder holds no intermediate copy.
template <ForwardedReceiver R, class... Args>
auto TfInvVec(const R& a, Args&&... args)
    -> decltype(TfInvVec(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfInvVec(SceneObjectOf(a), std::forward<Args>(args)...);
}
// Only the first argument goes through SceneObjectOf. A component given as a further argument
// stays a component, so the call compiles only if a scene-object overload accepts it as such.
template <ForwardedReceiver R, class... Args>
auto TfLookAt(const R& a, Args&&... args)
    -> decltype(TfLookAt(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfLookAt(SceneObjectOf(a), std::forward<Args>(args)...);
}
// A literal 0 travels as an int. Where a direct call could read it as a null pointer, a forwarded
// one cannot; write nullptr for that.
template <ForwardedReceiver R, class... Args>
auto TfRot(const R& a, Args&&... args)
    -> decltype(TfRot(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfRot(SceneObjectOf(a), std::forward<Args>(args)...);
}
// Several arguments are handed on by position, so their meaning and order are those of the
// scene-object operation and nothing is rearranged here.
template <ForwardedReceiver R, class... Args>
auto TfRotAround(const R& a, Args&&... args)
    -> decltype(TfRotAround(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfRotAround(SceneObjectOf(a), std::forward<Args>(args)...);
}
// A further transform operation needs its own forwarder in this pattern. Without one it works on
// scene objects only, and a call on a component does not find it.
template <ForwardedReceiver R, class... Args>
auto TfTra(const R& a, Args&&... args)
    -> decltype(TfTra(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {
  return TfTra(SceneObjectOf(a), std::forward<Args>(args)...);
}

}  // namespace crowdpull
