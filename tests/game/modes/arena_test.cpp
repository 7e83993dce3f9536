// The scene "Arena": the template's free-roaming play put together.

#include "game/frame/a.h"
#include <cctype>

#include "content/arena/joystick_view.h"
#include "content/content.h"
#include "engine/ui/text.h"
#include "game/modes/arena_controller.h"
#include "game/modes/bot_spawner.h"
#include "game/modes/forward_house_spawner.h"
#include "game/modes/player_drag_controller.h"
#include "game/modes/player_joystick_controller.h"
#include "game/ui/hwp.h"
#include "game/ui/leader_board.h"
#include "tests/game/ui/ui_fixture.h"
#include "tests/support/input_script.h"

namespace crowdpull::testing {
namespace {

// Drives the loaded "Arena" scene with scripted taps, pointer moves and keys, and checks what a
// player would see. SetUp registers the content before loading the scene, since the load builds on
// it, and runs one frame before looking up the controller that the tests reach everything else
// through. Play has not started at that point, so a test that needs movement taps the screen
// first. BotPlaces and Row turn the live state into plain values that can be compared across
// frames.
class ArenaTest : public UiGameTest {
 protected:
  void SetUp() override {
    UiGameTest::SetUp();
    content::RegisterAll(*world);
    world->LoadScene("Arena");
    Frame();
    arena = FindObjectOfType<ArenaController>();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use arena without
    // checking it.
    ASSERT_NE(arena, nullptr);
  }
  // Places follow the order of A::Characters() with the player left out, so index i in two
  // snapshots is the same bot as long as the list is unchanged.
  std::vector<Vector3> BotPlaces() const {
    std::vector<Vector3> places;
    for (const auto& c : A::Characters())
      if (c.get() != arena->player.get()) places.push_back(c->tf()->position());
    return places;
  }
  std::string Row(int i) const {
    Transform* row = arena->board->tf()->GetChild(i);
    // A hidden row may still hold text, so it gets a marker that no expected row matches.
    if (!row->gameObject()->activeSelf()) return "<hidden>";
    return TextOf(row->GetChild(0)->gameObject());
  }

