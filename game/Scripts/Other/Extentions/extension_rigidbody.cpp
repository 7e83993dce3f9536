/*
 * Writes constraint bits, velocity and the gravity flag straight into a rigid body, with each call
 * passing through Body, which raises an EngineError naming the operation when the pointer is null.
 */
#include "game/Scripts/Other/Extentions/extension_rigidbody.h"

#include <string>

#include "engine/core/error.h"

namespace crowdpull {
namespace {

RigidBody& Body(RigidBody* a, const char* operation) {
  if (!a) throw engine::EngineError(std::string(operation) + ": the object has no rigid body");
  return *a;
}

void SetConstraints(RigidBody* a, int bits, const char* operation) {
  Body(a, operation).constraints = engine::RigidbodyConstraints(bits);
}

}  // namespace

void Constraints(RigidBody* a, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX,
                 bool isFrzRotY, bool isFrzRotZ) {
  // Each bool counts as 0 or 1, so freezing position X and rotation Y gives 2 + 32 = 34. The sum
  // replaces the old constraints, so an axis left false is released.
  SetConstraints(a,
                 2 * isFrzPosX + 4 * isFrzPosY + 8 * isFrzPosZ + 16 * isFrzRotX + 32 * isFrzRotY +
                     64 * isFrzRotZ,
                 "Constraints");
}
void FreezeAll(RigidBody* a) { SetConstraints(a, 126, "FreezeAll"); }
// 14 is 2 + 4 + 8, which also releases frozen rotations.
void FreezePos(RigidBody* a) { SetConstraints(a, 14, "FreezePos"); }
void FreezeRot(RigidBody* a) { SetConstraints(a, 112, "FreezeRot"); }
void None(RigidBody* a) { SetConstraints(a, 0, "None"); }
void V0(RigidBody* a) { Body(a, "V0").velocity = engine::Vector3::zero(); }
void UseG(RigidBody* a, bool useGravity) { Body(a, "UseG").useGravity = useGravity; }
void NoG(RigidBody* a) { UseG(a, false); }

}  // namespace crowdpull
