// The access class A and the Singleton base.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "game/crowd/a_crowd.h"
#include "game/frame/pos_saver.h"
#include "game/level/level_spawner.h"
#include "game/math/m.h"
#include "game/ui/canvas_controller.h"
#include "tests/game/frame/frame_fixture.h"
#include "tests/support/test_world.h"

namespace crowdpull::testing {
namespace {

// Runs the static helpers of A and the singleton lookup against fixed inputs with known results.
// Pure helpers such as formatting, nearest-index search and shuffling are called directly; tests
// that need scene objects create a TestWorld first, and the lookups then work in that world. The
// vibration test changes state held by the process, so it clears the recorded request before each
// gated call. The fixture gives every test its own data folder and resets process state before and
// after it.
class ATest : public FrameTest {};

TEST_F(ATest, SingletonCreatesOneNamedInstanceOnDemand) {
  engine::testing::TestWorld world;
  LevelSpawner* first = LevelSpawner::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "LevelSpawner");
  EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad());
  EXPECT_EQ(LevelSpawner::Instance(), first);
  EXPECT_EQ(A::LS(), first);
  EXPECT_EQ(world.FindObjectsOfType<LevelSpawner>().size(), 1u);
}

TEST_F(ATest, SceneManagerIsFoundAgainAfterAReload) {
  engine::testing::TestWorld world;
  world.RegisterScene(
      "Main", [](World& w) { w.CreateObject("GameController")->AddComponent<GameController>(); });
  world.LoadScene("Main");
  // A Ref tests false once its object is destroyed, which is how the old controller can still be
  // checked after the second load. A raw pointer would only dangle.
  Ref<GameController> before = A::GC();
  ASSERT_TRUE(before);
  EXPECT_FALSE(before->gameObject()->dontDestroyOnLoad()) << "a scene manager stays in its scene";
  world.LoadScene("Main");
  EXPECT_FALSE(before) << "the reload destroyed the old controller";
  // The lookup must not hand back the destroyed controller; it has to find the one built by the
  // second load.
  ASSERT_NE(A::GC(), nullptr);
  EXPECT_EQ(A::GC(), world.FindObjectOfType<GameController>());
}

TEST_F(ATest, Format) {
  struct Case {
    std::string format;
    // Alternating placeholder and replacement. Each occurrence of a placeholder is replaced, a
    // replacement whose placeholder is absent is appended ("x" with 3 gives "x3"), and a last
    // placeholder without a partner is ignored.
    std::vector<std::string> keyDatas;
    std::string expected;
  } cases[] = {
      {"LEVEL (data)", {"(data)", "7"}, "LEVEL 7"},
      {"x", {"(data)", "3"}, "x3"},
      {"score", {"(data)", "5"}, "score5"},
      {"(data)/(data)", {"(data)", "1"}, "1/1"},
      {"a (x) b", {"(x)", "1", "(y)", "2"}, "a 1 b"},
      {"(x)(y)", {"(x)", "1", "(y)", "2", "(z)"}, "12"},
      {"keep", {"(data)"}, "keep"},
      {"keep", {}, "keep"},
  };
  for (const auto& c : cases) EXPECT_EQ(A::Format(c.format, c.keyDatas), c.expected) << c.format;
  EXPECT_EQ(A::Format("LEVEL (data)", "(data)", 7), "LEVEL 7");
  EXPECT_EQ(A::Format("(s)", "(s)", 2.5f), "2.5");
}

// Seconds are cut, not rounded, and minutes wrap at the hour: 3725 s is 62 min 5 s, and 62 mod 60
// gives "02:05".
TEST_F(ATest, TimeStr) {
  struct Case {
    float time;
    const char* expected;
  } cases[] = {{0, "00:00"}, {59.99f, "00:59"}, {65.9f, "01:05"}, {3725, "02:05"}, {600, "10:00"}};
  for (const auto& c : cases) EXPECT_EQ(A::TimeStr(c.time), c.expected) << c.time;
  EXPECT_FLOAT_EQ(A::Start(1), 0);
  // The result is -(n - 1) / 2, the first position of n items centred on zero at unit spacing:
  // four items start at -1.5.
  EXPECT_FLOAT_EQ(A::Start(4), -1.5f);
  // The fourth argument lands in the second component, so the arguments are not passed straight
  // through.
  EXPECT_EQ(A::SprBorder(1, 2, 3, 4), Vector4(1, 4, 2, 3));
}

