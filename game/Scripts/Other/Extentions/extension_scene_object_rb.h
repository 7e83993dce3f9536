#pragma once
// Rigid-body and rendering short-hands of ExtensionSceneObject. The rigid-body ones apply the
// ExtensionRigidbody operation to Rb() and raise an EngineError when the object has none; the
// material ones raise one when the object has no renderer.

#include <memory>
#include <string_view>
#include <vector>

#include "game/Scripts/Other/Extentions/extension_rigidbody.h"
#include "game/common.h"

namespace engine {
class Material;
}

namespace crowdpull {

void RbConstraints(SceneObject* a, bool isFrzPosX = false, bool isFrzPosY = false,
                   bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false,
                   bool isFrzRotZ = false);
void RbFreezeAll(SceneObject* a);
void RbFreezePos(SceneObject* a);
void RbFreezeRot(SceneObject* a);
void RbNone(SceneObject* a);
void RbV0(SceneObject* a);
void RbUseG(SceneObject* a, bool useGravity = true);
void RbNoG(SceneObject* a);

// The own material instance of the object's first renderer, and all of that renderer's.
std::shared_ptr<Material> RenMat(SceneObject* a);
std::vector<std::shared_ptr<Material>> RenMats(SceneObject* a);
void RenMatCol(SceneObject* a, const Color& col);
void RenMatCol(SceneObject* a, std::string_view name, const Color& col);
Color RenMatCol(SceneObject* a);
Color RenMatCol(SceneObject* a, std::string_view name);
// The colour of the object's UI image, else its text (3-D text meshes included); `col` when it
// has neither.
Color UiCol(SceneObject* a, const Color& col = Color(0, 0, 0, 0));
// Every material instance of every renderer of Gca<Renderer>(), renderer by renderer.
std::vector<std::shared_ptr<Material>> MatLis(SceneObject* a);
// MatLis(), each switched to the Transparent rendering mode first.
std::vector<std::shared_ptr<Material>> MatLisTransparent(SceneObject* a);

}  // namespace crowdpull
