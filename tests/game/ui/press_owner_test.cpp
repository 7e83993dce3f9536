// One owner per press: whoever the press went down on (a control of the UI, or the game) keeps it
// until it goes up, whatever the pointer passes over or is released on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/frame/game_controller.h"
#include "game/frame/mb.h"
#include "game/ui/canvas_controller.h"
#include "tests/game/ui/ui_fixture.h"

namespace crowdpull::testing {
namespace {

using engine::PointerAction;
using engine::Vector2;

// What the game is told about the pointer, frame by frame, while it is held or released.
class GameSide : public Behaviour {
 public:
  std::vector<bool> forGame;  // PointerForGame() in each frame of the press, up frame included
  void Update() override {
    if (MB::IsClick() || MB::IsUp()) forGame.push_back(MB::PointerForGame());
  }
};

class PressOwnerTest : public UiGameTest {
 protected:
  void SetUp() override {
    UiGameTest::SetUp();
    content::RegisterAll(*world);
    world->LoadScene(content::kFirstScene);
    for (int i = 0; i < 300 && world->activeSceneName() != "Main"; ++i) Frame();
    ASSERT_EQ(world->activeSceneName(), "Main");
    Frames(2);
    A::GC()->Play();
    Frames(30);  // the run is under way; the head steers
    ASSERT_TRUE(MB::IsPlaying());
    side = world->CreateObject("GameSide")->AddComponent<GameSide>();
    pause = A::CC()->hud->transform()->Find("Pause")->gameObject();
    ASSERT_TRUE(pause->activeInHierarchy());
  }
  float HeadX() const { return A::Player()->headMan->transform()->position().x; }
  // Down at `from`, 20 frames of moves to `to`, up there.
  void Drag(Vector2 from, Vector2 to) {
    world->input().QueuePointer(PointerAction::Down, from.x, from.y);
    Frame();
    for (int i = 1; i <= 20; ++i) {
      const Vector2 p = from + (to - from) * (float(i) / 20);
      world->input().QueuePointer(PointerAction::Move, p.x, p.y);
      Frame();
    }
    world->input().QueuePointer(PointerAction::Up, to.x, to.y);
    Frame();
  }

  GameSide* side = nullptr;
  SceneObject* pause = nullptr;
};

// Presses that start and end on and off a control (the pause button): the game is told the same
// answer in every frame of a press, the one of its start: a press started on the button is the
// button's (it pauses as it goes down), one started off it the game's.
TEST_F(PressOwnerTest, APressBelongsToWhereItWentDown) {
  const Vector2 track{330, 420};
  const Vector2 button = CentreOf(pause);
  struct Case {
    const char* name;
    Vector2 from, to;
    bool game;    // the game's press, every frame of it
    bool paused;  // the button took it
  } cases[] = {
      {"off, then off", track, track + Vector2(-60, 40), true, false},
      {"off, then over the button", track, button, true, false},
      {"on the button, then off", button, track, false, true},
      {"on the button, then on it", button, button + Vector2(4, -4), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    side->forGame.clear();
    Drag(c.from, c.to);
    ASSERT_EQ(side->forGame.size(), 22u);
    EXPECT_EQ(side->forGame, std::vector<bool>(22, c.game));
    EXPECT_EQ(MB::IsPause(), c.paused);
    if (MB::IsPause()) A::CC()->Resume(0);
    Frames(3);
    ASSERT_TRUE(MB::IsPlaying());
  }
}

// A drag that starts on the track and ends over the pause button steers the head to the end: as
// far as the same drag in a scene with the button hidden.
TEST_F(PressOwnerTest, ADragOverThePauseButtonSteersToTheEnd) {
  const Vector2 from{330, 420};
  const Vector2 to = CentreOf(pause);
  const float start = HeadX();
  Drag(from, to);
  Frames(30);  // the head settles on its target
  const float overButton = HeadX();
  EXPECT_TRUE(MB::IsPlaying()) << "the release over the button is not the button's";

  TearDown();
  SetUp();
  pause->SetActive(false);
  ASSERT_EQ(HeadX(), start);
  Drag(from, to);
  Frames(30);
  const float hidden = HeadX();
  EXPECT_LT(hidden, start - 1) << "the head moves with the drag";
  EXPECT_NEAR(overButton, hidden, 1e-4f) << "from " << start;
}

}  // namespace
}  // namespace crowdpull::testing
