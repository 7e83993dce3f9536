#include "content/content.h"

#include "content/placeholder/placeholder_scenes.h"
#if __has_include("content/startup/startup_scene.h")
#include "content/startup/startup_scene.h"
#define CROWDPULL_HAS_STARTUP 1
#endif

namespace crowdpull::content {

void RegisterAll(engine::World& world) {
  RegisterPlaceholderScenes(world);
#if CROWDPULL_HAS_STARTUP
  RegisterStartupScene(world);
#endif
}

}  // namespace crowdpull::content
