#pragma once
// OpenAlBackend: sound through OpenAL 1.1 (OpenAL Soft on the desktop, the browser's built-in
// OpenAL on the web). It keeps one buffer per clip, uploaded on first play as 16-bit mono, and a
// fixed pool of sources: a new sound takes a free source, or the oldest one-shot when all are
// busy (a looped sound is never taken).
//
// OpenDefault opens the system's default output device. Loopback opens a device that plays into
// memory instead, rendered on request by Render (ALC_SOFT_loopback, present in OpenAL Soft): what
// the tests listen to.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenAlBackend final : public AudioBackend {
 public:
  static constexpr int kVoices = 32;

  // Null, with the reason in `error`, when there is no device or no context.
  static std::unique_ptr<OpenAlBackend> OpenDefault(std::string* error = nullptr);
  static std::unique_ptr<OpenAlBackend> OpenLoopback(int sampleRate, int channels,
                                                     std::string* error = nullptr);
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  Voice Play(const ClipRef& clip, const VoiceSettings& settings) override;
  void Update(Voice voice, const VoiceSettings& settings) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) override;
  void SetMasterGain(float gain) override;

  // Loopback devices only: renders `frames` frames of interleaved float samples into `out`
  // (frames × channels values). False on a device that plays to a speaker.
  bool Render(float* out, int frames);
  const std::string& deviceName() const { return deviceName_; }

 private:
  struct Impl;
  explicit OpenAlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  std::string deviceName_;
};

// How many times this process asked the system for a sound device (OpenDefault). Headless runs
// must leave it at 0.
long AudioDeviceOpenAttempts();

}  // namespace engine
