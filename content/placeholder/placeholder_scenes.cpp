#include "content/placeholder/placeholder_scenes.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "game/frame/run_events.h"

namespace crowdpull::content {
namespace {

using namespace engine;

class LoadMainOnStart final : public Behaviour {
 public:
  void Update() override { gameObject()->world().LoadScene("Main"); }
};

// Walks forward and finishes a run after a random stretch.
class Walker final : public Behaviour {
 public:
  void Start() override { goal_ = Random::Range(3.0f, 6.0f); }
  void Update() override {
    transform()->Translate(Vector3(0, 0, 2.0f * Time::deltaTime()));
    if (transform()->position().z >= goal_ * 2.0f) {
      const int level = PlayerPrefs::GetInt("Level", 1);
      PlayerPrefs::SetInt("Level", level + 1);
      RunEvents::Finished({.level = level, .completed = Random::value() > 0.3f});
      gameObject()->world().LoadScene("Main");
    }
  }

 private:
  float goal_ = 0;
};

}  // namespace

void RegisterPlaceholderScenes(World& world) {
  world.RegisterScene(
      "Startup", [](World& w) { w.CreateObject("Initializer")->AddComponent<LoadMainOnStart>(); });
  world.RegisterScene("Main", [](World& w) { w.CreateObject("Walker")->AddComponent<Walker>(); });
}

}  // namespace crowdpull::content
