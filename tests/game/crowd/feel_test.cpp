// The feel layer around the crowd: steering by the share of the screen, the shake and vibration
// of a knock, the "+N" of a pick-up, and the score a finished level adds — each only while the
// scene's Feel switches it on.

#include <cmath>
#include <optional>
#include <vector>

#include "content/main/fight_templates.h"
#include "crowd_fixture.h"
#include "engine/render/camera.h"
#include "engine/services/vibrator.h"
#include "game/crowd/feel.h"
#include "game/frame/a.h"
#include "game/frame/extension_data.h"

namespace crowdpull::testing {
namespace {

struct DragCase {
  int screenWidth;
  float referenceWidth;
  float unitsPerPixel;
};

class DragTest : public CrowdTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, ADragMovesTheHeadByItsShareOfTheScreen) {
  const DragCase c = GetParam();
  world.SetScreenSize(c.screenWidth, 960);
  MakeCrowd(1, 5, 0);
  Head()->referenceWidth = c.referenceWidth;
  Frames(1);
  EXPECT_FLOAT_EQ(Head()->DragUnitsPerPixel(), c.unitsPerPixel);
  world.input().QueuePointer(engine::PointerAction::Down, 100, 300);
  Frames(1);
  const float start = Head()->targetX;
  world.input().QueuePointer(engine::PointerAction::Move, 150, 300);
  Frames(1);
  EXPECT_NEAR(Head()->targetX - start, 50 * c.unitsPerPixel, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, DragTest,
                         ::testing::Values(DragCase{540, 0, 0.016f},      // per pixel
                                           DragCase{1080, 0, 0.016f},     // per pixel, wide
                                           DragCase{540, 540, 0.016f},    // the reference
                                           DragCase{1080, 540, 0.008f},   // twice as wide
                                           DragCase{1280, 540, 0.00675f}  // landscape
                                           ));

class FeelTest : public CrowdTest {
 protected:
  void SetUp() override {
    CrowdTest::SetUp();
    engine::Vibrator::Reset();
    GameController::Score = 0;
    GameController::IsVibration = true;
    content::RegisterFightTemplates(world);
  }
  void TearDown() override {
    engine::Vibrator::Reset();
    GameController::Score = 0;
    CrowdTest::TearDown();
  }

