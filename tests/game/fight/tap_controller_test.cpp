// The tap meter: pull lengths, tap strength, ratings by the pointer's distance from the centre,
// the tap locks and the pointer's swing.

#include "content/sounds/sound_bank.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/image.h"
#include "tests/game/fight/fight_fixture.h"

namespace crowdpull::testing {
namespace {

TEST(TapPullLength, FollowsThePowerRatioAndTheTapLevel) {
  struct Case {
    float ratio;
    int level;
    float pull;
  };
  const Case cases[] = {
      {0.5f, 1, 0},     {0.9f, 1, 0},      // weaker crowd, near an end: nothing
      {0.5f, 2, 1.75f}, {0.5f, 3, 1.75f},  // at least 1.75 otherwise
      {0.9f, 3, 2.7f},  {0.99f, 2, 1.98f}, {0.3f, 3, 1.75f}, {1, 1, 4},  {1, 3, 4}, {1.5f, 3, 4.5f},
      {1.9f, 3, 5.7f},  // b = 3 gives 4
      {2, 1, 6},        {2, 3, 6},         {3, 3, 9},        {4, 3, 10}, {4, 2, 8}, {50, 3, 10},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(TapController::PullLength(c.ratio, c.level), c.pull)
        << "ratio " << c.ratio << " level " << c.level;
}

class TapMeterTest : public FightTest {
 protected:
  // Runs into the fight and waits until the meter takes taps.
  void StartFight(int ground = 1) {
    BuildFight(ground);
    ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
    ASSERT_TRUE(StepUntil([&] { return meter()->go()->activeSelf() && !meter()->tttt; }, 2));
    left->posZ = right->posZ = -1000;  // nobody falls: the fight goes on whatever the pulls
  }
  void PointerAt(float fractionOfHalfSwing) {
    TapController* tap = meter();
    Transform* p = tap->pointer->transform();
    const Vector3 at = p->position();
    p->SetPosition(Vector3(tap->initialPos + fractionOfHalfSwing * tap->dis, at.y, at.z));
  }
};

TEST_F(TapMeterTest, StrengthStaysWithinHalfAndTwo) {
  StartFight();
  struct Case {
    int ally, enemy;
    float pct;
  };
  const Case cases[] = {{1, 10, 0.5f}, {5, 5, 0.6f}, {10, 3, 1.3f}, {50, 1, 2}, {3, 0, 2}};
  for (const Case& c : cases) {
    player->manPower = c.ally;
    left->enemyPower = c.enemy;
    meter()->CalculatePct();
    EXPECT_NEAR(meter()->increasePct, c.pct, 1e-5f) << c.ally << " vs " << c.enemy;
    EXPECT_EQ(meter()->allyPower, c.ally);
    EXPECT_EQ(meter()->enemyPower, c.enemy);
  }
}

TEST_F(TapMeterTest, RatingFollowsTheDistanceFromTheCentreOnEitherSide) {
  std::vector<std::string> sounds;  // each tap's chime, brighter the better it was
  world.System<engine::AudioSystem>().SetPlayListener(
      [&](const engine::AudioSystem::PlayRecord& r) { sounds.push_back(r.clip); });
  content::RegisterSounds(world);
  StartFight();
  TapController* tap = meter();
  ASSERT_GT(tap->dis, 0);
  EXPECT_NEAR(tap->rotSpeed, tap->rightBorder.x / 800, 1e-6f);
  struct Case {
    float at;  // pointer offset as a fraction of the half swing
    const char* label;
    float k, c;  // power gained: k * increasePct + c
    const char* sound;
  };
  const Case cases[] = {
      {0, "TapText0(Clone)", 1, 0, "tap_great"},
      {-0.15f, "TapText0(Clone)", 1, 0, "tap_great"},
      {0.4f, "TapText1(Clone)", 1, 0.4f, "tap_good"},
      {-0.55f, "TapText1(Clone)", 1, 0.4f, "tap_good"},
      {0.8f, "TapText2(Clone)", 0.5f, 0.25f, "tap_bad"},
      {-1, "TapText2(Clone)", 0.5f, 0.25f, "tap_bad"},
  };
  for (const Case& c : cases) {
    PointerAt(c.at);
    const float before = tap->power;
    const size_t shown = tap->toDes.size();
    sounds.clear();
    tap->PointerPower();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), c.sound) << "at " << c.at;
    ASSERT_EQ(tap->toDes.size(), shown + 1);
    EXPECT_EQ(tap->toDes.back()->name(), c.label) << "at " << c.at;
    EXPECT_NEAR(tap->power - before, c.k * tap->increasePct + c.c, 1e-5f) << "at " << c.at;
  }
  // Labels go after a second, even when the meter is switched off meanwhile; Init forgets them.
  Step(30);
  tap->go()->SetActive(false);
  Step(32);
  for (const Ref<SceneObject>& label : tap->toDes) EXPECT_FALSE(label);
  tap->go()->SetActive(true);
  tap->Init();
  EXPECT_TRUE(tap->toDes.empty());
  EXPECT_FLOAT_EQ(tap->tapBar->fillAmount(), 0);
}

TEST_F(TapMeterTest, TapsAreLockedAtTheStartAndForASecondAfterEachTap) {
  BuildFight();
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  ASSERT_TRUE(StepUntil([&] { return meter()->go()->activeSelf(); }, 1));
  TapController* tap = meter();
  left->posZ = right->posZ = -1000;
  auto taps = [&] { return tap->toDes.size(); };
  EXPECT_FALSE(tap->rotatingRight);  // the pointer sets off towards the left border

  Tap();  // within 0.5 s of the meter's start
  EXPECT_EQ(taps(), 0u);
  EXPECT_FALSE(tap->isClicked);
  ASSERT_TRUE(StepUntil([&] { return !tap->tttt; }, 1));

  Tap();
  EXPECT_EQ(taps(), 1u);
  EXPECT_TRUE(tap->isClicked);
  // The pointer stands still while the tap is handled.
  const float x = tap->pointer->transform()->position().x;
  Step(20);
  EXPECT_FLOAT_EQ(tap->pointer->transform()->position().x, x);
  Tap();  // 0.4 s after the last one
  EXPECT_EQ(taps(), 1u);

  ASSERT_TRUE(StepUntil([&] { return !tap->tttt; }, 1));
  EXPECT_FALSE(tap->isClicked);
  Tap();
  EXPECT_EQ(taps(), 2u);
}

TEST_F(TapMeterTest, PointerSwingsBetweenTheBordersAtItsSpeed) {
  StartFight();
  TapController* tap = meter();
  const float maxStep = kFrame * 900 * tap->rotSpeed + 1e-3f;
  float minX = tap->initialPos, maxX = tap->initialPos;
  float last = tap->pointer->transform()->position().x;
  int reversals = 0;
  bool right = tap->rotatingRight;
  for (int i = 0; i < 240; ++i) {
    Step();
    const float x = tap->pointer->transform()->position().x;
    EXPECT_LE(std::fabs(x - last), maxStep);
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    last = x;
    if (tap->rotatingRight != right) {
      right = tap->rotatingRight;
      ++reversals;
    }
  }
  EXPECT_NEAR(minX, tap->leftBorder.x, 1e-3f);
  EXPECT_NEAR(maxX, tap->rightBorder.x, 1e-3f);
  EXPECT_GE(reversals, 4);  // 4 s at ~530 px/s over a 400 px swing
}

// A phone turned during a fight, and back: the bar is laid out anew each time, and the pointer
// swings between the bar's ends as they are now, from the same share of the swing.
TEST_F(TapMeterTest, PointerFollowsTheBarThroughScreenResizes) {
  StartFight();
  TapController* tap = meter();
  Step(20);
  const auto bar = [&] {
    return std::pair(tap->borderLeft->transform()->position().x,
                     tap->borderRight->transform()->position().x);
  };
  const auto share = [&] {
    const auto [l, r] = bar();
    return (tap->pointer->transform()->position().x - l) / (r - l);
  };
  const float centre = [&] {
    const auto [l, r] = bar();
    return (tap->initialPos - l) / (r - l);
  }();
  const int sizes[][2] = {{960, 540}, {540, 960}, {720, 1280}, {540, 960}};
  for (const auto& [w, h] : sizes) {
    const float before = share();
    world.SetScreenSize(w, h);
    Step();
    const auto [l, r] = bar();
    const float maxStep = kFrame * 900 * tap->rotSpeed + 1e-3f;
    EXPECT_NEAR(share(), before, maxStep / (r - l)) << w << "x" << h;
    EXPECT_FLOAT_EQ(tap->leftBorder.x, l) << w << "x" << h;
    EXPECT_FLOAT_EQ(tap->rightBorder.x, r) << w << "x" << h;
    float minX = r, maxX = l;
    for (int i = 0; i < 180; ++i) {
      Step();
      const float x = tap->pointer->transform()->position().x;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
    }
    EXPECT_NEAR(minX, l, 1e-3f) << w << "x" << h;
    EXPECT_NEAR(maxX, r, 1e-3f) << w << "x" << h;
    // The rating's centre stays where it was on the bar.
    EXPECT_NEAR((tap->initialPos - l) / (r - l), centre, 1e-4f) << w << "x" << h;
  }
}

}  // namespace
}  // namespace crowdpull::testing
