// The settings panel on a small fixture: opening and closing, every row kind shown, saved and
// reset, Clear, and rows it must leave alone or cannot use.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/devtools/color_picker.h"
#include "game/devtools/game_settings.h"
#include "game/frame/extension_data.h"
#include "game/frame/extension_type_cast.h"
#include "tests/game/devtools/devtools_fixture.h"

namespace crowdpull::testing {
namespace {

using engine::InputField;
using engine::PlayerPrefs;
using engine::Time;

// Builds a small settings panel out of rows, puts GameSettings on it and checks that the widgets,
// the static GameController fields and the stored preferences agree after showing, saving and
// clearing. A test first adds its rows through Row or the helpers on top of it, then calls Make,
// which hands the gathered list to the component. Fields and time scale are static and outlive a
// test, so the fixture puts them back around each one.
class GameSettingsTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    ResetFields();
    settings = Ui("Settings");
    panel = Ui("Panel", settings);
  }
  void TearDown() override {
    // Several tests end with the panel still open, when the time scale is 0. Setting it to 1 here
    // keeps that pause from being carried out of the test.
    Time::SetTimeScale(1);
    ResetFields();
    DevtoolsTest::TearDown();
  }
  // The game controller's fields the rows edit, at their defaults.
  static void ResetFields() {
    GameController::State = GameState::Starting;
    GameController::Score = 0;
    GameController::Level = 1;
    GameController::Diamond = 0;
    GameController::Coin = 0;
    GameController::PlayerName = "Player";
    GameController::IsVibration = true;
    GameController::PlayerSkinIdx = 0;
    // This default is read from the controller's own table instead of being repeated here.
    // std::get throws if the entry holds anything but a Color.
    GameController::DevColor = std::get<engine::Color>(GameController::Datas().at(Data::DevColor));
    GameController::DevVector = {0, 1, 0};
  }

