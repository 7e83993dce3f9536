#pragma once
// The recipes of the game's sounds: each makes its clip from tones, noise and envelopes (see
// engine/audio/synth.h), as the procedural art makes its textures. A recipe is a pure function of
// the sample rate, so the same rate always gives the same samples.

#include <vector>

#include "game/sound/sfx.h"

namespace crowdpull::content {

inline constexpr int kSoundRate = 44100;

// The samples of `sfx` at `sampleRate`, faded in and out, peaking below full scale.
std::vector<float> SynthesiseSfx(Sfx sfx, int sampleRate = kSoundRate);

}  // namespace crowdpull::content