  ArenaController* arena = nullptr;
};

TEST_F(ArenaTest, PlayerAndBotsAreNamedAndHousesLineTheRoad) {
  const auto& characters = A::Characters();
  ASSERT_EQ(characters.size(), 7u);
  EXPECT_EQ(characters[0].get(), arena->player.get());
  EXPECT_TRUE(characters[0]->data.isPlayer);
  for (size_t i = 1; i < characters.size(); ++i) {
    EXPECT_FALSE(characters[i]->data.name.empty());
    EXPECT_TRUE(characters[i]->data.isLive);
    ASSERT_TRUE(characters[i]->hwp) << i;
    std::string upper = characters[i]->data.name;
    // The cast matters: std::toupper is undefined for a negative char.
    for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(characters[i]->hwp->info->text, upper);
  }
  EXPECT_EQ(HWPManager::instance()->Huds.size(), 6u);

  auto* houses = FindObjectOfType<ForwardHouseSpawner>();
  ASSERT_NE(houses, nullptr);
  EXPECT_GE(houses->leftLen, 100);
  EXPECT_GE(houses->rightLen, 100);
  int left = 0, right = 0;
  for (Transform* h : houses->transform()->children()) (h->position().x < 0 ? left : right)++;
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

TEST_F(ArenaTest, BotsWaitForTheTapThenWanderAndTheBoardRanksEveryone) {
  const std::vector<Vector3> before = BotPlaces();
  Frames(60);
  // Exact equality, so even a slight drift before the tap fails.
  EXPECT_EQ(BotPlaces(), before);
  EXPECT_EQ(GameController::State, GameState::Starting);

  Tap({270, 200});
  EXPECT_EQ(GameController::State, GameState::Playing);
  Frames(90);
  const std::vector<Vector3> after = BotPlaces();
  // Straight-line distance, not path length: 90 frames are 1.5 seconds, and a bot that only
  // circled on the spot would fail.
  for (size_t i = 0; i < after.size(); ++i) EXPECT_GT(Vector3::Distance(after[i], before[i]), 5);
  // The top four by distance, then the player (who has not moved) in the bottom row.
  EXPECT_EQ(Row(0).rfind("1. ", 0), 0u) << Row(0);
  // rfind from position 0 can match only at the start, so the rank is checked and the bot's name
  // left open.
  EXPECT_EQ(Row(3).rfind("4. ", 0), 0u) << Row(3);
  // The fifth row shows the player's true rank, 7 of 7, not the row's own number.
  EXPECT_EQ(Row(4), "7. Player");
}

TEST_F(ArenaTest, AStrayBotHeadsBackTowardThePlayer) {
  Tap({270, 200});
  Character* bot = A::Characters()[1].get();
  const Vector3 home = arena->player->tf()->position();
  bot->tf()->SetPosition(home + Vector3(-80, 0, 0));  // far out on the left
  Frames(60);
  EXPECT_LT(Vector3::Distance(bot->tf()->position(), home), 80 - 5);
  // A forward x above 0.9 means a heading within about 26 degrees of straight right.
  EXPECT_GT(bot->tf()->forward().x, 0.9f) << "running back to the right";
}

TEST_F(ArenaTest, TheSwitchHandsTheBodyToTheOtherController) {
  Tap({270, 200});
  EXPECT_TRUE(arena->joystick->enabled());
  EXPECT_FALSE(arena->drag->enabled());
  EXPECT_EQ(arena->modeLabel->text(), "JOYSTICK");
  // Down and Up go into separate frames, so the key is held for one whole frame.
  world->input().QueueKey("Tab", KeyAction::Down);
  Frame();
  world->input().QueueKey("Tab", KeyAction::Up);
  Frame();
  EXPECT_FALSE(arena->joystick->enabled());
  EXPECT_TRUE(arena->drag->enabled());
  EXPECT_EQ(arena->modeLabel->text(), "DRAG");
  EXPECT_EQ(arena->drag->pos, arena->player->tf()->position()) << "no run back to an old target";
  // The on-screen switch hands it back; its tap moves nothing.
  const Vector3 at = arena->player->tf()->position();
  TapOn(arena->modeLabel->gameObject()->transform()->parent()->gameObject());
  EXPECT_TRUE(arena->joystick->enabled());
  EXPECT_EQ(arena->modeLabel->text(), "JOYSTICK");
  EXPECT_EQ(arena->drag->pos, at);
  EXPECT_EQ(arena->player->tf()->position(), at);
}

// Escape pauses and resumes as in "Main"; the joystick shows under the finger while it steers;
// name tags are drawn only once the start menu has gone.
TEST_F(ArenaTest, EscapePausesTheJoystickShowsAndTheMenuKeepsTagsAway) {
  HWPManager* tags = HWPManager::instance();
  ASSERT_NE(tags, nullptr);
  EXPECT_GE(tags->labelTop, float(world->screenHeight())) << "no tags over the title";
  Tap({270, 200});
  // The tap that starts play also lowers labelTop from at least the screen height to 0.
  EXPECT_EQ(tags->labelTop, 0);

  auto* view = FindObjectOfType<content::JoystickView>();
  ASSERT_TRUE(view && view->ring);
  SceneObject* ring = view->ring->gameObject();
  EXPECT_FALSE(ring->activeSelf());
  engine::testing::Pointer(*world, PointerAction::Down, {200, 300});
  engine::testing::Pointer(*world, PointerAction::Move, {260, 380});
  EXPECT_TRUE(ring->activeSelf());
  engine::testing::Pointer(*world, PointerAction::Up, {260, 380});
  EXPECT_FALSE(ring->activeSelf());

  engine::testing::PressKey(*world, "Escape");
  Frames(2);
  EXPECT_EQ(GameController::State, GameState::Pause);
  EXPECT_EQ(Time::timeScale(), 0);
  // This press is handled while the time scale is 0, so resuming must not wait on scaled time.
  engine::testing::PressKey(*world, "Escape");
  Frames(2);
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace crowdpull::testing
