#pragma once
// Template: a template object (prefab) registered under a resource path. Its builder fills a fresh
// root object with children and components; every copy is built anew, so the copies share nothing.

#include <functional>
#include <string>

namespace engine {

class SceneObject;

class Template {
 public:
  using Builder = std::function<void(SceneObject& root)>;
  Template(std::string path, Builder builder);

  const std::string& path() const { return path_; }
  // The last segment of the path: the name copies are named after.
  const std::string& name() const { return name_; }
  void Build(SceneObject& root) const { builder_(root); }

 private:
  std::string path_;
  std::string name_;
  Builder builder_;
};

}  // namespace engine
