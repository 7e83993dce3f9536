#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "tests/support/audio_loopback.h"

namespace engine {
namespace {

// Without a backend nothing is heard, no device is asked for, and every sound started is still
// reported with the frame it started in.
TEST(AudioSystem, SilentWorldReportsEachSoundWithItsFrame) {
  // Taken before the world exists and compared at the end, so attempts made earlier in the same
  // process do not matter.
  const long attempts = AudioDeviceOpenAttempts();
  World world;
  AudioSystem& audio = world.AddSystem<AudioSystem>();
  std::vector<AudioSystem::PlayRecord> played;
  audio.SetPlayListener([&](const AudioSystem::PlayRecord& r) { played.push_back(r); });
  audio.AddClip(testing::SineClip("pop", 500, 0.1f));
  auto* source = world.CreateObject("S")->AddComponent<AudioSource>();
  // This clip is set on the source directly and not added to the system, yet its start is reported
  // too.
  source->clip = testing::SineClip("creak", 200, 0.2f);
  source->loop = true;

  world.Step(1 / 60.0f);
  audio.PlayOneShot("pop", 0.5f, 1.25f);
  world.Step(1 / 60.0f);
  source->Play();
  audio.PlayOneShot("missing");
  audio.PlayOneShot("missing");

  // One step came before "pop" and two before "creak", hence frames 1 and 2. The unknown name adds
  // no record.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].frame, 1);
  EXPECT_EQ(played[0].clip, "pop");
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(played[0].pitch, 1.25f);
  EXPECT_EQ(played[1].frame, 2);
  EXPECT_EQ(played[1].clip, "creak");
  EXPECT_TRUE(played[1].loop);
  // Even a looping source does not count as playing here, although its start was reported.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioDeviceOpenAttempts(), attempts);
}

TEST(AudioSystem, ClipsAreFoundByNameAndReplacedByName) {
  World world;
  AudioSystem& audio = world.AddSystem<AudioSystem>();
  audio.AddClip(testing::SineClip("tick", 500, 0.1f));
  ClipRef longer = testing::SineClip("tick", 500, 0.2f);
  audio.AddClip(longer);
  EXPECT_EQ(audio.clips().size(), 1u);
  EXPECT_EQ(audio.FindClip("tick"), longer);
  EXPECT_EQ(audio.FindClip("tock"), nullptr);
}

// A device that plays nothing and keeps no voice.
class NullBackend final : public AudioBackend {
 public:
  Voice Play(const ClipRef&, const VoiceSettings&) override { return 0; }
  void Update(Voice, const VoiceSettings&) override {}
  void Stop(Voice) override {}
  bool IsPlaying(Voice) const override { return false; }
  void SetListener(const Vector3&, const Vector3&, const Vector3&) override {}
  void SetMasterGain(float) override {}
};

// A clip from a recipe is made once, when first needed: a silent world playing it never makes
// it; a device opening makes the clips there are, and a clip added while one is open is made at
// once.
TEST(AudioSystem, RecipeClipsAreMadeOnceWhenFirstNeeded) {
  int made = 0;
  auto recipe = [&made] {
    ++made;
    return std::vector<float>{0.25f, -0.5f, 0.125f};
  };
  World world;
  AudioSystem& audio = world.AddSystem<AudioSystem>();
  auto pop = std::make_shared<AudioClip>("pop", 100, AudioClip::Recipe(recipe));
  audio.AddClip(pop);
  audio.PlayOneShot("pop");
  world.Step(1 / 60.0f);
  EXPECT_FALSE(pop->made());
  EXPECT_EQ(made, 0);

  audio.SetBackend(std::make_unique<NullBackend>());
  EXPECT_TRUE(pop->made());
  EXPECT_EQ(made, 1);
  auto tick = std::make_shared<AudioClip>("tick", 100, AudioClip::Recipe(recipe));
  audio.AddClip(tick);
  EXPECT_TRUE(tick->made());
  EXPECT_EQ(made, 2);

  EXPECT_EQ(pop->samples(), (std::vector<float>{0.25f, -0.5f, 0.125f}));
  EXPECT_FLOAT_EQ(pop->length(), 0.03f);
  EXPECT_FLOAT_EQ(pop->Peak(), 0.5f);
  EXPECT_EQ(made, 2);
}

TEST(AudioSystem, MasterVolumeIsClamped) {
  World world;
  AudioSystem& audio = world.AddSystem<AudioSystem>();
  audio.SetMasterVolume(3);
  EXPECT_EQ(audio.masterVolume(), 1);
  audio.SetMasterVolume(-1);
  EXPECT_EQ(audio.masterVolume(), 0);
}

}  // namespace
}  // namespace engine
