// The settings panel as "Main" builds it: hidden at start, a row per game-controller value that
// resolves without complaint, and a colour picker that maps the pointer on a scaled canvas.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/content.h"
#include "engine/core/log.h"
#include "game/devtools/color_picker.h"
#include "game/devtools/game_settings.h"
#include "tests/game/ui/ui_fixture.h"

namespace crowdpull::testing {
namespace {

// Runs the panel inside the full scene and records the warnings and errors that concern it.
class SettingsSceneTest : public UiGameTest {
 protected:
  void SetUp() override {
    UiGameTest::SetUp();
    content::RegisterAll(*world);
    logId = engine::Debug::AddListener(
        [this](engine::LogType type, const std::string& message, const std::string&) {
          // Filtered by text, so a warning from another part of the scene does not fail these
          // tests.
          const bool ours = message.find("settings panel") != std::string::npos ||
                            message.find("ColorPicker") != std::string::npos;
          if (type != engine::LogType::Log && ours) complaints.push_back(message);
        });
  }
  void TearDown() override {
    // The listener captures this fixture, so it must be removed before the fixture is destroyed.
    engine::Debug::RemoveListener(logId);
    // Show stops time, and a failed assertion can end a test before Done starts it again.
    engine::Time::SetTimeScale(1);
    UiGameTest::TearDown();
  }
  GameSettings* Panel() { return FindObjectOfType<GameSettings>(); }

  std::vector<std::string> complaints;
  int logId = 0;
};

TEST_F(SettingsSceneTest, MainListsEveryValueOnItsControlAndStartsHidden) {
  StartScene();
  GameSettings* gs = Panel();
  ASSERT_NE(gs, nullptr);
  ASSERT_TRUE(gs->panelSettings);
  EXPECT_FALSE(gs->panelSettings->activeSelf());
  const std::map<Data, std::string> expected{
      {Data::Score, "InputField"},       {Data::Level, "InputField"},
      {Data::Diamond, "InputField"},     {Data::Coin, "InputField"},
      {Data::PlayerName, "InputField"},  {Data::IsVibration, "Toggle"},
      {Data::PlayerSkinIdx, "Dropdown"}, {Data::DevVector, "Vector"},
      {Data::DevColor, "ColorPicker"}};
  // Collected by key, so the comparison does not depend on the order in which the scene lists its
  // rows.
  std::map<Data, std::string> rows;
  for (const SavedValueData& row : gs->datas) {
    ASSERT_TRUE(row.go);
    rows[row.key] = row.go->name();
  }
  EXPECT_EQ(rows, expected);

  // Showing and saving visit every row, so a missing control or part would be logged by now.
  gs->Show();
  Frame();
  gs->Save();
  gs->Done();
  // The message is only evaluated when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(complaints.empty()) << complaints.front();
  EXPECT_EQ(GameController::State, GameState::Starting);
}

TEST_F(SettingsSceneTest, PickerFollowsThePointerOnAScaledCanvas) {
  world->SetScreenSize(1280, 720);  // the canvas is scaled by 0.75 here
  StartScene();
  GameSettings* gs = Panel();
  gs->Show();
  Frame();
  auto* picker = FindObjectOfType<ColorPicker>();
  ASSERT_NE(picker, nullptr);
  engine::SceneObject* square = picker->transform()->Find("SaturationValue")->gameObject();
  const engine::Vector2 centre = CentreOf(square);
  world->input().QueuePointer(engine::PointerAction::Down, centre.x, centre.y);
  Frame();
  // Moves to the same point, so press and drag agree: the centre means half saturation and half
  // value at any scale. Positions taken without the 0.75 would miss that.
  world->input().QueuePointer(engine::PointerAction::Move, centre.x, centre.y);
  Frame();
  world->input().QueuePointer(engine::PointerAction::Up, centre.x, centre.y);
  Frame();
  EXPECT_NEAR(picker->saturation(), 0.5f, 0.01f);
  EXPECT_NEAR(picker->value(), 0.5f, 0.01f);
  EXPECT_EQ(picker->update, ColorPicker::Step::Idle);
  gs->Done();
}

}  // namespace
}  // namespace crowdpull::testing