TEST_F(ATest, NearestIndexByKind) {
  EXPECT_EQ(A::GetNearIdx(std::vector<int>{5, 1, 9, 1}, 0), 1) << "ties go to the lowest index";
  EXPECT_EQ(A::GetNearIdx(std::vector<int>{}, 0), -1);
  // Strings have no distance, so even an exact match is not found.
  EXPECT_EQ(A::GetNearIdx(std::vector<std::string>{"a", "b"}, std::string("a")), -1);
  EXPECT_EQ(A::GetNearIdx(std::vector<float>{2.5f, -1.0f, 0.75f}, 0), 2);
  EXPECT_EQ(A::GetNearIdx(std::vector<Vector2Int>{{3, 4}, {1, 1}}, Vector2Int(0, 0)), 1);
  EXPECT_EQ(A::GetNearIdx(std::vector<Vector3Int>{{9, 9, 9}, {0, 0, 2}}, Vector3Int()), 1);
  // The lengths are 2 and 3, so the first element wins although it has more non-zero components.
  EXPECT_EQ(A::GetNearIdx(std::vector<Vector4>{{1, 1, 1, 1}, {0, 0, 0, 3}}, Vector4()), 0);
  // The search keeps an element only if it is strictly nearer than an infinite starting distance,
  // so an element at infinity leaves the result at -1.
  EXPECT_EQ(A::GetNearIdx(std::vector<float>{M::PosInf}, 0), -1) << "never nearer than the start";

  engine::testing::TestWorld world;
  std::vector<SceneObject*> gos;
  for (float z : {5.0f, -1.0f, 2.0f}) {
    gos.push_back(world.CreateObject("o"));
    gos.back()->transform()->SetPosition({0, 0, z});
  }
  auto* pb = gos[2]->AddComponent<PosSaver>();
  EXPECT_EQ(A::GetNearIdx(gos, gos[0]), 0);
  // From z = 1.9 the distances are 3.1, 2.9 and 0.1, which picks index 2.
  EXPECT_EQ(A::GetPosNearIdx(gos, Vector3(0, 0, 1.9f)), 2);
  std::vector<Transform*> tfs{gos[0]->transform(), gos[1]->transform()};
  EXPECT_EQ(A::GetPosNearIdx(tfs, Vector3(0, 0, -3)), 1);
  EXPECT_EQ(A::GetNearIdx(std::vector<PosSaver*>{pb}, pb), 0);
  EXPECT_EQ(A::GetNearIdx(std::vector<SceneObject*>{nullptr, gos[0]}, gos[0]), -1)
      << "a missing first element finds nothing";
  EXPECT_EQ(A::GetPosNearIdx(std::vector<SceneObject*>{gos[0], nullptr}, Vector3()), 0)
      << "a missing later element is never chosen";

  // Measured from the object at z = -1, the distances are 6, 0 and 3, hence the order 1, 2, 0.
  auto sorted = A::DisSort(gos, gos[1]);
  ASSERT_TRUE(sorted);
  EXPECT_EQ(*sorted, (std::vector<SceneObject*>{gos[1], gos[2], gos[0]}));
  // An empty list and a kind without a distance both give no result at all, rather than an empty
  // or unsorted list.
  EXPECT_FALSE(A::DisSort(std::vector<int>{}, 0));
  EXPECT_FALSE(A::DisSort(std::vector<std::string>{"x"}, std::string()));
}

