// Loopback devices (ALC_SOFT_loopback): OpenAL renders into memory on request, so sound can be
// checked sample by sample without a speaker. An OpenAL without the extension's header (the
// browser's) builds without them: OpenLoopback then says so.
#include "engine/audio/openal_impl.h"

#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

namespace engine {

#ifdef ALC_SOFT_loopback

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int sampleRate, int channels,
                                                           std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return nullptr;
  };
  if (channels != 1 && channels != 2) return fail("a loopback device has 1 or 2 channels");
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
    return fail("OpenAL has no loopback devices");
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !render) return fail("OpenAL has no loopback devices");
  auto impl = std::make_unique<Impl>();
  impl->device = open(nullptr);
  if (!impl->device) return fail("cannot open a loopback device");
  impl->render = render;
  // Exact mixing: no output limiter, no HRTF; the format is what Render hands out.
  const ALCint attributes[] = {ALC_FREQUENCY,
                               sampleRate,
                               ALC_FORMAT_CHANNELS_SOFT,
                               channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  if (!impl->Start(attributes, error)) return nullptr;
  std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(std::move(impl)));
  backend->deviceName_ = "loopback";
  return backend;
}

#else

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int, int, std::string* error) {
  if (error) *error = "OpenAL has no loopback devices";
  return nullptr;
}

#endif

bool OpenAlBackend::Render(float* out, int frames) {
  if (!impl_->render) return false;
  impl_->MakeCurrent();
  impl_->render(impl_->device, out, frames);
  return true;
}

}  // namespace engine
