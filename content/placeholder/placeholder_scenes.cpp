/*
 * Registers a start-up scene with a single object, whose behaviour asks its world for the main
 * scene as soon as it is updated.
 */
#include "content/placeholder/placeholder_scenes.h"

namespace crowdpull::content {
namespace {

using namespace engine;

class LoadMainOnStart final : public Behaviour {
 public:
  void Update() override { gameObject()->world().LoadScene("Main"); }
};

}  // namespace

void RegisterPlaceholderScenes(World& world) {
  world.RegisterScene(
      "Startup", [](World& w) { w.CreateObject("Initializer")->AddComponent<LoadMainOnStart>(); });
}

}  // namespace crowdpull::content
