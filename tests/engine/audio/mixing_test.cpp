#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "tests/support/audio_loopback.h"

namespace engine {
namespace {

using testing::kRate;
using testing::LoopbackWorld;
using testing::PeakOf;
using testing::Quantised;
using testing::SineClip;

AudioSource* SourceOf(World& w, ClipRef clip, float volume) {
  SceneObject* o = w.CreateObject("Speaker");
  auto* s = o->AddComponent<AudioSource>();
  s->clip = std::move(clip);
  s->volume = volume;
  return s;
}

TEST(AudioMixing, TwoSourcesSumAtTheirVolumes) {
  LoopbackWorld w;
  REQUIRE_LOOPBACK(w);
  ClipRef a = SineClip("a", 440, 0.5f), b = SineClip("b", 660, 0.5f);
  SourceOf(w.world, a, 0.5f)->Play();
  SourceOf(w.world, b, 0.25f)->Play();
  const std::vector<float> out = w.Render(kRate / 4);
  float worst = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float expected = 0.5f * Quantised(a->samples()[i]) + 0.25f * Quantised(b->samples()[i]);
    worst = std::fmax(worst, std::fabs(out[i] - expected));
  }
  EXPECT_LT(worst, 1e-4f);
}

// The master volume scales the whole mix, and 0 silences it at once, mid-sound.
TEST(AudioMixing, MasterVolumeScalesEverything) {
  for (float master : {1.0f, 0.5f, 0.0f}) {
    LoopbackWorld w;
    REQUIRE_LOOPBACK(w);
    ClipRef a = SineClip("a", 300, 0.5f);
    SourceOf(w.world, a, 0.8f)->Play();
    w.Render(1000);  // playing at full volume first
    w.audio().SetMasterVolume(master);
    const std::vector<float> out = w.Render(6000);
    float worst = 0;
    for (size_t i = 3000; i < out.size(); ++i)  // after the device's gain ramp (about 2300)
      worst =
          std::fmax(worst, std::fabs(out[i] - master * 0.8f * Quantised(a->samples()[1000 + i])));
    EXPECT_LT(worst, 1e-4f) << "master " << master;
  }
}

TEST(AudioMixing, LoopRepeatsUntilStopAndPitchShortens) {
  LoopbackWorld w;
  REQUIRE_LOOPBACK(w);
  ClipRef tone = SineClip("tone", 500, 0.1f);  // 4800 samples
  AudioSource* looped = SourceOf(w.world, tone, 1);
  looped->loop = true;
  looped->Play();
  const std::vector<float> three = w.Render(3 * 4800);
  EXPECT_GT(PeakOf(three, 2 * 4800), 0.45f);  // still sounding in the third round
  EXPECT_TRUE(looped->isPlaying());
  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
  EXPECT_LT(PeakOf(w.Render(4800), 500), 1e-6f);

  // Twice the speed: the 0.1 s clip is over after 0.05 s.
  w.audio().PlayOneShot(tone, 1, 2);
  const std::vector<float> fast = w.Render(4800);
  EXPECT_GT(PeakOf(fast), 0.45f);
  EXPECT_LT(PeakOf(fast, 2400 + 64), 1e-6f);
}

TEST(AudioMixing, DisabledOrDestroyedSourcesFallSilent) {
  for (bool destroy : {false, true}) {
    LoopbackWorld w;
    REQUIRE_LOOPBACK(w);
    AudioSource* s = SourceOf(w.world, SineClip("a", 400, 1), 1);
    s->PlayOneShot(SineClip("b", 700, 1), 0.5f);
    s->Play();
    EXPECT_GT(PeakOf(w.Render(2000)), 0.5f);
    if (destroy)
      w.world.DestroyImmediate(s->gameObject());
    else
      s->SetEnabled(false);
    EXPECT_LT(PeakOf(w.Render(4000), 500), 1e-6f) << (destroy ? "destroyed" : "disabled");
  }
}

// A spatial source is heard relative to the listener, fading with distance beyond ten units; the
// listener's move reaches the device at the end of the frame.
TEST(AudioMixing, ASpatialSourceFadesWithItsDistanceFromTheListener) {
  LoopbackWorld w;
  REQUIRE_LOOPBACK(w);
  SceneObject* ears = w.world.CreateObject("Ears");
  ears->AddComponent<AudioListener>();
  AudioSource* s = SourceOf(w.world, SineClip("a", 300, 2, 0.5f), 1);
  s->spatial = true;
  s->gameObject()->transform()->SetPosition({0, 0, 20});
  s->Play();
  w.world.Step(1 / 60.0f);
  const float far = PeakOf(w.Render(8000), 4000);
  ears->transform()->SetPosition({0, 0, 15});
  w.world.Step(1 / 60.0f);
  const float near = PeakOf(w.Render(8000), 4000);
  EXPECT_NEAR(far, 0.25f, 0.02f);  // twice the reference distance: half the gain
  EXPECT_NEAR(near, 0.5f, 0.02f);  // within it: the full gain
}

// More sounds than voices: the newest is heard, taking the oldest one-shot's voice.
TEST(AudioMixing, ANewSoundTakesTheOldestVoiceWhenAllAreBusy) {
  LoopbackWorld w;
  REQUIRE_LOOPBACK(w);
  AudioSource* hum = SourceOf(w.world, SineClip("hum", 200, 0.5f, 0.01f), 1);
  hum->loop = true;
  hum->Play();
  for (int i = 1; i < OpenAlBackend::kVoices; ++i)
    w.audio().PlayOneShot(SineClip("quiet", 300, 0.5f, 0.001f));
  w.audio().PlayOneShot(SineClip("loud", 300, 0.5f, 0.5f));
  EXPECT_GT(PeakOf(w.Render(2000)), 0.45f);
  EXPECT_TRUE(hum->isPlaying());  // a looped sound is never taken
}
}  // namespace
}  // namespace engine
