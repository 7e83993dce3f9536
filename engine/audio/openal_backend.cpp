/*
 * Plays clips through a fixed pool of OpenAL sources and hands out voice numbers that expire when
 * a source is reused. Opening goes from device to context to sources; on failure the Impl
 * destructor releases what exists. Play picks a slot, attaches the clip's cached buffer and raises
 * the slot's generation. Update, Stop and IsPlaying find the slot again through SlotOf, which
 * turns away outdated numbers. OpenAL calls act on the current context, so each of these methods
 * selects its own first.
 */
#include "engine/audio/openal_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>
#define CROWDPULL_QUIET_PROBE 1
#endif

#include "engine/audio/openal_impl.h"
#include "engine/core/log.h"

namespace engine {
namespace {

long deviceOpenAttempts = 0;

constexpr float kReferenceDistance = 10;  // spatial sounds are at full gain this close

// The low 8 bits hold the slot index plus 1, the bits above them the generation, which leaves 0
// free for "no voice". Slot 4 in generation 3 is (3 << 8) | 5 = 773, and 773 & 0xff gives 5, so
// index 4.
std::uint32_t IndexOf(AudioBackend::Voice voice) { return (voice & 0xffu) - 1; }

// While it lives, the process's stderr goes nowhere. Looking for a device on a machine without
// one makes the sound libraries below OpenAL print a screenful of their own errors; the outcome
// is what matters, and it is logged in one line by the caller.
class QuietStderr {
 public:
#if CROWDPULL_QUIET_PROBE
  QuietStderr() {
    // Text already buffered belongs on the real stderr, so it is written before descriptor 2 is
    // redirected.
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY);
    // Without a saved copy there would be no way back, so stderr is then left as it is.
    if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    // Anything buffered in the meantime is flushed while descriptor 2 still points at /dev/null;
    // otherwise it would appear after the restore.
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
  }

 private:
  int saved_ = -1;
#else
  QuietStderr() {}
  ~QuietStderr() {}
#endif
};

}  // namespace

long AudioDeviceOpenAttempts() { return deviceOpenAttempts; }

OpenAlBackend::Impl::~Impl() {
  if (context) {
    MakeCurrent();
    // Sources go before buffers: OpenAL refuses to delete a buffer that is still attached to a
    // source.
    for (Slot& s : slots) {
      alSourceStop(s.source);
      alSourcei(s.source, AL_BUFFER, 0);
      alDeleteSources(1, &s.source);
    }
    for (auto& [key, b] : buffers) alDeleteBuffers(1, &b.buffer);
    // A context has to be released as current before it can be destroyed.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
}

bool OpenAlBackend::Impl::Start(const ALCint* attributes, std::string* error) {
  context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (error) *error = "the sound device gave no context";
    return false;
  }
  slots.resize(kVoices);
  for (Slot& s : slots) {
    alGenSources(1, &s.source);
    if (alGetError() != AL_NO_ERROR) {
      if (error) *error = "the sound device has too few voices";
      return false;
    }
  }
  return true;
}

void OpenAlBackend::Impl::MakeCurrent() const {
  if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
}

