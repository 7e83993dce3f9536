/*
 * Walks each root object depth first, turning it and its descendants into nested JSON objects,
 * then prints the whole tree as text. The ordered JSON type keeps keys in the order they are
 * assigned here.
 */
#include "app/scene_dump.h"

#include <nlohmann/json.hpp>

namespace crowdpull::app {
namespace {

using nlohmann::ordered_json;

ordered_json DumpObject(const engine::SceneObject& object) {
  ordered_json j;
  j["name"] = object.name();
  j["tag"] = object.tag();
  j["layer"] = object.layer();
  // This flag ignores the parents, so an object under an inactive parent can still show true.
  j["active"] = object.activeSelf();
  const engine::Vector3 p = object.transform()->position();
  j["position"] = {p.x, p.y, p.z};
  ordered_json components = ordered_json::array();
  for (const auto& c : object.components()) components.push_back(c->TypeName());
  j["components"] = components;
  ordered_json children = ordered_json::array();
  for (const engine::Transform* child : object.transform()->children())
    children.push_back(DumpObject(*child->gameObject()));
  j["children"] = children;
  return j;
}

}  // namespace

std::string DumpScene(const engine::World& world) {
  ordered_json j;
  j["scene"] = world.activeSceneName();
  ordered_json roots = ordered_json::array();
  for (const engine::SceneObject* root : world.roots()) roots.push_back(DumpObject(*root));
  j["objects"] = roots;
  // Indents by one space per level, with no newline at the end.
  return j.dump(1);
}

}  // namespace crowdpull::app
