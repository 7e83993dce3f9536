// The bot spawner and the random wanderer.

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "game/frame/a.h"
#include "game/modes/bot_spawner.h"
#include "tests/game/modes/modes_fixture.h"

namespace crowdpull::testing {
namespace {

using BotsTest = ModesTest;

TEST_F(BotsTest, SpawnerListsTheScenesCharacterFirstThenItsBots) {
  Character* own = nullptr;
  BotSpawner* spawner = nullptr;
  // As a scene is loaded: every object exists before any Awake runs.
  world->Construct([&] {
    own = world->CreateObject("Player")->AddComponent<Character>();
    spawner = world->CreateObject("BotSpawner")->AddComponent<BotSpawner>();
  });
  ASSERT_EQ(A::BS(), spawner);
  ASSERT_EQ(A::Characters().size(), 6u);
  EXPECT_EQ(A::Characters()[0].get(), own);
  for (size_t i = 1; i < 6; ++i) {
    Character* bot = A::Characters()[i].get();
    ASSERT_NE(dynamic_cast<Bot*>(bot), nullptr) << i;
    EXPECT_EQ(bot->tf()->parent(), spawner->tf());
  }
  Frame();  // the bots' first frame: they stay under the spawner
  EXPECT_EQ(spawner->tf()->childCount(), 5);

  spawner->Create(Vector3(1, 0, 2), Vector3(0, 90, 0));
  ASSERT_EQ(A::Characters().size(), 7u);
  Transform* last = A::Characters()[6]->tf();
  EXPECT_EQ(last->position(), Vector3(1, 0, 2));
  EXPECT_NEAR(last->eulerAngles().y, 90, 1e-3);
  spawner->CreateBots(0);
  spawner->CreateBots(-2);
  EXPECT_EQ(A::Characters().size(), 7u);
}

TEST_F(BotsTest, SpawnerMadeOnDemandStaysEmpty) {
  world->CreateObject("Player")->AddComponent<Character>();
  BotSpawner* spawner = A::BS();
  ASSERT_NE(spawner, nullptr);
  EXPECT_TRUE(A::Characters().empty());
  EXPECT_TRUE(FindObjectsOfType<Bot>().empty());
}

TEST_F(BotsTest, WandererStandsStillOutsidePlayAndChangesHeadingEvery1_5To3Seconds) {
  engine::Random::InitState(7);
  auto* bot = Body<BotRandomMoveController>({0, 1, 0});
  RigidBody* body = bot->go()->GetComponent<RigidBody>();
  Frames(30);
  EXPECT_EQ(body->velocity, Vector3::zero());
  EXPECT_EQ(bot->tf()->position(), Vector3(0, 1, 0));  // no gravity, no drift
  EXPECT_FALSE(body->useGravity);

  GameController::State = GameState::Playing;
  Frame();  // the first playing frame draws a heading and turns a twelfth of the way to it
  EXPECT_GE(bot->t, 1.5f);
  EXPECT_LE(bot->t, 3.0f);
  EXPECT_NEAR(bot->curAngle, bot->angle * 5 / 60, 1e-3);
  std::vector<float> changes{0};  // seconds of play at which a new heading was drawn
  float played = 0, lastAngle = bot->angle, lastT = bot->t;
  for (int i = 0; i < 60 * 20; ++i) {
    Frame();
    played += 1.0f / 60;
    if (bot->angle != lastAngle || bot->t != lastT) changes.push_back(played);
    lastAngle = bot->angle;
    lastT = bot->t;
    EXPECT_NEAR(body->velocity.magnitude(), 10, 1e-3);
  }
  ASSERT_GE(changes.size(), 7u);  // 20 s at most 3 s apart
  for (size_t i = 1; i < changes.size(); ++i) {
    const float gap = changes[i] - changes[i - 1];
    EXPECT_GE(gap, 1.5f - 1e-3f) << i;
    EXPECT_LE(gap, 3 + 1.5f / 60) << i;
  }
  EXPECT_NEAR(bot->tf()->position().y, 1, 1e-4);  // the height is frozen
  EXPECT_NEAR(bot->tf()->eulerAngles().y, std::fmod(bot->curAngle + 360, 360), 1e-2);

  GameController::State = GameState::Pause;
  Frame();
  EXPECT_EQ(body->velocity, Vector3::zero());
}

}  // namespace
}  // namespace crowdpull::testing