// Buffers are cached by clip address. An address can be reused after a clip dies, so the weak
// pointer confirms that the entry still belongs to a living clip. Returns 0 when the upload fails,
// and caches nothing then.
ALuint OpenAlBackend::Impl::BufferFor(const ClipRef& clip) {
  auto it = buffers.find(clip.get());
  if (it != buffers.end()) {
    if (!it->second.clip.expired()) return it->second.buffer;
    // No slot uses this buffer any more: a slot holds its clip until its source has been given
    // another buffer.
    alDeleteBuffers(1, &it->second.buffer);  // an older clip that lived at the same address
    buffers.erase(it);
  }
  std::vector<ALshort> pcm(clip->samples().size());
  std::transform(clip->samples().begin(), clip->samples().end(), pcm.begin(), [](float s) {
    // Clamping first keeps loud samples within 16 bits: 1.2 becomes 32767 instead of overflowing,
    // and -0.5 becomes -16384.
    return ALshort(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(ALshort)),
               clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    Debug::LogWarning("audio: cannot upload the clip '" + clip->name() + "'");
    return 0;
  }
  buffers[clip.get()] = {clip, buffer};
  return buffer;
}

OpenAlBackend::Impl::Slot* OpenAlBackend::Impl::SlotOf(Voice voice) {
  const std::uint32_t index = IndexOf(voice);
  if (voice == 0 || index >= slots.size()) return nullptr;
  Slot& s = slots[index];
  // Voice 773 means slot 4 in generation 3; once that slot has been reused and stands at
  // generation 4, the voice gives null and cannot touch the newer sound.
  return s.generation == (voice >> 8) ? &s : nullptr;
}

const OpenAlBackend::Impl::Slot* OpenAlBackend::Impl::SlotOf(Voice voice) const {
  return const_cast<Impl*>(this)->SlotOf(voice);
}

void OpenAlBackend::Impl::Apply(const Slot& slot, const VoiceSettings& settings) const {
  // OpenAL rejects a negative gain and a pitch of 0 or below, so both are bounded here.
  alSourcef(slot.source, AL_GAIN, std::max(settings.gain, 0.0f));
  alSourcef(slot.source, AL_PITCH, std::clamp(settings.pitch, 0.05f, 8.0f));
  // A relative position is measured from the listener, so a non-spatial sound at the origin stays
  // with it wherever it moves.
  alSourcei(slot.source, AL_SOURCE_RELATIVE, settings.spatial ? AL_FALSE : AL_TRUE);
  const Vector3 p = settings.spatial ? settings.position : Vector3();
  // OpenAL is right-handed: our +z forward is its -z.
  alSource3f(slot.source, AL_POSITION, p.x, p.y, -p.z);
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDefault(std::string* error) {
  // Counted before the attempt, so failures are included.
  ++deviceOpenAttempts;
  auto impl = std::make_unique<Impl>();
  {
    QuietStderr quiet;
    impl->device = alcOpenDevice(nullptr);
    if (!impl->device) {
      if (error) *error = "no sound device";
      return nullptr;
    }
    if (!impl->Start(nullptr, error)) return nullptr;
  }
  std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(std::move(impl)));
  if (const ALCchar* name = alcGetString(backend->impl_->device, ALC_DEVICE_SPECIFIER))
    backend->deviceName_ = name;
  return backend;
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  for (Impl::Slot& s : impl_->slots) alSourcef(s.source, AL_REFERENCE_DISTANCE, kReferenceDistance);
}

OpenAlBackend::~OpenAlBackend() = default;

AudioBackend::Voice OpenAlBackend::Play(const ClipRef& clip, const VoiceSettings& settings) {
  if (!clip || clip->samples().empty()) return 0;
  impl_->MakeCurrent();
  const ALuint buffer = impl_->BufferFor(clip);
  if (!buffer) return 0;
  // A free source, else the oldest one-shot.
  Impl::Slot* chosen = nullptr;
  Impl::Slot* oldest = nullptr;
  // Stops at the first idle source. If all are busy with a loop started at play 40 and one-shots
  // at 41 and 45, the one-shot from 41 is replaced.
  for (Impl::Slot& s : impl_->slots) {
    ALint state = AL_STOPPED;
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && state != AL_PAUSED) {
      chosen = &s;
      break;
    }
    if (!s.loop && (!oldest || s.startedAt < oldest->startedAt)) oldest = &s;
  }
  if (!chosen) chosen = oldest;
  if (!chosen) return 0;  // every voice holds a looped sound
  // OpenAL does not allow the buffer of a playing source to be changed.
  alSourceStop(chosen->source);
  alSourcei(chosen->source, AL_BUFFER, ALint(buffer));
  alSourcei(chosen->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  chosen->clip = clip;
  chosen->loop = settings.loop;
  chosen->startedAt = ++impl_->plays;
  // Raising the generation invalidates the slot's earlier voice. The mask keeps it to the 24 bits
  // left above the index, so it wraps to 0 after 16777215.
  chosen->generation = (chosen->generation + 1) & 0xffffffu;
  impl_->Apply(*chosen, settings);
  alSourcePlay(chosen->source);
  const auto index = std::uint32_t(chosen - impl_->slots.data());
  return (chosen->generation << 8) | (index + 1);
}

void OpenAlBackend::Update(Voice voice, const VoiceSettings& settings) {
  impl_->MakeCurrent();
  if (const Impl::Slot* s = impl_->SlotOf(voice)) impl_->Apply(*s, settings);
}

void OpenAlBackend::Stop(Voice voice) {
  impl_->MakeCurrent();
  if (Impl::Slot* s = impl_->SlotOf(voice)) {
    alSourceStop(s->source);
    s->loop = false;
  }
}

bool OpenAlBackend::IsPlaying(Voice voice) const {
  impl_->MakeCurrent();
  const Impl::Slot* s = impl_->SlotOf(voice);
  if (!s) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(s->source, AL_SOURCE_STATE, &state);
  // Paused counts as playing, matching the test by which Play looks for a free source.
  return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenAlBackend::SetListener(const Vector3& position, const Vector3& forward,
                                const Vector3& up) {
  impl_->MakeCurrent();
  alListener3f(AL_POSITION, position.x, position.y, -position.z);
  // OpenAL takes forward and then up in one array; z is negated in both, as for positions.
  const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlBackend::SetMasterGain(float gain) {
  impl_->MakeCurrent();
  alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

}  // namespace engine
