#pragma once
// AudioBackend: the seam between the engine's sound sources and a sound device. The audio system
// talks to it in plain terms (play this clip with these settings, move the listener, set the
// master gain); the OpenAL backend implements it for the desktop and the browser. A world
// without a backend is silent: sources still track what they would play, nothing is heard.
//
// Main thread only.

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector3.h"

namespace engine {

struct VoiceSettings {
  float gain = 1;        // linear, 1 = the clip as made
  float pitch = 1;       // playback speed; 2 plays an octave up in half the time
  bool loop = false;     // start again at the end until stopped
  bool spatial = false;  // placed at `position` in the world; otherwise heard at the listener
  Vector3 position;
};

class AudioBackend {
 public:
  using Voice = std::uint32_t;  // 0 names no voice
  virtual ~AudioBackend() = default;

  // Starts the clip; 0 when it cannot (the clip is empty, or the device refused).
  virtual Voice Play(const ClipRef& clip, const VoiceSettings& settings) = 0;
  // Changes a playing voice's gain, pitch and position (its clip and looping stay).
  virtual void Update(Voice voice, const VoiceSettings& settings) = 0;
  virtual void Stop(Voice voice) = 0;
  // False once the voice ended, was stopped or was taken for a newer sound.
  virtual bool IsPlaying(Voice voice) const = 0;
  // The listener's place and facing, in world space.
  virtual void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) = 0;
  // Scales everything heard; 0 silences the device.
  virtual void SetMasterGain(float gain) = 0;
};

}  // namespace engine
