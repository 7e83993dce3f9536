/*
 * Start reports a sound to the play listener, asks the backend for a voice and lists that voice
 * with its owner in playing_. At the end of the frame EndFrame walks the list, drops voices that
 * ended and passes current settings to those a source still holds. The list and listeners_ keep
 * raw pointers, so OnComponentDestroyed takes a component out of them when it is destroyed.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
  // Sounds stop before the clips they play go.
  playing_.clear();
  backend_.reset();
}

AudioSystem* AudioSystem::Of(World& world) { return world.GetSystem<AudioSystem>(); }

AudioSystem* AudioSystem::OfCurrent() {
  World* world = World::CurrentOrNull();
  return world ? Of(*world) : nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Voice numbers belong to the backend that gave them, so sources drop theirs before it is
  // replaced.
  for (const Playing& p : playing_)
    if (p.owner) p.owner->voice_ = 0;
  playing_.clear();
  backend_ = std::move(backend);
  if (!backend_) return;
  // A volume set while there was no backend was only stored, so the new one receives it here.
  backend_->SetMasterGain(masterVolume_);
  // A device is open: the clips are made now, not in the frame that first plays one.
  for (const ClipRef& clip : clips_) clip->samples();
}

void AudioSystem::AddClip(ClipRef clip) {
  if (!clip) return;
  if (backend_) clip->samples();
  auto same = [&](const ClipRef& c) { return c->name() == clip->name(); };
  // Replacing in place keeps names unique, so FindClip can stop at its first match.
  if (auto it = std::find_if(clips_.begin(), clips_.end(), same); it != clips_.end())
    *it = std::move(clip);
  else
    clips_.push_back(std::move(clip));
}

ClipRef AudioSystem::FindClip(std::string_view name) const {
  for (const ClipRef& c : clips_)
    if (c->name() == name) return c;
  return nullptr;
}

void AudioSystem::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (backend_) backend_->SetMasterGain(masterVolume_);
}

void AudioSystem::PlayOneShot(const ClipRef& clip, float volume, float pitch) {
  if (!clip) return;
  VoiceSettings s;
  s.gain = volume;
  s.pitch = pitch;
  Start(nullptr, clip, s);
}

void AudioSystem::PlayOneShot(std::string_view clipName, float volume, float pitch) {
  if (ClipRef clip = FindClip(clipName)) {
    PlayOneShot(clip, volume, pitch);
    return;
  }
  if (std::find(unknownNames_.begin(), unknownNames_.end(), clipName) != unknownNames_.end())
    return;
  unknownNames_.emplace_back(clipName);
  Debug::LogWarning("audio: no clip named '" + std::string(clipName) + "'");
}

AudioBackend::Voice AudioSystem::Start(AudioSource* owner, const ClipRef& clip,
                                       const VoiceSettings& settings) {
  if (playListener_) {
    World* world = World::CurrentOrNull();
    // Runs before the backend is asked, so a sound the device refuses is recorded too; without a
    // current world the frame is 0.
    playListener_({world ? world->time().frameCount : 0, clip->name(), settings.gain,
                   settings.pitch, settings.loop});
  }
  if (!backend_) return 0;
  const AudioBackend::Voice voice = backend_->Play(clip, settings);
  if (voice) playing_.push_back({owner, voice});
  return voice;
}

// Matches by owner, so it also reaches listed sounds other than the one in the source's voice_.
void AudioSystem::StopAll(AudioSource* owner) {
  for (const Playing& p : playing_)
    if (p.owner == owner && backend_) backend_->Stop(p.voice);
  Forget(owner);
}

void AudioSystem::Forget(AudioSource* owner) {
  std::erase_if(playing_, [&](const Playing& p) { return p.owner == owner; });
}

void AudioSystem::AddListener(AudioListener* listener) {
  // Removing first keeps a listener listed once and moves it to the back, where EndFrame looks:
  // with A, B listed, adding A gives B, A.
  RemoveListener(listener);
  listeners_.push_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) { std::erase(listeners_, listener); }

void AudioSystem::EndFrame(World&) {
  if (!backend_) return;
  if (!listeners_.empty()) {
    const Transform* ears = listeners_.back()->transform();
    backend_->SetListener(ears->position(), ears->forward(), ears->up());
  }
  std::erase_if(playing_, [&](const Playing& p) {
    if (!backend_->IsPlaying(p.voice)) {
      // The source may hold a newer voice: when voice 5 ends while voice_ is 7, voice_ stays 7.
      if (p.owner && p.owner->voice_ == p.voice) p.owner->voice_ = 0;
      return true;
    }
    // Voices other than the held one keep the settings they started with.
    if (p.owner && p.owner->voice_ == p.voice) backend_->Update(p.voice, p.owner->Settings());
    return false;
  });
}

void AudioSystem::OnComponentDestroyed(Component& component) {
  if (auto* listener = dynamic_cast<AudioListener*>(&component)) RemoveListener(listener);
  if (auto* source = dynamic_cast<AudioSource*>(&component)) StopAll(source);
}

}  // namespace engine
