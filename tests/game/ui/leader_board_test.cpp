// Leaderboard: sorting, formatting, the HUD rows with the player kept in view, and the results
// panel shrinking to its entries.

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "game/frame/game_controller.h"
#include "game/ui/leader_board.h"
#include "tests/game/ui/ui_fixture.h"

namespace crowdpull::testing {
namespace {

// Checks the leaderboard at two levels: sorting, player lookup and formatting on plain vectors of
// entries, then a LeaderBoard component on a small hierarchy under a canvas. The component tests
// build a board with Make, pass it a list through Data and read the visible labels back through
// Rows. Colours and display flags come from the shared GameController instance, so the tests that
// change a flag do so before the Data call whose result they check.
LeaderBoardData Entry(const char* name, float score, bool live = true, bool player = false) {
  return LeaderBoardData(name, score, 0, player, live, Color(1, 0, 0, 1));
}

TEST(LeaderBoardDataTest, SortPutsLiveEntriesFirstEachByScore) {
  // "out" has the highest score of all, 99, yet must land behind the live entries with 5, 3 and 1.
  // The order among the entries that are out again goes by score, 99 before 3.
  std::vector<LeaderBoardData> d{Entry("out", 99, false), Entry("a", 1), Entry("b", 5),
                                 Entry("gone", 3, false), Entry("c", 3)};
  LeaderBoardData::Sort(d);
  std::vector<std::string> names;
  for (const auto& e : d) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "a", "out", "gone"}));
  EXPECT_EQ(LeaderBoardData::PlayerIdx(d), -1);
  // With two entries flagged, the lower index is returned; with none, as just above, the result is
  // -1.
  d[2].isPlayer = true;
  d[4].isPlayer = true;
  EXPECT_EQ(LeaderBoardData::PlayerIdx(d), 2);
}

TEST(LeaderBoardDataTest, FormatReplacesEachPlaceholder) {
  // The two scores show both number forms: 12 prints without decimals, while 2.5 keeps its
  // fraction.
  const LeaderBoardData ann("Ann", 12, 2.5f, true, true, Color());
  EXPECT_EQ(ann.Format("(place). (name)", 3), "3. Ann");
  EXPECT_EQ(ann.Format("(name): (score) / (score2)"), "Ann: 12 / 2.5");
  EXPECT_EQ(ann.Format("no placeholders"), "no placeholders");
  EXPECT_TRUE(LeaderBoardData::GetDatas().empty());
}

class LeaderBoardTest : public UiGameTest {
 protected:
  // Builds one child per row, each with a background image and a grey label, and adds the
  // LeaderBoard last, when the rows already exist. The label object is called "Name", so the "0"
  // in nameChild picks it by position, not by name.
  LeaderBoard* Make(int rows, bool hud, float height = 400) {
    GameController::Instance();
    SceneObject* canvas = world->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* o = world->CreateObject("Board", canvas->transform());
    o->AddComponent<RectTransform>()->SetSizeDelta({300, height});
    for (int i = 0; i < rows; ++i) {
      SceneObject* row = world->CreateObject("Row", o->transform());
      row->AddComponent<RectTransform>();
      row->AddComponent<Image>();
      SceneObject* name = world->CreateObject("Name", row->transform());
      name->AddComponent<RectTransform>();
      name->AddComponent<Text>([](Text& t) { t.color = Color(0.5f, 0.5f, 0.5f, 1); });
    }
    return o->AddComponent<LeaderBoard>([&](LeaderBoard& l) {
      l.isHud = hud;
      l.nameChild = "0";
      l.nameFormat = "(place) (name)";
    });
  }
  // The rows as shown: their name labels, "-" for a hidden row.
  static std::vector<std::string> Rows(const LeaderBoard& lb) {
    std::vector<std::string> out;
    for (const auto& row : lb.places)
      out.push_back(row.bgImg->gameObject()->activeSelf() ? row.nameTxt->text() : "-");
    return out;
  }
  // Scores run from 100 down to 93, so the list is already sorted and "p1" holds place 1.
  // playerPlace counts from 1; 0 matches no entry and gives a list without a player.
  static std::vector<LeaderBoardData> Eight(int playerPlace) {
    std::vector<LeaderBoardData> d;
    for (int i = 0; i < 8; ++i)
      d.push_back(
          Entry(("p" + std::to_string(i + 1)).c_str(), 100.0f - i, true, i + 1 == playerPlace));
    return d;
  }
};

