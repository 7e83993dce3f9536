/*
 * Implements the transform short-hands as thin layers over the engine's Transform. Each of the
 * five vector properties is described once by a getter and setter pair, and the generic Get, Set,
 * SetAxes and Add do the work for whichever pair they are handed. Rotations, world scale, space
 * conversions and motions skip that table and call the Transform directly. Every path obtains its
 * Transform through Tf, which is where a missing receiver raises its error. Nothing is cached
 * between calls, so each one reads the current state of the object.
 */
#include "game/Scripts/Other/Extentions/extension_scene_object_tf.h"

#include "game/Scripts/Other/Extentions/extension_scene_object.h"

namespace crowdpull {
namespace {

// A vector property of a transform: how to read it and how to write it.
struct Prop {
  // Plain function pointers suffice because the lambdas below capture nothing; that also lets the
  // tables be constexpr. A lambda with a capture would not convert to these types.
  Vector3 (*get)(const Transform&);
  void (*set)(Transform&, const Vector3&);
};

// World position. It differs from kTlp only in the accessors it names, so mixing up the two tables
// would compile and silently work in the wrong space.
constexpr Prop kTp{[](const Transform& t) { return t.position(); },
                   [](Transform& t, const Vector3& v) { t.SetPosition(v); }};
constexpr Prop kTlp{[](const Transform& t) { return t.localPosition(); },
                    [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }};
// Scale has only a local table; the world scale is exposed by Ts as a read-only value.
constexpr Prop kTls{[](const Transform& t) { return t.localScale(); },
                    [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }};
// For both Euler tables the getter yields angles in [0, 360), so a value read back may differ from
// the one written: -90 comes back as 270.
constexpr Prop kTe{[](const Transform& t) { return t.eulerAngles(); },
                   [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); }};
constexpr Prop kTle{[](const Transform& t) { return t.localEulerAngles(); },
                    [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }};

// The one place where the receiver is checked. The operation text is shared, so the error does not
// tell which short-hand was called.
Transform& Tf(SceneObject* a) { return *Require(a, "transform short-hand")->transform(); }

Vector3 Get(SceneObject* a, const Prop& p) { return p.get(Tf(a)); }
void Set(SceneObject* a, const Prop& p, const Vector3& v) { p.set(Tf(a), v); }
// Replaces the axes whose mask bit is set (x 1, y 2, z 4).
void SetAxes(SceneObject* a, const Prop& p, int mask, const Vector3& v) {
  // Reads the whole vector, replaces the chosen axes and writes it back once. With position (1, 2,
  // 3), TpXz(a, 7, 9) passes mask 5 (1 + 4) and (7, 0, 9); y is not in the mask, so its 0 is
  // ignored and (7, 2, 9) is written.
  Transform& t = Tf(a);
  Vector3 cur = p.get(t);
  if (mask & 1) cur.x = v.x;
  if (mask & 2) cur.y = v.y;
  if (mask & 4) cur.z = v.z;
  p.set(t, cur);
}
// Adds in the property's own space. Axes that must not move need a 0 in d, as there is no mask
// here: (1, 2, 3) plus (0, 5, 0) gives (1, 7, 3).
void Add(SceneObject* a, const Prop& p, const Vector3& d) {
  Transform& t = Tf(a);
  p.set(t, p.get(t) + d);
}

}  // namespace
// The five blocks from here on follow one pattern and differ only in the table they pass. The mask
// and the position of the values must agree: 1, 2 and 4 select x, y and z, and 3, 5 and 6 are the
// sums for the pairs. A wrong mask would write the filler 0 into an axis.
Vector3 Tp(SceneObject* a) { return Get(a, kTp); }
void Tp(SceneObject* a, const Vector3& v) { Set(a, kTp, v); }
void Tp(SceneObject* a, float x, float y, float z) { Set(a, kTp, {x, y, z}); }
void TpX(SceneObject* a, float x) { SetAxes(a, kTp, 1, {x, 0, 0}); }
void TpY(SceneObject* a, float y) { SetAxes(a, kTp, 2, {0, y, 0}); }
void TpZ(SceneObject* a, float z) { SetAxes(a, kTp, 4, {0, 0, z}); }
void TpXy(SceneObject* a, float x, float y) { SetAxes(a, kTp, 3, {x, y, 0}); }
void TpXz(SceneObject* a, float x, float z) { SetAxes(a, kTp, 5, {x, 0, z}); }
void TpYz(SceneObject* a, float y, float z) { SetAxes(a, kTp, 6, {0, y, z}); }
// The D forms move along the world axes, whatever the object's rotation; TfTra with Space::Self is
// the one that follows the object's own axes.
void TpD(SceneObject* a, const Vector3& v) { Add(a, kTp, v); }
void TpD(SceneObject* a, float x, float y, float z) { Add(a, kTp, {x, y, z}); }
void TpDx(SceneObject* a, float x) { Add(a, kTp, {x, 0, 0}); }
void TpDy(SceneObject* a, float y) { Add(a, kTp, {0, y, 0}); }
void TpDz(SceneObject* a, float z) { Add(a, kTp, {0, 0, z}); }
void TpDxy(SceneObject* a, float x, float y) { Add(a, kTp, {x, y, 0}); }
void TpDxz(SceneObject* a, float x, float z) { Add(a, kTp, {x, 0, z}); }
void TpDyz(SceneObject* a, float y, float z) { Add(a, kTp, {0, y, z}); }

