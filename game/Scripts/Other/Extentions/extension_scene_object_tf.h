#pragma once
// Transform short-hands of ExtensionSceneObject. For each vector property (Tp world position, Tlp
// local position, Tls local scale, Te world Euler angles, Tle local Euler angles): a getter,
// setters (a vector or three numbers), per-axis setters that keep the other axes (X … Yz) and
// adders (D with a vector or three numbers, Dx … Dyz). Tr/Tlr are the world/local rotation, Ts the
// approximate world scale. Euler angles read back in [0, 360).

#include "game/common.h"

namespace crowdpull {
// --- Tp: world position
Vector3 Tp(SceneObject* a);
void Tp(SceneObject* a, const Vector3& v);
void Tp(SceneObject* a, float x, float y, float z);
void TpX(SceneObject* a, float x);
void TpY(SceneObject* a, float y);
void TpZ(SceneObject* a, float z);
void TpXy(SceneObject* a, float x, float y);
void TpXz(SceneObject* a, float x, float z);
void TpYz(SceneObject* a, float y, float z);
void TpD(SceneObject* a, const Vector3& v);
void TpD(SceneObject* a, float x, float y, float z);
void TpDx(SceneObject* a, float x);
void TpDy(SceneObject* a, float y);
void TpDz(SceneObject* a, float z);
void TpDxy(SceneObject* a, float x, float y);
void TpDxz(SceneObject* a, float x, float z);
void TpDyz(SceneObject* a, float y, float z);

// --- Tlp: position relative to the parent
Vector3 Tlp(SceneObject* a);
void Tlp(SceneObject* a, const Vector3& v);
void Tlp(SceneObject* a, float x, float y, float z);
void TlpX(SceneObject* a, float x);
void TlpY(SceneObject* a, float y);
void TlpZ(SceneObject* a, float z);
void TlpXy(SceneObject* a, float x, float y);
void TlpXz(SceneObject* a, float x, float z);
void TlpYz(SceneObject* a, float y, float z);
void TlpD(SceneObject* a, const Vector3& v);
void TlpD(SceneObject* a, float x, float y, float z);
void TlpDx(SceneObject* a, float x);
void TlpDy(SceneObject* a, float y);
void TlpDz(SceneObject* a, float z);
void TlpDxy(SceneObject* a, float x, float y);
void TlpDxz(SceneObject* a, float x, float z);
void TlpDyz(SceneObject* a, float y, float z);

// --- Tls: scale relative to the parent
Vector3 Tls(SceneObject* a);
void Tls(SceneObject* a, const Vector3& v);
void Tls(SceneObject* a, float x, float y, float z);
void TlsX(SceneObject* a, float x);
void TlsY(SceneObject* a, float y);
void TlsZ(SceneObject* a, float z);
void TlsXy(SceneObject* a, float x, float y);
void TlsXz(SceneObject* a, float x, float z);
void TlsYz(SceneObject* a, float y, float z);
void TlsD(SceneObject* a, const Vector3& v);
void TlsD(SceneObject* a, float x, float y, float z);
void TlsDx(SceneObject* a, float x);
void TlsDy(SceneObject* a, float y);
void TlsDz(SceneObject* a, float z);
void TlsDxy(SceneObject* a, float x, float y);
void TlsDxz(SceneObject* a, float x, float z);
void TlsDyz(SceneObject* a, float y, float z);

// --- Te: world rotation as Euler angles in degrees
Vector3 Te(SceneObject* a);
void Te(SceneObject* a, const Vector3& v);
void Te(SceneObject* a, float x, float y, float z);
void TeX(SceneObject* a, float x);
void TeY(SceneObject* a, float y);
void TeZ(SceneObject* a, float z);
void TeXy(SceneObject* a, float x, float y);
void TeXz(SceneObject* a, float x, float z);
void TeYz(SceneObject* a, float y, float z);
void TeD(SceneObject* a, const Vector3& v);
void TeD(SceneObject* a, float x, float y, float z);
void TeDx(SceneObject* a, float x);
void TeDy(SceneObject* a, float y);
void TeDz(SceneObject* a, float z);
void TeDxy(SceneObject* a, float x, float y);
void TeDxz(SceneObject* a, float x, float z);
void TeDyz(SceneObject* a, float y, float z);

// --- Tle: rotation relative to the parent as Euler angles in degrees
Vector3 Tle(SceneObject* a);
void Tle(SceneObject* a, const Vector3& v);
void Tle(SceneObject* a, float x, float y, float z);
void TleX(SceneObject* a, float x);
void TleY(SceneObject* a, float y);
void TleZ(SceneObject* a, float z);
void TleXy(SceneObject* a, float x, float y);
void TleXz(SceneObject* a, float x, float z);
void TleYz(SceneObject* a, float y, float z);
void TleD(SceneObject* a, const Vector3& v);
void TleD(SceneObject* a, float x, float y, float z);
void TleDx(SceneObject* a, float x);
void TleDy(SceneObject* a, float y);
void TleDz(SceneObject* a, float z);
void TleDxy(SceneObject* a, float x, float y);
void TleDxz(SceneObject* a, float x, float z);
void TleDyz(SceneObject* a, float y, float z);

// --- Rotations and world scale
Quaternion Tr(SceneObject* a);
void Tr(SceneObject* a, const Quaternion& v);
Quaternion Tlr(SceneObject* a);
void Tlr(SceneObject* a, const Quaternion& v);
Vector3 Ts(SceneObject* a);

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