// The last of the five rows is kept for a player who would otherwise be out of view: at place 7 it
// shows "7 p7" with the true place. At place 2 the player is already visible, so the row is hidden
// and does not fall back to "5 p5". A list without a player gives the same result.
TEST_F(LeaderBoardTest, HudBottomRowKeepsThePlayerInView) {
  LeaderBoard* lb = Make(5, true);
  lb->Data(Eight(7));
  EXPECT_EQ(Rows(*lb), (std::vector<std::string>{"1 p1", "2 p2", "3 p3", "4 p4", "7 p7"}));
  lb->Data(Eight(2));
  EXPECT_EQ(Rows(*lb), (std::vector<std::string>{"1 p1", "2 p2", "3 p3", "4 p4", "-"}));
  lb->Data(Eight(0));
  EXPECT_EQ(Rows(*lb), (std::vector<std::string>{"1 p1", "2 p2", "3 p3", "4 p4", "-"}));
  lb->Data({});
  EXPECT_EQ(Rows(*lb), (std::vector<std::string>(5, "-")));
}

TEST_F(LeaderBoardTest, HudRowsOfEntriesNoLongerLiveAreHidden) {
  LeaderBoard* lb = Make(3, true);
  // "out" leads on score but sorts behind the live entries, so "me" gets place 2 and not 3.
  lb->Data({Entry("a", 9), Entry("out", 50, false), Entry("me", 1, true, true)});
  EXPECT_EQ(Rows(*lb), (std::vector<std::string>{"1 a", "2 me", "-"}));
}

TEST_F(LeaderBoardTest, HudRowColoursFollowTheRole) {
  LeaderBoard* lb = Make(2, true);
  lb->Data({Entry("me", 5, true, true), Entry("bot", 1)});
  const GameController* gc = GameController::Instance();
  EXPECT_EQ(lb->places[0].bgImg->color, gc->LbhPlayerCol);
  EXPECT_EQ(lb->places[0].nameTxt->color, Color(1, 0, 0, 1));
  // The flag swaps the two colours: while it is on, the background has the role's colour and the
  // label the entry's red; once off, the background is red and the label has the role's colour.
  GameController::Instance()->isLbhBgColConst = false;
  lb->Data({Entry("me", 5, true, true), Entry("bot", 1)});
  EXPECT_EQ(lb->places[0].bgImg->color, Color(1, 0, 0, 1));
  EXPECT_EQ(lb->places[0].nameTxt->color, gc->LbhPlayerCol);
}

// Four rows share 400 units, 100 each. The height follows the two entries of the list, live or
// not, which gives 200, while the row of the entry that is out stays hidden. Off the HUD the place
// is printed as 0.
TEST_F(LeaderBoardTest, PanelShrinksToItsEntriesAndShowsNoPlaces) {
  LeaderBoard* lb = Make(4, false, 400);
  auto* rt = lb->GetComponent<RectTransform>();
  lb->Data({Entry("a", 2), Entry("out", 9, false)});
  EXPECT_FLOAT_EQ(rt->rect().height, 200);
  EXPECT_FLOAT_EQ(rt->rect().width, 300);
  EXPECT_EQ(Rows(*lb), (std::vector<std::string>{"0 a", "-", "-", "-"}));
  // A bot's name takes its colour; the panel's bot background is clear.
  EXPECT_EQ(lb->places[0].nameTxt->color, Color(1, 0, 0, 1));
  EXPECT_EQ(lb->places[0].bgImg->color, GameController::Instance()->LbgBotCol);
}

TEST_F(LeaderBoardTest, AnEmptyListHidesThePanel) {
  LeaderBoard* lb = Make(4, false, 400);
  lb->Data({});
  EXPECT_FLOAT_EQ(lb->GetComponent<RectTransform>()->rect().height, 0);
  EXPECT_EQ(Rows(*lb), (std::vector<std::string>(4, "-")));
}

// Make gives the label its grey, so a red label here would mean that the entry's colour had been
// applied despite the flag.
TEST_F(LeaderBoardTest, NameColourOffKeepsTheLabelsOwnColour) {
  LeaderBoard* lb = Make(1, false);
  GameController::Instance()->isLbgNameUseCol = false;
  lb->Data({Entry("a", 1)});
  EXPECT_EQ(lb->places[0].nameTxt->color, Color(0.5f, 0.5f, 0.5f, 1));
}

// Each element present adds "field:value, ", trailing separator included. This row has only an
// image and a name label, so the other two of the four are left out, and a row with no elements
// gives an empty string.
TEST_F(LeaderBoardTest, RowTextFormListsTheElementsItHas) {
  LeaderBoard* lb = Make(1, false);
  lb->Data({Entry("a", 1)});
  EXPECT_EQ(lb->places[0].ToString(), "bgImg:Row (Image), nameTxt:0 a, ");
  EXPECT_EQ(LeaderBoardUIData(nullptr, nullptr, nullptr, nullptr).ToString(), "");
}

}  // namespace
}  // namespace crowdpull::testing
