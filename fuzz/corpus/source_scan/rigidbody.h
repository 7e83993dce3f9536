/*
 * Declares free helpers that take a RigidBody or SceneObject by pointer.
 */
#pragma once
// Rigid-body short-hands.
void Stop(RigidBody* a);
Vector3 Push(RigidBody* a, const Vector3& by,
             float k = 1);
template <class T>
T* Gc(SceneObject* a);
void Show(SceneObject* a, bool on = true);
