/*
 * Turns the component's fields into voice settings and asks the world's audio system to start or
 * stop sounds. The voice from Play is kept in voice_, which lets later changes reach it. One-shots
 * keep the settings they began with, though Stop ends them too.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

AudioSystem* SystemOf(const AudioSource& source) {
  SceneObject* owner = source.gameObject();
  return owner ? AudioSystem::Of(owner->world()) : nullptr;
}

}  // namespace

VoiceSettings AudioSource::Settings(float volumeScale) const {
  VoiceSettings s;
  s.gain = volume * volumeScale;
  s.pitch = pitch;
  s.spatial = spatial;
  if (spatial && gameObject()) s.position = transform()->position();
  return s;
}

void AudioSource::Play() {
  AudioSystem* system = SystemOf(*this);
  if (!system || !clip || !isActiveAndEnabled()) return;
  // Ends the previous Play sound alone; one-shots go on. Its entry in the system's list is dropped
  // by a later EndFrame.
  if (voice_ && system->backend()) system->backend()->Stop(voice_);
  VoiceSettings s = Settings();
  // Settings() leaves loop false, so one-shots never repeat.
  s.loop = loop;
  voice_ = system->Start(this, clip, s);
}

void AudioSource::Stop() {
  if (AudioSystem* system = SystemOf(*this)) system->StopAll(this);
  voice_ = 0;
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
  AudioSystem* system = SystemOf(*this);
  if (!system || !oneShot || !isActiveAndEnabled()) return;
  system->Start(this, oneShot, Settings(volumeScale));
}

bool AudioSource::isPlaying() const {
  AudioSystem* system = SystemOf(*this);
  return voice_ && system && system->backend() && system->backend()->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