  Feel* AddFeel() {
    return world.CreateObject("Feel")->AddComponent<Feel>([](Feel& f) {
      f.shakeOnHit = f.shakeOnFall = f.vibrate = f.scorePops = f.scoreCounts = true;
    });
  }
  // The crowd's camera under its rig, as the scene has it.
  Transform* AddCamera() {
    SceneObject* camera = world.CreateObject("Main Camera", rig->transform());
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    return camera->transform();
  }
  // Knocks the head off with an obstacle (the crowd stops there, so the others stay clear of it)
  // and returns the largest shift of the camera over `frames` frames.
  float KnockAndWatch(Transform* camera, int frames) {
    const int before = player->manCount;
    const Vector3 at = Head()->transform()->position();
    MakeVolume("Obstacle", Vector3(5, 0.9f, at.z + 0.6f), Vector3(4, 2, 0.2f),
               containers["Obstacles"]);
    float largest = 0;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (player->manCount < before) mover->readyToMove = false;
      const Vector3 p = camera->localPosition();
      largest = std::max({largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    }
    return largest;
  }
  std::vector<std::string> PopTexts() const {
    std::vector<std::string> found;
    for (Text* t : world.FindObjectsOfType<Text>())
      if (!t->text().empty() && t->text()[0] == '+') found.push_back(t->text());
    return found;
  }
};

TEST_F(FeelTest, WithoutAFeelAKnockLeavesCameraAndDeviceAlone) {
  MakeCrowd(2, 5, 0);
  Transform* camera = AddCamera();
  Frames(1);
  EXPECT_EQ(KnockAndWatch(camera, 20), 0);
  EXPECT_EQ(player->manCount, 1);  // the knock itself happened
  EXPECT_FALSE(engine::Vibrator::LastRequest().has_value());
}

TEST_F(FeelTest, AKnockShakesTheCameraWithinItsMagnitudeAndVibratesWhenAllowed) {
  AddFeel();
  MakeCrowd(2, 5, 0);
  Transform* camera = AddCamera();
  Frames(1);
  const float largest = KnockAndWatch(camera, 20);
  EXPECT_GT(largest, 0);
  EXPECT_LE(largest, cam->shakeMagnitude * std::sqrt(2.0f) + 1e-5f);
  EXPECT_EQ(engine::Vibrator::LastRequest(), std::optional<std::vector<long>>({0, 15}));
  Frames(30);  // the half-second shake is over: the camera is back at rest
  EXPECT_EQ(camera->localPosition(), Vector3());
  EXPECT_EQ(cam->shakeOffset, Vector3());

  // With vibration switched off in the stored settings the next knock shakes but is not felt.
  engine::Vibrator::Reset();
  GameController::IsVibration = false;
  mover->readyToMove = true;
  EXPECT_GT(KnockAndWatch(camera, 20), 0);
  EXPECT_FALSE(engine::Vibrator::LastRequest().has_value());
}

TEST_F(FeelTest, APickUpPopsTheNumberOfMenJoiningOnlyWithPopsOn) {
  for (const bool popsOn : {false, true}) {
    SCOPED_TRACE(popsOn ? "pops on" : "pops off");
    Feel* feel = AddFeel();
    feel->scorePops = popsOn;
    MakeCrowd(1, 5, 0);
    SceneObject* holder =
        MakeVolume("groupAdd", Vector3(5, 0.9f, 2), Vector3(1.9f, 1, 0.5f), containers["AddMan"]);
    MakeMan("Ally0", Vector3(5, 0, 2.5f), holder->transform());
    MakeMan("Ally1", Vector3(4, 0, 1.5f), holder->transform());
    for (int i = 0; i < 30 && player->manCount == 1; ++i) Frames(1);
    ASSERT_EQ(player->manCount, 3);
    EXPECT_EQ(PopTexts(), popsOn ? std::vector<std::string>{"+2"} : std::vector<std::string>{});
    EXPECT_EQ(GameController::Score, 0);  // joining men pop, they do not score
    Frames(90);                           // a pop is gone after its second
    EXPECT_EQ(PopTexts(), std::vector<std::string>{});
    for (SceneObject* o : {root, rig, feel->gameObject()}) Destroy(o);
    Frames(1);
  }
}

TEST_F(FeelTest, ACompletedLevelAddsMenAtTheEndTimesLevelAndTheGameCarriesIt) {
  Feel* feel = AddFeel();
  feel->pointsPerManAtEnd = 2;
  MakeCrowd(3, 5, 0);
  Frames(1);
  GameController::Level = 4;
  GameController::Score = 7;  // carried from the levels before
  player->countTakePos = 3;
  A::GC()->LevelCompleted();
  EXPECT_EQ(GameController::Score, 7 + 3 * 2 * 4);
  EXPECT_EQ(ExtensionData::Get<float>(Data::Score), 31);  // carried into the next level
  EXPECT_EQ(engine::Vibrator::LastRequest(), std::optional<std::vector<long>>({20, 20}));

  // A lost run keeps its score for the best and stores 0 for the next start.
  GameController::State = GameState::Playing;
  A::GC()->GameOver(true);
  EXPECT_EQ(GameController::Score, 31);
  EXPECT_EQ(ExtensionData::Get<float>(Data::Score), 0);
  EXPECT_EQ(ExtensionData::Get<float>(Data::Best), 31);
  EXPECT_EQ(engine::Vibrator::LastRequest(), std::optional<std::vector<long>>({20, 20, 20}));
}

TEST_F(FeelTest, WithScoringOffTheScoreStaysAsLoaded) {
  Feel* feel = AddFeel();
  feel->scoreCounts = false;
  MakeCrowd(3, 5, 0);
  Frames(1);
  GameController::Score = 7;
  player->countTakePos = 3;
  A::GC()->LevelCompleted();
  EXPECT_EQ(GameController::Score, 7);
  EXPECT_EQ(ExtensionData::Get<float>(Data::Score), 7);
}

}  // namespace
}  // namespace crowdpull::testing
