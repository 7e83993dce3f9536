// World: registered scenes and their loading, template objects and Instantiate.

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

void World::RegisterScene(std::string_view name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  scenes_[std::string(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const { return scenes_.contains(name); }

void World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return;
  }
  // Within a frame this only notes the name for FinishFrame, so the last of several calls wins.
  pendingScene_ = name;
  if (!inFrame_) {
    std::string pending = std::exchange(pendingScene_, {});
    RunLoadScene(pending);
    CompactObjects();
  }
}

void World::RunLoadScene(const std::string& name) {
  // Refs in a separate list, because destroying a root changes roots_ and an OnDestroy callback
  // may take other roots with it.
  std::vector<Ref<SceneObject>> doomed;
  for (SceneObject* root : roots_)
    if (!root->dontDestroyOnLoad_) doomed.emplace_back(root);
  for (auto& ref : doomed)
    if (ref) {
      ref->markedForDestroy_ = true;
      DestroyNow(ref.get());
    }
  // Called directly, since CanDestroyAtOnce refuses during a frame; it clears what the OnDestroy
  // callbacks queued before the new scene is built.
  ProcessDestroyQueue();
  delayed_.erase(
      std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.target; }),
      delayed_.end());
  activeScene_ = name;
  ++sceneLoads_;
  // Relies on LoadScene having checked that the name is registered.
  auto it = scenes_.find(name);
  Guard(nullptr, ("building scene " + name).c_str(),
        [&] { Construct([&] { it->second(*this); }); });
}

// ---------------------------------------------------------------------------------------------
// Templates

const Template* World::RegisterTemplate(std::string_view path, Template::Builder builder) {
  auto owned = std::make_unique<Template>(std::string(path), std::move(builder));
  const Template* t = owned.get();
  // The map owns the template, so registering the same path again frees the earlier one and ends
  // the life of pointers to it.
  templates_[std::string(path)] = std::move(owned);
  return t;
}

const Template* World::LoadResource(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<const Template*> World::LoadAllResources(std::string_view folder) const {
  std::vector<const Template*> found;
  std::string prefix(folder);
  // The slash keeps the match to whole folder names: "UI" becomes "UI/", which finds "UI/Button"
  // but not "UIExtra/Button". A folder of "/" finds everything.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (auto& [path, t] : templates_)
    if (prefix == "/" || path.starts_with(prefix)) found.push_back(t.get());
  return found;
}

SceneObject* World::Instantiate(const Template& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
  const Placement placement{position, rotation};
  return Instantiate(original, parent, &placement);
}

SceneObject* World::Instantiate(const Template& original, Transform* parent) {
  return Instantiate(original, parent, nullptr);
}

// Both public forms end here, with a null `placement` leaving the pose as the builder and parent
// made it. Construct holds back Awake until the name, parent and placement are set, so callbacks
// see the finished clone.
SceneObject* World::Instantiate(const Template& original, Transform* parent,
                                const Placement* placement) {
  SceneObject* root = nullptr;
  Construct([&] {
    root = CreateObject(original.name());
    original.Build(*root);
    // Set after Build, so it replaces a name the builder gave the root: a template named "Crate"
    // yields "Crate(Clone)".
    root->SetName(original.name() + "(Clone)");
    if (parent) root->transform()->SetParent(parent, false);
    if (placement)
      root->transform()->SetPositionAndRotation(placement->position, placement->rotation);
  });
  return root;
}

}  // namespace engine
