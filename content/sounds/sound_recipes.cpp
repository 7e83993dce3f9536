#include "content/sounds/sound_recipes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/synth.h"

namespace crowdpull::content {
namespace {

using namespace engine::synth;

// Runs `voice` once per sample over `seconds`; it gets the time and the sample rate.
std::vector<float> Render(float seconds, int rate, const std::function<float(float)>& voice) {
  std::vector<float> s(size_t(seconds * float(rate)));
  for (size_t i = 0; i < s.size(); ++i) s[i] = voice(float(i) / float(rate));
  return s;
}

// A rounded bubble: a sine gliding quickly upwards, gone in a few hundredths of a second.
std::vector<float> Pop(int rate) {
  Phase phase;
  return Render(0.14f, rate, [&, rate](float t) {
    const float hz = 380 + 900 * (1 - std::exp(-t / 0.018f));
    const double p = phase.Advance(hz, rate);
    return AttackDecay(t, 0.002f, 0.03f) * (Sine(p) + 0.25f * Sine(2 * p));
  });
}

// Air rushing past: noise through a band that sweeps up and back down while it swells.
std::vector<float> Whoosh(int rate) {
  Noise noise(11);
  BandPass band;
  LowPass soft;
  constexpr float kLength = 0.42f;
  return Render(kLength, rate, [&, rate](float t) {
    const float swell = Swell(t, kLength);
    const float centre = 350 + 1900 * swell * swell;
    const float x = band.Process(noise.Next(), centre, 1.4f, rate);
    return std::pow(swell, 1.5f) * soft.Process(x, 4000, rate);
  });
}

// A soft body blow: a low sine dropping in pitch under a short muffled burst of noise.
std::vector<float> Thud(int rate) {
  Noise noise(23);
  LowPass muffle1, muffle2, muffle3;  // 18 dB an octave: nothing hisses
  Phase phase;
  return Render(0.3f, rate, [&, rate](float t) {
    const float hz = 48 + 85 * std::exp(-t / 0.05f);
    const float body = Sine(phase.Advance(hz, rate)) * AttackDecay(t, 0.003f, 0.09f);
    const float dull = muffle3.Process(
        muffle2.Process(muffle1.Process(noise.Next(), 900, rate), 900, rate), 900, rate);
    return body + 6 * dull * AttackDecay(t, 0.001f, 0.025f);
  });
}

// A knock on wood: a ringing band of noise over a short low tone.
std::vector<float> Step(int rate) {
  Noise noise(37);
  BandPass wood;
  LowPass soft1, soft2;
  Phase phase;
  return Render(0.12f, rate, [&, rate](float t) {
    const float strike = noise.Next() * AttackDecay(t, 0.0005f, 0.004f);
    const float ring = wood.Process(strike, 720, 9, rate);
    const float tone = Sine(phase.Advance(190, rate)) * AttackDecay(t, 0.001f, 0.035f);
    return soft2.Process(soft1.Process(3 * ring, 3000, rate), 3000, rate) + 0.6f * tone;
  });
}

// A small chime whose brightness is the rating: more and stronger upper partials, a higher note,
// and for the best tap a second note a fifth above.
std::vector<float> Tap(int rate, float base, float brightness, bool second) {
  constexpr float kPartials[] = {1, 2, 3, 4.2f};
  return Render(0.32f, rate, [=](float t) {
    float sum = 0;
    auto note = [&](float hz, float at) {
      const float u = t - at;
      if (u < 0) return;
      float amp = 1;
      for (int k = 0; k < 4; ++k) {
        const float decay = 0.14f / float(1 + k);
        sum += amp * AttackDecay(u, 0.0015f, decay) * Sine(double(hz) * kPartials[k] * u);
        amp *= brightness;
      }
    };
    note(base, 0);
    if (second) note(base * 1.5f, 0.06f);
    return sum;
  });
}

// The rope's stick and slip: pulses at a wandering, quickening rate, each ringing two wooden
// resonances, with the clicks' edges rounded off.
std::vector<float> Creak(int rate) {
  Noise noise(41);
  BandPass low, high;
  LowPass soft1, soft2;
  double phase = 0;
  float wander = 0;
  constexpr float kLength = 0.42f;
  return Render(kLength, rate, [&, rate](float t) {
    wander = std::clamp(wander + 0.02f * noise.Next(), -0.45f, 0.45f);
    const float pulseHz = (38 + 70 * t / kLength) * (1 + wander);
    phase += double(pulseHz) / rate;
    float x = 0;
    if (phase >= 1) {
      phase -= 1;
      x = noise.Range(0.5f, 1.0f);
    }
    const float y = low.Process(x, 760, 8, rate) + 0.45f * high.Process(x, 1650, 10, rate);
    const float env = std::min(1.0f, t / 0.05f) * std::min(1.0f, (kLength - t) / 0.14f);
    return env * soft2.Process(soft1.Process(y, 2600, rate), 2600, rate);
  });
}

// A falling whistle: a soft sine (with a touch of its third harmonic) sliding down with a little
// vibrato.
std::vector<float> Fall(int rate) {
  Phase phase;
  constexpr float kLength = 0.55f;
  return Render(kLength, rate, [&, rate](float t) {
    const float hz = (340 + 760 * std::exp(-t / 0.2f)) * (1 + 0.02f * Sine(6.0 * t));
    const double p = phase.Advance(hz, rate);
    const float env = std::min(1.0f, t / 0.02f) * std::min(1.0f, (kLength - t) / 0.18f);
    return env * (Sine(p) + 0.08f * Sine(3 * p));
  });
}

// A rising major arpeggio over a bed of applause (a dense patter of short filtered clicks).
std::vector<float> Cheer(int rate) {
  constexpr float kNotes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  Noise noise(53);
  BandPass claps;
  LowPass soft1, soft2;
  constexpr float kLength = 1.4f;
  return Render(kLength, rate, [&, rate](float t) {
    float tune = 0;
    for (int n = 0; n < 4; ++n) {
      const float u = t - 0.09f * float(n);
      if (u < 0) continue;
      const float decay = n == 3 ? 0.45f : 0.2f;
      const float hz = kNotes[n];
      const float tone =
          Sine(double(hz) * u) + 0.3f * Sine(2.0 * hz * u) + 0.1f * Sine(3.0 * hz * u);
      tune += AttackDecay(u, 0.004f, decay) * tone * (n == 3 ? 1.0f : 0.8f);
    }
    const float click = noise.Next() > 0.985f ? noise.Range(-1, 1) : 0;
    const float clap = claps.Process(click, 2300, 1.3f, rate);
    const float bed = soft2.Process(soft1.Process(clap, 6000, rate), 6000, rate) *
                      Swell(t - 0.1f, kLength - 0.1f);
    return 0.55f * tune + 1.6f * bed;
  });
}

// "Wah wah wah waaah": four muted brass notes stepping down, the last one long with vibrato,
// each opening and closing like a hand over a trumpet's bell. The tone is a sum of harmonics
// whose upper ones grow as the note opens, so nothing rises above a few kilohertz.
std::vector<float> Sting(int rate) {
  constexpr float kNotes[] = {392.0f, 369.99f, 349.23f, 329.63f};
  constexpr float kStarts[] = {0, 0.24f, 0.48f, 0.72f};
  constexpr float kLengths[] = {0.2f, 0.2f, 0.2f, 0.62f};
  Phase phase;
  return Render(1.4f, rate, [&, rate](float t) {
    int n = 3;
    while (n > 0 && t < kStarts[n]) --n;
    const float u = t - kStarts[n], length = kLengths[n] + 0.03f;  // ends before the next
    const float vibrato = n == 3 ? 1 + 0.012f * Sine(5.0 * u) * std::min(1.0f, u / 0.2f) : 1;
    const double p = phase.Advance(kNotes[n] * vibrato, rate);
    const float open = 0.3f + 0.6f * Swell(u, length);
    float tone = 0, weight = 1;
    for (int k = 1; k <= 9; ++k, weight *= open) tone += weight / float(k) * Sine(k * p);
    const float env = std::min(1.0f, u / 0.02f) * std::clamp((length - u) / 0.03f, 0.0f, 1.0f);
    return env * tone;
  });
}

// A soft click: two short sine blips an octave apart.
std::vector<float> Click(int rate) {
  return Render(0.06f, rate, [](float t) {
    return AttackDecay(t, 0.0008f, 0.008f) * Sine(1500.0 * t) +
           0.7f * AttackDecay(t, 0.0008f, 0.015f) * Sine(750.0 * t);
  });
}

std::vector<float> Raw(Sfx sfx, int rate) {
  switch (sfx) {
    case Sfx::Pop:
      return Pop(rate);
    case Sfx::Whoosh:
      return Whoosh(rate);
    case Sfx::Thud:
      return Thud(rate);
    case Sfx::Step:
      return Step(rate);
    case Sfx::TapBad:
      return Tap(rate, 520, 0.12f, false);
    case Sfx::TapGood:
      return Tap(rate, 700, 0.35f, false);
    case Sfx::TapGreat:
      return Tap(rate, 880, 0.6f, true);
    case Sfx::Creak:
      return Creak(rate);
    case Sfx::Fall:
      return Fall(rate);
    case Sfx::Cheer:
      return Cheer(rate);
    case Sfx::Sting:
      return Sting(rate);
    case Sfx::Click:
      return Click(rate);
  }
  return {};
}

}  // namespace

std::vector<float> SynthesiseSfx(Sfx sfx, int sampleRate) {
  std::vector<float> s = Raw(sfx, sampleRate);
  FadeEdges(s, sampleRate);
  // Headroom for a few sounds at once: every clip peaks at -2 dBFS or lower.
  Normalise(s, 0.79f);
  return s;
}

}  // namespace crowdpull::content