// Same pattern on the position relative to the parent, so the offsets of the D forms are in the
// parent's units and axes.
Vector3 Tlp(SceneObject* a) { return Get(a, kTlp); }
void Tlp(SceneObject* a, const Vector3& v) { Set(a, kTlp, v); }
void Tlp(SceneObject* a, float x, float y, float z) { Set(a, kTlp, {x, y, z}); }
void TlpX(SceneObject* a, float x) { SetAxes(a, kTlp, 1, {x, 0, 0}); }
void TlpY(SceneObject* a, float y) { SetAxes(a, kTlp, 2, {0, y, 0}); }
void TlpZ(SceneObject* a, float z) { SetAxes(a, kTlp, 4, {0, 0, z}); }
void TlpXy(SceneObject* a, float x, float y) { SetAxes(a, kTlp, 3, {x, y, 0}); }
void TlpXz(SceneObject* a, float x, float z) { SetAxes(a, kTlp, 5, {x, 0, z}); }
void TlpYz(SceneObject* a, float y, float z) { SetAxes(a, kTlp, 6, {0, y, z}); }
void TlpD(SceneObject* a, const Vector3& v) { Add(a, kTlp, v); }
void TlpD(SceneObject* a, float x, float y, float z) { Add(a, kTlp, {x, y, z}); }
void TlpDx(SceneObject* a, float x) { Add(a, kTlp, {x, 0, 0}); }
void TlpDy(SceneObject* a, float y) { Add(a, kTlp, {0, y, 0}); }
void TlpDz(SceneObject* a, float z) { Add(a, kTlp, {0, 0, z}); }
void TlpDxy(SceneObject* a, float x, float y) { Add(a, kTlp, {x, y, 0}); }
void TlpDxz(SceneObject* a, float x, float z) { Add(a, kTlp, {x, 0, z}); }
void TlpDyz(SceneObject* a, float y, float z) { Add(a, kTlp, {0, y, z}); }

// The D forms add to the scale and do not multiply it: a scale of 2 with 0.5 added becomes 2.5,
// not 1.
Vector3 Tls(SceneObject* a) { return Get(a, kTls); }
void Tls(SceneObject* a, const Vector3& v) { Set(a, kTls, v); }
void Tls(SceneObject* a, float x, float y, float z) { Set(a, kTls, {x, y, z}); }
void TlsX(SceneObject* a, float x) { SetAxes(a, kTls, 1, {x, 0, 0}); }
void TlsY(SceneObject* a, float y) { SetAxes(a, kTls, 2, {0, y, 0}); }
void TlsZ(SceneObject* a, float z) { SetAxes(a, kTls, 4, {0, 0, z}); }
void TlsXy(SceneObject* a, float x, float y) { SetAxes(a, kTls, 3, {x, y, 0}); }
void TlsXz(SceneObject* a, float x, float z) { SetAxes(a, kTls, 5, {x, 0, z}); }
void TlsYz(SceneObject* a, float y, float z) { SetAxes(a, kTls, 6, {0, y, z}); }
void TlsD(SceneObject* a, const Vector3& v) { Add(a, kTls, v); }
void TlsD(SceneObject* a, float x, float y, float z) { Add(a, kTls, {x, y, z}); }
void TlsDx(SceneObject* a, float x) { Add(a, kTls, {x, 0, 0}); }
void TlsDy(SceneObject* a, float y) { Add(a, kTls, {0, y, 0}); }
void TlsDz(SceneObject* a, float z) { Add(a, kTls, {0, 0, z}); }
void TlsDxy(SceneObject* a, float x, float y) { Add(a, kTls, {x, y, 0}); }
void TlsDxz(SceneObject* a, float x, float z) { Add(a, kTls, {x, 0, z}); }
void TlsDyz(SceneObject* a, float y, float z) { Add(a, kTls, {0, y, z}); }

