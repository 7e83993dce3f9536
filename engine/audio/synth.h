#pragma once
// Building blocks for synthesising sound clips in code: a seeded noise source, envelopes,
// oscillators and simple filters. Everything here is deterministic, so a recipe made of them
// gives the same samples for the same parameters on every machine, and none of it touches the
// engine's global random sequence.

#include <cstdint>
#include <vector>

namespace engine::synth {

constexpr float kTau = 6.2831853f;

// White noise in [-1, 1] from its own 32-bit xorshift sequence.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float Next();
  // Uniform in [lo, hi].
  float Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

 private:
  std::uint32_t state_;
};

// Rises linearly over `attack` seconds, then falls exponentially with time constant `decay`.
float AttackDecay(float t, float attack, float decay);
// 0 → 1 → 0 over [0, length] following half a sine: a smooth swell.
float Swell(float t, float length);

// Oscillators of phase (in cycles, any real): sine, and a triangle without harsh edges.
float Sine(double phase);
float Triangle(double phase);

// A phase accumulator that follows a changing frequency without jumps.
class Phase {
 public:
  double Advance(float hz, int sampleRate);  // the phase before this step, in cycles
 private:
  double phase_ = 0;
};

// One-pole low-pass filter (6 dB per octave) with its cutoff in Hz; may change every sample.
class LowPass {
 public:
  float Process(float x, float cutoffHz, int sampleRate);

 private:
  float y_ = 0;
};

// Two-pole resonant band-pass (the state-variable form): `q` above 1 rings at `centreHz`.
class BandPass {
 public:
  float Process(float x, float centreHz, float q, int sampleRate);

 private:
  float low_ = 0, band_ = 0;
};

// Scales the samples so the largest absolute value is `peak` (silence stays silence).
void Normalise(std::vector<float>& samples, float peak);
// Short raised-cosine fades at both ends, so a clip starts and stops without a click.
void FadeEdges(std::vector<float>& samples, int sampleRate, float seconds = 0.003f);

}  // namespace engine::synth
