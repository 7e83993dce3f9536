#pragma once
// AudioSystem: the world's sound. It holds the clips of the world by name, the master volume and
// the backend that makes them heard, starts the sounds that sources and the game ask for, and at
// the end of every frame moves the listener and hands changed source settings to the backend.
//
// A world starts without a backend and so silent: a headless run never opens a sound device. The
// window layer gives it one (see OpenAlBackend). Every sound started, heard or not, is reported
// to the play listener with its frame, which is how a scripted run records what it sounded like.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/system.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem final : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The audio system of `world`, or null when it has none.
  static AudioSystem* Of(World& world);
  static AudioSystem* OfCurrent();

  // The device to play on; null makes the world silent. Sounds playing on the old one stop.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend* backend() const { return backend_.get(); }

  // Clips by name; adding a name again replaces the clip. While a device is open (and when one
  // opens) clips made from a recipe are made at once, so that playing never waits for one.
  void AddClip(ClipRef clip);
  ClipRef FindClip(std::string_view name) const;
  const std::vector<ClipRef>& clips() const { return clips_; }

  // Scales every sound of the world, 0 … 1; 0 silences it at once.
  void SetMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }

  // A sound heard at the listener, not tied to any object, played to its end.
  void PlayOneShot(const ClipRef& clip, float volume = 1, float pitch = 1);
  // The same by clip name; an unknown name is logged once and plays nothing.
  void PlayOneShot(std::string_view clipName, float volume = 1, float pitch = 1);

  struct PlayRecord {
    long frame = 0;  // the world's frame count when the sound started
    std::string clip;
    float volume = 1;  // before the master volume
    float pitch = 1;
    bool loop = false;
  };
  using PlayListener = std::function<void(const PlayRecord&)>;
  void SetPlayListener(PlayListener listener) { playListener_ = std::move(listener); }

  void EndFrame(World& world) override;
  void OnComponentDestroyed(Component& component) override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  AudioBackend::Voice Start(AudioSource* owner, const ClipRef& clip, const VoiceSettings& settings);
  void StopAll(AudioSource* owner);
  void Forget(AudioSource* owner);
  void AddListener(AudioListener* listener);
  void RemoveListener(AudioListener* listener);

  struct Playing {
    AudioSource* owner;  // null for the system's own one-shots
    AudioBackend::Voice voice;
  };
  std::unique_ptr<AudioBackend> backend_;
  std::vector<ClipRef> clips_;
  std::vector<std::string> unknownNames_;  // names already reported missing
  std::vector<Playing> playing_;
  std::vector<AudioListener*> listeners_;  // the last one hears
  float masterVolume_ = 1;
  PlayListener playListener_;
};

}  // namespace engine