// The single-axis setters go through a full read and write of all three angles. Different angle
// triples can describe the same rotation, so the two kept angles are those the getter reports now,
// which need not be the ones last set.
Vector3 Te(SceneObject* a) { return Get(a, kTe); }
void Te(SceneObject* a, const Vector3& v) { Set(a, kTe, v); }
void Te(SceneObject* a, float x, float y, float z) { Set(a, kTe, {x, y, z}); }
void TeX(SceneObject* a, float x) { SetAxes(a, kTe, 1, {x, 0, 0}); }
void TeY(SceneObject* a, float y) { SetAxes(a, kTe, 2, {0, y, 0}); }
void TeZ(SceneObject* a, float z) { SetAxes(a, kTe, 4, {0, 0, z}); }
void TeXy(SceneObject* a, float x, float y) { SetAxes(a, kTe, 3, {x, y, 0}); }
void TeXz(SceneObject* a, float x, float z) { SetAxes(a, kTe, 5, {x, 0, z}); }
void TeYz(SceneObject* a, float y, float z) { SetAxes(a, kTe, 6, {0, y, z}); }
// The sum is handed over without wrapping: a y angle of 350 with 20 added is written as 370, which
// is the same turn as 10.
void TeD(SceneObject* a, const Vector3& v) { Add(a, kTe, v); }
void TeD(SceneObject* a, float x, float y, float z) { Add(a, kTe, {x, y, z}); }
void TeDx(SceneObject* a, float x) { Add(a, kTe, {x, 0, 0}); }
void TeDy(SceneObject* a, float y) { Add(a, kTe, {0, y, 0}); }
void TeDz(SceneObject* a, float z) { Add(a, kTe, {0, 0, z}); }
void TeDxy(SceneObject* a, float x, float y) { Add(a, kTe, {x, y, 0}); }
void TeDxz(SceneObject* a, float x, float z) { Add(a, kTe, {x, 0, z}); }
void TeDyz(SceneObject* a, float y, float z) { Add(a, kTe, {0, y, z}); }

// Same pattern relative to the parent; the remarks on kept angles and unwrapped sums hold here
// too.
Vector3 Tle(SceneObject* a) { return Get(a, kTle); }
void Tle(SceneObject* a, const Vector3& v) { Set(a, kTle, v); }
void Tle(SceneObject* a, float x, float y, float z) { Set(a, kTle, {x, y, z}); }
void TleX(SceneObject* a, float x) { SetAxes(a, kTle, 1, {x, 0, 0}); }
void TleY(SceneObject* a, float y) { SetAxes(a, kTle, 2, {0, y, 0}); }
void TleZ(SceneObject* a, float z) { SetAxes(a, kTle, 4, {0, 0, z}); }
void TleXy(SceneObject* a, float x, float y) { SetAxes(a, kTle, 3, {x, y, 0}); }
void TleXz(SceneObject* a, float x, float z) { SetAxes(a, kTle, 5, {x, 0, z}); }
void TleYz(SceneObject* a, float y, float z) { SetAxes(a, kTle, 6, {0, y, z}); }
void TleD(SceneObject* a, const Vector3& v) { Add(a, kTle, v); }
void TleD(SceneObject* a, float x, float y, float z) { Add(a, kTle, {x, y, z}); }
void TleDx(SceneObject* a, float x) { Add(a, kTle, {x, 0, 0}); }
void TleDy(SceneObject* a, float y) { Add(a, kTle, {0, y, 0}); }
void TleDz(SceneObject* a, float z) { Add(a, kTle, {0, 0, z}); }
void TleDxy(SceneObject* a, float x, float y) { Add(a, kTle, {x, y, 0}); }
void TleDxz(SceneObject* a, float x, float z) { Add(a, kTle, {x, 0, z}); }
void TleDyz(SceneObject* a, float y, float z) { Add(a, kTle, {0, y, z}); }

