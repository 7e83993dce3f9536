#pragma once
// AudioSource: plays a clip from its object. Play() starts `clip` from the beginning (again, if
// it was playing), looped while `loop` is set; PlayOneShot() adds an overlapping sound of any
// clip that runs to its end on its own. Changes to volume, pitch and the object's place reach
// the sound at the end of the frame. A spatial source is heard from its object's place relative
// to the listener; otherwise it is heard at the listener, as interface sounds are.
//
// Disabling the source or deactivating its object stops its sounds; so does destroying it. In a
// world without a sound device nothing plays and isPlaying() stays false.

#include "engine/audio/audio_backend.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSource final : public Behaviour {
 public:
  ClipRef clip;              // none: Play() does nothing
  float volume = 1;          // 0 … 1
  float pitch = 1;           // playback speed
  bool loop = false;         // Play() repeats the clip until Stop()
  bool playOnAwake = false;  // Play() when the source becomes active and enabled
  bool spatial = false;      // heard from the object's place, not at the listener

  void Play();
  void Stop();
  void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1);
  // Whether the sound Play() started still plays.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

  VoiceSettings Settings(float volumeScale = 1) const;

 private:
  friend class AudioSystem;
  AudioBackend::Voice voice_ = 0;  // the sound Play() started
};

}  // namespace engine
