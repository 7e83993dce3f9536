/*
 * Enters and removes the component in its world's listener list as it is enabled and disabled;
 * enabling puts it last, the place EndFrame reads.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/scene_object.h"

namespace engine {

void AudioListener::OnEnable() {
  if (AudioSystem* system = AudioSystem::Of(gameObject()->world())) system->AddListener(this);
}

void AudioListener::OnDisable() {
  if (AudioSystem* system = AudioSystem::Of(gameObject()->world())) system->RemoveListener(this);
}

}  // namespace engine