TEST_F(ATest, ShuffleDrawsFromTheWholeListAndKeepsTheElements) {
  std::vector<int> lis(20);
  for (int i = 0; i < 20; ++i) lis[i] = i;
  // Seeding again with the same value before the second shuffle replays the same draws. It also
  // keeps the check that the order changed from depending on chance.
  Random::InitState(7);
  auto a = lis;
  A::Shuffle(a);
  Random::InitState(7);
  auto b = lis;
  A::Shuffle(b);
  EXPECT_EQ(a, b) << "a shuffle is a pure function of the random sequence";
  EXPECT_NE(a, lis);
  // Sorting the shuffled copy must give the original list back, which shows that no element was
  // lost or doubled.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, lis);
  std::vector<int> empty;
  A::Shuffle(empty);
  auto& joined = A::Add2List(lis, std::vector<int>{20, 21});
  // The elements are appended in place and the same list is returned, so calls can be chained.
  EXPECT_EQ(&joined, &lis);
  EXPECT_EQ(lis.back(), 21);
}

TEST_F(ATest, VibrateByKind) {
  struct Case {
    Vib v;
    std::vector<long> request;
  } cases[] = {{Vib::Success, {20, 20}}, {Vib::Warning, {10, 10}}, {Vib::Error, {20, 20, 20}},
               {Vib::Light, {0, 10}},    {Vib::Medium, {0, 15}},   {Vib::Heavy, {0, 20}}};
  for (const auto& c : cases) {
    // Clears the last request; otherwise the check with vibration off could see the one made just
    // before it.
    Vibrator::Reset();
    GameController::IsVibration = true;
    A::Vibrate(c.v);
    EXPECT_EQ(Vibrator::LastRequest(), c.request) << int(c.v);
    Vibrator::Reset();
    GameController::IsVibration = false;
    A::Vibrate(c.v);
    EXPECT_FALSE(Vibrator::LastRequest()) << "vibration off: nothing";
  }
  // The loop leaves vibration switched off, yet the request is recorded: a plain duration does not
  // consult the switch, and is sent as a zero followed by the duration.
  A::Vibrate(30L);
  EXPECT_EQ(Vibrator::LastRequest(), (std::vector<long>{0, 30}));
}

TEST_F(ATest, NameTableAndEnums) {
  const auto& names = A::Names();
  ASSERT_EQ(names.size(), 200u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8),
            (std::vector<std::string>{"Guy", "Hill", "Brittany", "Townsend", "Santos", "Roberson",
                                      "Jeffrey", "Jackson"}));
  EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
            (std::vector<std::string>{"Alex", "Ferguson", "Johanna", "Estrada"}));
  // Counts how often each name occurs. Two names appear twice, so the 200 entries hold 198
  // different ones.
  std::multiset<std::string> counts(names.begin(), names.end());
  for (const auto& n : names)
    EXPECT_EQ(counts.count(n), (n == "Lindsey" || n == "Craig") ? 2u : 1u) << n;

  EXPECT_EQ(A::EnumArr<Vib>().back(), Vib::Heavy);
  EXPECT_EQ(A::EnumStrArr<GameState>(),
            (std::vector<std::string>{"Starting", "Playing", "Pause", "LevelCompleted", "GameOver",
                                      "Settings", "Shifting"}));
}

TEST_F(ATest, FieldByName) {
  engine::testing::TestWorld world;
  GameController* gc = A::GC();
  const FieldInfo* score = A::Field(*gc, "Score");
  ASSERT_NE(score, nullptr);
  EXPECT_TRUE(score->isStatic());
  GameController::Score = 4;
  // For a static field the pointer leads to the one shared variable, so the write through it below
  // shows up in GameController::Score.
  float* value = score->Ptr<float>(gc);
  ASSERT_NE(value, nullptr);
  *value = 9;
  EXPECT_EQ(GameController::Score, 9);
  EXPECT_EQ(score->Ptr<int>(gc), nullptr) << "asked with the wrong type";
  const FieldInfo* gameTime = A::Field(*gc, "gameTime");
  ASSERT_NE(gameTime, nullptr);
  // For an instance field the pointer is the member's address inside the object passed in.
  EXPECT_EQ(gameTime->Ptr<float>(gc), &gc->gameTime);
  EXPECT_EQ(A::Field(*gc, "noSuchField"), nullptr);
}

}  // namespace
}  // namespace crowdpull::testing
