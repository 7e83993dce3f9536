#pragma once
// ExtensionRigidbody: short-hands on a rigid body (its constraint bits, velocity and gravity).

#include "engine/physics/rigid_body.h"

namespace crowdpull {

using engine::RigidBody;

// Constraints = 2·X + 4·Y + 8·Z for frozen positions + 16·X + 32·Y + 64·Z for frozen rotations.
void Constraints(RigidBody* a, bool isFrzPosX = false, bool isFrzPosY = false,
                 bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false,
                 bool isFrzRotZ = false);
void FreezeAll(RigidBody* a);
void FreezePos(RigidBody* a);
void FreezeRot(RigidBody* a);
void None(RigidBody* a);
void V0(RigidBody* a);
void UseG(RigidBody* a, bool useGravity = true);
void NoG(RigidBody* a);

}  // namespace crowdpull
