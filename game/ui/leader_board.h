#pragma once
// LeaderBoard: lays a list of leaderboard entries out on its rows (every direct child of its
// object is one row). In HUD mode the rows show the top places and the bottom row keeps the
// player in view with the true place; in panel mode the panel shrinks to the entries it shows.
// LeaderBoardUIData holds the labels of one row.

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frame/mb.h"
#include "game/ui/leader_board_data.h"

namespace crowdpull {

class LeaderBoardUIData {
 public:
  Ref<Image> bgImg;  // the row's background, on the row object itself
  Ref<Text> nameTxt;
  Ref<Text> scoreTxt;
  Ref<Text> score2Txt;

  LeaderBoardUIData(Ref<Image> bgImg_, Ref<Text> nameTxt_, Ref<Text> scoreTxt_,
                    Ref<Text> score2Txt_)
      : bgImg(std::move(bgImg_)),
        nameTxt(std::move(nameTxt_)),
        scoreTxt(std::move(scoreTxt_)),
        score2Txt(std::move(score2Txt_)) {}

  // "bgImg:<image>, nameTxt:<text>, scoreTxt:<text>, score2Txt:<text>, ", each part only when
  // its element exists.
  std::string ToString() const;
};

class LeaderBoard : public MB {
 public:
  bool isHud = false;     // HUD mode instead of panel mode
  std::string nameChild;  // child path of the name label inside a row ("" = the row)
  std::string nameFormat = "(name)";
  std::string scoreChild;
  std::string scoreFormat = "(score)";
  std::string score2Child;
  std::string score2Format = "(score2)";
  std::vector<LeaderBoardUIData> places;     // the rows, collected at creation
  std::vector<Ref<SceneObject>> rowObjects;  // the row objects, index-aligned with places

  void Awake() override;
  // Collects the rows from the current children (done once, at creation).
  void CollectRows();
  void Data(const std::vector<LeaderBoardData>& datas);
  void LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData& data);
};

}  // namespace crowdpull
