// The crowd's templates and the obstacles built from them.

#include "content/main/crowd_templates.h"
#include "crowd_fixture.h"
#include "engine/physics/collider.h"
#include "game/crowd/obstacle_manager.h"

namespace crowdpull::testing {
namespace {

// The checks run straight after Instantiate with no frame in between, so the men, the counts and
// the label must already be there by then. Child 0 is the object that holds the men, and the last
// of them carries the head's tag.
TEST_F(CrowdTest, PlayerTemplateHasItsMenHeadAndLabel) {
  content::RegisterCrowdTemplates(world);
  SceneObject* p = world.Instantiate(*world.LoadResource("Main/Player"));
  Transform* parent = p->transform()->GetChild(0);
  EXPECT_EQ(parent->gameObject()->name(), "Parent");
  // The count is asserted because the lookup of the last man below indexes by kStartingMen - 1.
  ASSERT_EQ(parent->childCount(), content::kStartingMen);
  Player* crowd = p->GetComponent<Player>();
  EXPECT_EQ(crowd->manCount, content::kStartingMen);
  EXPECT_EQ(crowd->manPower, content::kStartingMen);
  EXPECT_EQ(parent->GetChild(content::kStartingMen - 1)->gameObject()->tag(), "TeamHead");
  EXPECT_TRUE(parent->GetChild(0)->gameObject()->GetComponent<Man>());
  EXPECT_NE(p->transform()->Find("Canvas"), nullptr);
  EXPECT_TRUE(crowd->powerText);
}

TEST_F(CrowdTest, ObstaclesTakeTheirKindAndPlaceFromTheirName) {
  content::RegisterCrowdTemplates(world);
  Transform* parent = world.CreateObject("Obstacles")->transform();
  struct Case {
    const char* path;
    int kind;
    // Added to the posY of 5 set below: kind 1 ends at 5 - 1 = 4 and kind 2 at 5 + 8 = 13,
    // whatever y the object was created at.
    float y;  // above posY
  } cases[] = {{"Main/Obstacle_01", 1, -1},
               {"Main/Obstacle_02", 2, 8},
               {"Main/Obstacle_03", 3, 8},
               {"Main/Obstacle_04", 4, 0.1f},
               {"Main/Obstacle_05", 5, 3}};
  std::vector<ObstacleManager*> made;
  for (const Case& c : cases) {
    SceneObject* o = world.Instantiate(*world.LoadResource(c.path), Vector3(14, 3, 100),
                                       Quaternion::identity(), parent);
    // This has to come before the first frame, since placement happens in that frame and takes its
    // height from posY.
    o->GetComponent<ObstacleManager>()->posY = 5;
    made.push_back(o->GetComponent<ObstacleManager>());
  }
  Frames(1);
  for (size_t i = 0; i < made.size(); ++i) {
    ObstacleManager* m = made[i];
    EXPECT_EQ(m->obsInx, cases[i].kind) << cases[i].path;
    EXPECT_TRUE(m->callOnce);
    const Vector3 placed = m->transform()->position();
    EXPECT_NEAR(placed.y, 5 + cases[i].y, 1e-4) << cases[i].path;
    EXPECT_NEAR(placed.z, 100, 1e-4) << cases[i].path;
  }
  EXPECT_TRUE(made[0]->slider);
  const float x4 = made[3]->transform()->position().x;  // 3 or 7 by a coin flip
  EXPECT_TRUE(x4 == 3 || x4 == 7) << x4;
  // Placing again does nothing.
  made[1]->transform()->SetPosition(Vector3(1, 1, 1));
  // callOnce is already true, so the call returns without moving anything; a real placement would
  // have put y back at 13.
  made[1]->PlaceObstacle(2);
  EXPECT_EQ(made[1]->transform()->position(), Vector3(1, 1, 1));
}

TEST_F(CrowdTest, PusherStrikesWithItsVolumeOnAndReturnsWithItOff) {
  content::RegisterCrowdTemplates(world);
  SceneObject* o = world.Instantiate(*world.LoadResource("Main/Obstacle_05"), Vector3(14, 3, 50),
                                     Quaternion::identity());
  ObstacleManager* m = o->GetComponent<ObstacleManager>();
  Collider* volume = o->GetComponent<Collider>();
  Frames(1);
  EXPECT_EQ(m->desPos, m->initialPos + Vector3(-7, 0, 0));
  // Both loops share this count, so a pusher that never turns round fails the test instead of
  // hanging it: up to 600 frames for the strike, and 1200 for both strokes together.
  int frames = 0;
  while (m->obs5Left && frames++ < 600) {
    EXPECT_TRUE(volume->enabled());
    Frames(1);
  }
  ASSERT_FALSE(m->obs5Left);
  EXPECT_FALSE(volume->enabled());
  while (!m->obs5Left && frames++ < 1200) {
    EXPECT_FALSE(volume->enabled());
    Frames(1);
  }
  EXPECT_TRUE(m->obs5Left);
  EXPECT_TRUE(volume->enabled());
  // The return stroke has to end where the strike began, or the pusher would drift with each
  // cycle.
  EXPECT_EQ(o->transform()->position(), m->initialPos);
}

}  // namespace
}  // namespace crowdpull::testing
