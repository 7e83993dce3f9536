/*
 * Awake() caches the image and labels of each child row, Data() sorts its own copy of the entries
 * and picks what each row shows, and LeaderBoardUIDataActive() applies that to one row. Data()
 * visits every row on each call and hides the unused ones, so no row keeps an earlier entry on
 * show. Children added after CollectRows() stay unknown until it runs again.
 */
#include "game/ui/leader_board.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "game/Scripts/Other/Extentions/extension_forwarding.h"
#include "game/frame/game_controller.h"

namespace crowdpull {
namespace {

// Alpha counts too, so opaque black is a real colour and only a fully zero one means "none".
bool IsZero(const Color& c) {
  return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 9.9999994e-11f;
}

// What a hidden row is given: it is never read.
const LeaderBoardData& NoEntry() {
  static const LeaderBoardData none("", 0, 0, false, false, Color());
  return none;
}

}  // namespace

std::string LeaderBoardUIData::ToString() const {
  std::string out;
  if (bgImg) out += "bgImg:" + bgImg->gameObject()->name() + " (Image), ";
  if (nameTxt) out += "nameTxt:" + nameTxt->text() + ", ";
  if (scoreTxt) out += "scoreTxt:" + scoreTxt->text() + ", ";
  if (score2Txt) out += "score2Txt:" + score2Txt->text() + ", ";
  return out;
}

void LeaderBoard::Awake() { CollectRows(); }

void LeaderBoard::CollectRows() {
  places.clear();
  rowObjects.clear();
  // Both lists grow once per child, whatever the child holds, which keeps their indexes aligned.
  for (SceneObject* row : ChildGos(go())) {
    rowObjects.emplace_back(row);
    places.emplace_back(Gc<Image>(row), Child<Text>(row, std::string_view(nameChild)),
                        Child<Text>(row, std::string_view(scoreChild)),
                        Child<Text>(row, std::string_view(score2Child)));
  }
}

void LeaderBoard::Data(const std::vector<LeaderBoardData>& datas) {
  std::vector<LeaderBoardData> copy = datas;
  // With live entries first and highest scores leading, a live entry's index plus one is its
  // place.
  LeaderBoardData::Sort(copy);
  const int rows = static_cast<int>(places.size());
  const int n = static_cast<int>(copy.size());
  if (isHud) {
    const int p = LeaderBoardData::PlayerIdx(copy);
    // The last row is kept for a player who ranks at or below it. With 5 rows and 8 live entries,
    // a player at index 6 shows there as place 7; a player at index 1 already has a row, so the
    // last one hides, as it does when PlayerIdx() returns -1.
    const int last = rows - 1;
    for (int i = 0; i < rows; ++i) {
      if (i < last) {
        const bool show = i < n && copy[i].isLive;
        if (show)
          LeaderBoardUIDataActive(i, true, i + 1, copy[i]);
        else
          LeaderBoardUIDataActive(i, false, 0, NoEntry());
      } else if (i < n && p >= i && copy[i].isLive) {
        LeaderBoardUIDataActive(i, true, p + 1, copy[p]);
      } else {
        LeaderBoardUIDataActive(i, false, 0, NoEntry());
      }
    }
    return;
  }
  if (auto* rt = go()->GetComponent<RectTransform>(); rt && rows > 0) {
    const int k = std::min(static_cast<int>(datas.size()), rows);
    const float height = rt->rect().height / rows * k;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
  }
  // Panel rows get place 0, so a "(place)" in their formats does not show a rank.
  for (int i = 0; i < rows; ++i) {
    if (i < n && copy[i].isLive)
      LeaderBoardUIDataActive(i, true, 0, copy[i]);
    else
      LeaderBoardUIDataActive(i, false, 0, NoEntry());
  }
}

void LeaderBoard::LeaderBoardUIDataActive(int idx, bool active, int place,
                                          const LeaderBoardData& data) {
  if (idx < 0 || idx >= static_cast<int>(places.size())) return;
  LeaderBoardUIData& row = places[idx];
  // The row object carries the background image; rows without one still hide.
  SceneObject* rowObject = row.bgImg ? row.bgImg->gameObject() : rowObjects[idx].get();
  // Returning here, before data is used, is what lets callers pass NoEntry() for a hidden row.
  if (!active) {
    if (rowObject) Hide(rowObject);
    return;
  }
  if (rowObject) Show(rowObject);

  const GameController* gc = GameController::Instance();
  Color bg, name;
  // In the HUD the role colour and the entry's own colour share the row: one paints the
  // background, the other the name, and isLbhBgColConst swaps them.
  if (isHud) {
    const Color role = data.isPlayer ? gc->LbhPlayerCol : gc->LbhBotCol;
    bg = gc->isLbhBgColConst ? role : data.col;
    name = gc->isLbhBgColConst ? data.col : role;
  } else {
    bg = data.isPlayer ? gc->LbgPlayerCol : gc->LbgBotCol;
    // Zero acts as a marker: the IsZero() test below then leaves the label's own colour alone.
    name = gc->isLbgNameUseCol ? data.col : Color(0, 0, 0, 0);
  }
  if (row.bgImg) row.bgImg->color = bg;
  if (row.nameTxt) {
    if (!IsZero(name)) row.nameTxt->color = name;
    row.nameTxt->SetText(data.Format(nameFormat, place));
  }
  if (row.scoreTxt) row.scoreTxt->SetText(data.Format(scoreFormat, place));
  if (row.score2Txt) row.score2Txt->SetText(data.Format(score2Format, place));
}

}  // namespace crowdpull
