/*
 * Provides per-sample building blocks for clips: noise, envelopes, oscillators and filters, plus
 * passes over a whole buffer. Noise, Phase and the filters carry state between calls, so each
 * instance should serve one signal, in sample order.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

float Noise::Next() {
  // A xorshift step, which never leaves state 0. A state of 2^30 comes out as 0.5 - 1 = -0.5.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_) / 2147483648.0f - 1.0f;
}

float AttackDecay(float t, float attack, float decay) {
  if (t < 0) return 0;
  // With attack 0 this line is skipped, which avoids the division, and the envelope starts at 1.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

float Swell(float t, float length) {
  if (t <= 0 || t >= length) return 0;
  return std::sin(3.14159265f * t / length);
}

float Sine(double phase) { return float(std::sin(kTau * (phase - std::floor(phase)))); }

float Triangle(double phase) {
  // Phase counts in cycles: 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again.
  const double p = phase - std::floor(phase);
  return float(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

double Phase::Advance(float hz, int sampleRate) {
  const double before = phase_;
  phase_ += double(hz) / sampleRate;
  // Dropping whole cycles keeps the fraction precise; Sine and Triangle use nothing else.
  if (phase_ > 1e6) phase_ -= std::floor(phase_);
  return before;
}

float LowPass::Process(float x, float cutoffHz, int sampleRate) {
  const float a = 1.0f - std::exp(-kTau * cutoffHz / float(sampleRate));
  y_ += a * (x - y_);
  return y_;
}

float BandPass::Process(float x, float centreHz, float q, int sampleRate) {
  // The cap at 0.24 of the sample rate holds f to about 1.37.
  const float f = 2.0f * std::sin(3.14159265f * std::min(centreHz / float(sampleRate), 0.24f));
  const float damping = 1.0f / std::max(q, 0.5f);
  low_ += f * band_;
  const float high = x - low_ - damping * band_;
  band_ += f * high;
  return band_;
}

void Normalise(std::vector<float>& samples, float peak) {
  float largest = 0;
  for (float s : samples) largest = std::max(largest, std::fabs(s));
  // A silent or empty buffer has no peak to scale by.
  if (largest <= 0) return;
  const float k = peak / largest;
  for (float& s : samples) s *= k;
}

void FadeEdges(std::vector<float>& samples, int sampleRate, float seconds) {
  // At most half the samples, so the two fades never overlap: 100 samples allow 50 at each end.
  const size_t n = std::min(samples.size() / 2, size_t(seconds * float(sampleRate)));
  for (size_t i = 0; i < n; ++i) {
    const float w = 0.5f - 0.5f * std::cos(3.14159265f * float(i) / float(n));
    samples[i] *= w;
    samples[samples.size() - 1 - i] *= w;
  }
}

}  // namespace engine::synth