  // A row object of `name` under the panel, edited for `key`.
  engine::SceneObject* Row(Data key, const std::string& name) {
    // The object's name selects the row kind, not the component on it: an InputField on a row
    // named "Button" is ignored further down.
    engine::SceneObject* go = Ui(name, panel);
    rows.push_back({key, go});
    return go;
  }
  InputField* Input(Data key) { return Row(key, "InputField")->AddComponent<InputField>(); }
  // Children are named "0", "1" and so on, one input field per vector component. The count is free
  // so that tests can build rows that are too short or too long for the key.
  engine::SceneObject* VectorRow(Data key, int children) {
    engine::SceneObject* go = Row(key, "Vector");
    for (int i = 0; i < children; ++i) Ui(std::to_string(i), go)->AddComponent<InputField>();
    return go;
  }
  static InputField* Part(engine::SceneObject* go, int i) {
    return go->transform()->GetChild(i)->gameObject()->GetComponent<InputField>();
  }
  GameSettings* Make() {
    // The list is assigned as it stands at this moment, so every row has to be added before Make
    // is called.
    return settings->AddComponent<GameSettings>([&](GameSettings& gs) { gs.datas = rows; });
  }
  // Saves first, so that values still held in memory reach the file before it is read. A missing
  // or empty file makes the parse throw, which fails the test.
  nlohmann::json StoredFile() {
    PlayerPrefs::Save();
    std::ifstream in(dataDir / "prefs.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
  }

  engine::SceneObject* settings = nullptr;
  engine::SceneObject* panel = nullptr;
  std::vector<SavedValueData> rows;
};

TEST_F(GameSettingsTest, OpeningPausesAndClosingPutsBackStateAndSpeed) {
  GameSettings* gs = Make();
  EXPECT_FALSE(panel->activeSelf()) << "hidden until opened";
  GameController::State = GameState::Playing;
  gs->Show();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(GameController::State, GameState::Settings);
  EXPECT_EQ(Time::timeScale(), 0);
  // By now the state is Settings and the time scale 0. Had this call remembered those, Done below
  // would put them back and the game would stay stopped.
  gs->Show();  // opening again keeps what the first opening remembered
  gs->Done();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(Time::timeScale(), 1);
  gs->Done();  // closing a closed panel changes nothing
  EXPECT_EQ(GameController::State, GameState::Playing);

  // The toggle, opened over a pause: closing leaves the game paused.
  GameController::State = GameState::Pause;
  // A pause already has time scale 0, so the check after closing proves that the earlier speed is
  // restored and not a fixed 1.
  Time::SetTimeScale(0);
  gs->Settings();
  EXPECT_TRUE(gs->isOpen());
  EXPECT_EQ(GameController::State, GameState::Settings);
  gs->Settings();
  EXPECT_FALSE(gs->isOpen());
  EXPECT_EQ(GameController::State, GameState::Pause);
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(GameSettingsTest, EveryRowKindShowsItsFieldAndSavesItBack) {
  InputField* score = Input(Data::Score);
  InputField* level = Input(Data::Level);
  InputField* name = Input(Data::PlayerName);
  auto* vibration = Row(Data::IsVibration, "Toggle")->AddComponent<engine::Toggle>();
  auto* skin = Row(Data::PlayerSkinIdx, "Dropdown")->AddComponent<engine::Dropdown>();
  skin->AddOptions({"a", "b", "c"});
  engine::SceneObject* vector = VectorRow(Data::DevVector, 3);
  auto* picker = Row(Data::DevColor, "ColorPicker")->AddComponent<ColorPicker>();
  // These values differ from the fixture's defaults, so the texts checked after Show can only have
  // come from the fields.
  GameController::Score = 2.5f;
  GameController::Level = 7;
  GameController::PlayerName = "Ann";
  GameController::IsVibration = false;
  GameController::PlayerSkinIdx = 2;
  GameController::DevVector = {1.5f, -2, 0};
  GameController::DevColor = {0, 0, 1, 1};
  GameSettings* gs = Make();
  gs->Show();
  EXPECT_EQ(score->text(), "2.5");
  EXPECT_EQ(level->text(), "7");
  EXPECT_EQ(name->text(), "Ann");
  EXPECT_FALSE(vibration->isOn());
  EXPECT_EQ(skin->value(), 2);
  EXPECT_EQ(Part(vector, 0)->text(), "1.5");
  EXPECT_EQ(Part(vector, 1)->text(), "-2");
  EXPECT_EQ(picker->color, engine::Color(0, 0, 1, 1));

  score->SetText("abc");  // no number: saves 0, and the log says why
  level->SetText("12");
  name->SetText("Bo Ek");
  vibration->SetIsOn(true);
  skin->SetValue(1);
  // Only the last component is edited. The other two go from field to text and back unchanged,
  // giving (1.5, -2, 4).
  Part(vector, 2)->SetText("4");
  picker->Setup({1, 0, 0, 1});
  gs->Save();
  EXPECT_TRUE(Warned("'abc'"));
  EXPECT_EQ(GameController::Score, 0);
  EXPECT_EQ(GameController::Level, 12);
  EXPECT_EQ(GameController::PlayerName, "Bo Ek");
  EXPECT_TRUE(GameController::IsVibration);
  EXPECT_EQ(GameController::PlayerSkinIdx, 1);
  EXPECT_EQ(GameController::DevVector, engine::Vector3(1.5f, -2, 4));
  const nlohmann::json stored = StoredFile();
  EXPECT_EQ(stored["Score"], 0.0);
  EXPECT_EQ(stored["Level"], 12);
  EXPECT_EQ(stored["PlayerName"], "Bo Ek");
  // The store keeps a bool as the integer 1, while vectors and colours are kept as text.
  EXPECT_EQ(stored["IsVibration"], 1);
  EXPECT_EQ(stored["PlayerSkinIdx"], 1);
  EXPECT_EQ(stored["DevVector"], "(1.5, -2, 4)");
  EXPECT_EQ(stored["DevColor"], "RGBA(1.000, 0.000, 0.000, 1.000)");
}

TEST_F(GameSettingsTest, ALevelBelowOneReadsAsOne) {
  InputField* level = Input(Data::Level);
  GameSettings* gs = Make();
  struct Case {
    const char* typed;
    int saved;
    bool warned;
  };
  // 0 and -99999999 are raised to 1 with a warning. 1 is the lowest level accepted as typed, so it
  // must pass without one.
  const Case cases[] = {{"0", 1, true}, {"-99999999", 1, true}, {"1", 1, false}, {"3", 3, false}};
  for (const Case& c : cases) {
    // Without this, the warning from "0" would still be there when "1" is checked and would fail
    // that case.
    warnings.clear();
    level->SetText(c.typed);
    // The panel was never opened here: Save reads the widgets whether or not it is showing.
    gs->Save();
    EXPECT_EQ(GameController::Level, c.saved) << c.typed;
    EXPECT_EQ(StoredFile()["Level"], c.saved) << c.typed;
    EXPECT_EQ(Warned("below 1"), c.warned) << c.typed;
  }
}

TEST_F(GameSettingsTest, SliderRowShowsAndSavesAFloat) {
  auto* slider = Row(Data::Score, "Slider")->AddComponent<engine::Slider>();
  GameController::Score = 0.25f;
  GameSettings* gs = Make();
  gs->Show();
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  slider->SetValue(0.75f);
  gs->Save();
  EXPECT_FLOAT_EQ(GameController::Score, 0.75f);
  // Reads the value back through its key, so the stored copy is checked as well as the field.
  EXPECT_FLOAT_EQ(ExtensionTypeCast::F(Data::Score), 0.75f);
}

TEST_F(GameSettingsTest, ClearShowsTheDefaultsAndLeavesOnlyWhatIsWrittenAfterwards) {
  InputField* level = Input(Data::Level);
  InputField* name = Input(Data::PlayerName);
  auto* vibration = Row(Data::IsVibration, "Toggle")->AddComponent<engine::Toggle>();
  engine::SceneObject* vector = VectorRow(Data::DevVector, 3);
  GameSettings* gs = Make();
  ExtensionData::Set(Data::Level, 9);
  ExtensionData::Set(Data::PlayerName, "Cy");
  ExtensionData::Set(Data::IsVibration, false);
  // Neither Best nor LevelZero has a row in this panel. They are stored to show that Clear empties
  // the whole store, not just the keys it displays.
  ExtensionData::Set(Data::Best, 40.0f);
  PlayerPrefs::SetInt("LevelZero", 1);
  GameController::Level = 9;
  GameController::PlayerName = "Cy";
  GameController::IsVibration = false;
  GameController::DevVector = {5, 5, 5};
  // Puts the old values on disk, so that the empty file expected after Clear means they were
  // really removed.
  PlayerPrefs::Save();

  gs->Clear();
  EXPECT_EQ(level->text(), "1");
  EXPECT_EQ(name->text(), "Player");
  EXPECT_TRUE(vibration->isOn());
  EXPECT_EQ(Part(vector, 1)->text(), "1");
  EXPECT_EQ(GameController::Level, 1);
  EXPECT_EQ(GameController::PlayerName, "Player");
  EXPECT_TRUE(GameController::IsVibration);
  EXPECT_EQ(GameController::DevVector, engine::Vector3(0, 1, 0));
  EXPECT_EQ(StoredFile(), nlohmann::json::object()) << "clearing stores nothing itself";

  ExtensionData::Set(Data::Coin, 3);
  // Coin alone in the file shows that a later write does not bring back any value from before
  // Clear.
  EXPECT_EQ(StoredFile(), nlohmann::json({{"Coin", 3}}));
}

TEST_F(GameSettingsTest, VectorRowOfA3DKeyUsesItsFirstThreeChildrenOnly) {
  engine::SceneObject* vector = VectorRow(Data::DevVector, 4);
  Part(vector, 3)->SetText("untouched");
  GameController::DevVector = {1, 2, 3};
  GameSettings* gs = Make();
  gs->Show();
  EXPECT_EQ(Part(vector, 2)->text(), "3");
  EXPECT_EQ(Part(vector, 3)->text(), "untouched");
  Part(vector, 0)->SetText("x");  // no number: reads as 0, with a line in the log
  // Blanks around a number are accepted: this reads as 2.25, while "x" becomes 0 and the untouched
  // third child keeps 3.
  Part(vector, 1)->SetText(" 2.25 ");
  gs->Save();
  EXPECT_EQ(GameController::DevVector, engine::Vector3(0, 2.25f, 3));
  EXPECT_TRUE(Warned("'x'"));
  EXPECT_EQ(Part(vector, 3)->text(), "untouched");
}

TEST_F(GameSettingsTest, RowsItCannotUseAreSkippedWithoutHarm) {
  // Another name: skipped when showing and resetting; saving stores the field as it is.
  engine::SceneObject* button = Row(Data::Coin, "Button");
  auto* beside = button->AddComponent<InputField>();
  beside->SetText("77");
  // A key without a game-controller field, and a value outside the keys.
  InputField* best = Input(Data::Best);
  best->SetText("500");
  Input(static_cast<Data>(99))->SetText("1");
  // A Vector row short of children, a ColorPicker row without its parts, a Toggle row with no
  // toggle, and a row whose object is gone.
  VectorRow(Data::DevVector, 2);
  Row(Data::DevColor, "ColorPicker")->AddComponent<ColorPicker>();
  Row(Data::IsVibration, "Toggle");
  rows.push_back({Data::Level, {}});
  GameController::Coin = 5;
  GameController::DevVector = {1, 2, 3};
  GameController::DevColor = {0, 1, 0, 1};
  GameSettings* gs = Make();

  gs->Show();
  gs->Save();
  gs->Clear();
  gs->Done();
  EXPECT_EQ(beside->text(), "77");
  EXPECT_EQ(best->text(), "500");
  EXPECT_TRUE(Warned("no field Best"));
  EXPECT_TRUE(Warned("Data(99)"));
  EXPECT_TRUE(Warned("child 2"));
  EXPECT_TRUE(Warned("has no Toggle"));
  // Clear reset nothing it could not show: the unusable rows kept their fields.
  EXPECT_EQ(GameController::Coin, 5);
  EXPECT_EQ(GameController::DevVector, engine::Vector3(1, 2, 3));

  GameController::Coin = 6;
  // Saving works after Done too. The stored Coin is the field's 6, not the 77 typed into the
  // ignored input.
  gs->Save();
  EXPECT_EQ(ExtensionTypeCast::I(Data::Coin), 6);
  EXPECT_EQ(ExtensionTypeCast::F(Data::Best), 0) << "a row without a field stores nothing";
  // Reading an absent key also gives 0, so this check is needed to tell "never stored" from
  // "stored as 0".
  EXPECT_FALSE(PlayerPrefs::HasKey("Best"));
}

// The object has no Panel child. Stopping time here would freeze the game with no open panel to
// close, so state and speed must stay as they were.
TEST_F(GameSettingsTest, WithoutAPanelOpeningDoesNotPause) {
  engine::SceneObject* bare = Ui("Empty");
  auto* gs = bare->AddComponent<GameSettings>();
  GameController::State = GameState::Playing;
  gs->Show();
  EXPECT_FALSE(gs->isOpen());
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace crowdpull::testing