// Quaternions bypass Prop, whose functions handle Vector3 only. There are no per-axis or additive
// forms for them.
Quaternion Tr(SceneObject* a) { return Tf(a).rotation(); }
void Tr(SceneObject* a, const Quaternion& v) { Tf(a).SetRotation(v); }
Quaternion Tlr(SceneObject* a) { return Tf(a).localRotation(); }
void Tlr(SceneObject* a, const Quaternion& v) { Tf(a).SetLocalRotation(v); }
Vector3 Ts(SceneObject* a) { return Tf(a).lossyScale(); }

// In each of the following pairs the three-number form only packs a Vector3 and calls the vector
// form, so a change in behaviour belongs in the latter. For an unrotated object at (10, 0, 0) with
// scale 2, the input (1, 0, 0) gives (1, 0, 0) from TfDir, (12, 0, 0) from TfPnt and (2, 0, 0)
// from TfVec.
Vector3 TfDir(SceneObject* a, float x, float y, float z) { return TfDir(a, Vector3(x, y, z)); }
Vector3 TfDir(SceneObject* a, const Vector3& dir) { return Tf(a).TransformDirection(dir); }
Vector3 TfInvDir(SceneObject* a, float x, float y, float z) {
  return TfInvDir(a, Vector3(x, y, z));
}
Vector3 TfInvDir(SceneObject* a, const Vector3& dir) {
  return Tf(a).InverseTransformDirection(dir);
}
Vector3 TfPnt(SceneObject* a, float x, float y, float z) { return TfPnt(a, Vector3(x, y, z)); }
Vector3 TfPnt(SceneObject* a, const Vector3& pnt) { return Tf(a).TransformPoint(pnt); }
Vector3 TfInvPnt(SceneObject* a, float x, float y, float z) {
  return TfInvPnt(a, Vector3(x, y, z));
}
Vector3 TfInvPnt(SceneObject* a, const Vector3& pnt) { return Tf(a).InverseTransformPoint(pnt); }
Vector3 TfVec(SceneObject* a, float x, float y, float z) { return TfVec(a, Vector3(x, y, z)); }
Vector3 TfVec(SceneObject* a, const Vector3& vec) { return Tf(a).TransformVector(vec); }
Vector3 TfInvVec(SceneObject* a, float x, float y, float z) {
  return TfInvVec(a, Vector3(x, y, z));
}
Vector3 TfInvVec(SceneObject* a, const Vector3& vec) { return Tf(a).InverseTransformVector(vec); }

// Delegates to the overload with an up vector, so the null check there covers this form as well.
void TfLookAt(SceneObject* a, const Transform* tf) { TfLookAt(a, tf, Vector3::up()); }
void TfLookAt(SceneObject* a, const Transform* tf, const Vector3& up) {
  // The target is checked before it is dereferenced, and before the receiver, so this error comes
  // first when both are missing.
  if (!tf) throw EngineError("TfLookAt: no transform to look at");
  Tf(a).LookAt(*tf, up);
}
void TfLookAt(SceneObject* a, const Vector3& pos) { Tf(a).LookAt(pos); }
void TfLookAt(SceneObject* a, const Vector3& pos, const Vector3& up) { Tf(a).LookAt(pos, up); }
void TfRot(SceneObject* a, float x, float y, float z, Space spc) {
  TfRot(a, Vector3(x, y, z), spc);
}
// Here rot holds Euler angles, while the overload with ang turns about a single axis. A number as
// third argument picks the axis form, a Space the Euler form.
void TfRot(SceneObject* a, const Vector3& rot, Space spc) { Tf(a).Rotate(rot, spc); }
void TfRot(SceneObject* a, const Vector3& axis, float ang, Space spc) {
  Tf(a).Rotate(axis, ang, spc);
}
// Takes no Space, and turning about a point moves the object as well as rotating it, unlike TfRot.
void TfRotAround(SceneObject* a, const Vector3& pnt, const Vector3& axis, float ang) {
  Tf(a).RotateAround(pnt, axis, ang);
}
void TfTra(SceneObject* a, float x, float y, float z, Space spc) {
  TfTra(a, Vector3(x, y, z), spc);
}
void TfTra(SceneObject* a, const Vector3& tra, Space spc) { Tf(a).Translate(tra, spc); }
void TfTra(SceneObject* a, float x, float y, float z, const Transform* tf) {
  TfTra(a, Vector3(x, y, z), tf);
}
// Unlike the target of TfLookAt, tf is passed on as a pointer without a check, so a null one is
// left to Translate to interpret.
void TfTra(SceneObject* a, const Vector3& tra, const Transform* tf) { Tf(a).Translate(tra, tf); }

}  // namespace crowdpull
