#pragma once
// The OpenAL state behind OpenAlBackend, shared by its device files (openal_backend.cpp for
// playback, openal_loopback.cpp for rendering into memory).

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/openal_backend.h"

namespace engine {

struct OpenAlBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // Loopback devices: alcRenderSamplesSOFT.
  void (*render)(ALCdevice*, ALCvoid*, ALCsizei) = nullptr;

  struct Slot {
    ALuint source = 0;
    std::uint32_t generation = 0;
    ClipRef clip;  // kept while the source may play it, so its buffer stays
    bool loop = false;
    std::uint64_t startedAt = 0;  // play count when started; the smallest is the oldest
  };
  std::vector<Slot> slots;
  std::uint64_t plays = 0;

  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };
  std::unordered_map<const AudioClip*, Buffer> buffers;

  ~Impl();
  // Creates the context on `device` (already open) with the attributes given and the voices.
  bool Start(const ALCint* attributes, std::string* error);
  void MakeCurrent() const;
  ALuint BufferFor(const ClipRef& clip);
  Slot* SlotOf(Voice voice);
  const Slot* SlotOf(Voice voice) const;
  void Apply(const Slot& slot, const VoiceSettings& settings) const;
};

}  // namespace engine
