#pragma once
// LevelBar: the HUD's level indicator, in one of two layouts. The bar layout fills two images
// (best and current progress), moves a pointer over each and shows the level numbers; the stage
// layout rebuilds, on every update, a centred row of stage dots between a current-level and a
// next-level marker, each a copy of a template holding a Stage.

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frame/mb.h"

namespace crowdpull {

enum class StageState : int32_t { None = 0, Selected = 1, Done = 2 };

// One dot or level marker. Its animator has the states StageNone, StageSelected and StageDone.
class Stage : public MB {
 public:
  Ref<Text> levelTxt;  // optional
  StageState state = StageState::None;

  // Stores a new state and plays its animation state from the start; the same state does
  // nothing.
  void SetState(StageState state_);
  static const char* AnimationState(StageState state);
};

class LevelBar : public MB {
 public:
  Ref<Image> bgImg;      // bar background; its width is the pointers' travel
  Ref<Image> bstImg;     // best-progress fill
  Ref<Image> scrImg;     // current-progress fill
  Ref<Image> scrPtrImg;  // pointer at the current progress
  Ref<Image> bstPtrImg;  // pointer at the best progress
  Ref<Image> nxtLvlImg;  // next-level badge, takes the fill colour once the bar is full
  Ref<Text> curLvlTxt;
  Ref<Text> nxtLvlTxt;
  Ref<Text> lvlTxt;   // formatted level caption
  Ref<Text> dataTxt;  // free progress text
  std::string format = "LEVEL (data)";
  bool isStage = false;                // stage-dot layout instead of the bar
  const Template* stgLvlPf = nullptr;  // template of the current/next level markers
  const Template* stgPf = nullptr;     // template of one stage dot
  bool isCurNxtLvl = true;             // stage layout: level markers (true) or the caption
  float dSpc = 95;                     // stage layout: marker to nearest dot
  float spc = 80;                      // stage layout: dot to dot

  // Markers and dots of the last stage-layout update, in creation order.
  Ref<Stage> curLvl, nxtLvl;
  std::vector<Ref<Stage>> stages;

  // progressScore and progressBest in 0..1; stage = number of dots.
  void Data(int level, float progressScore, float progressBest, const std::string& progressText,
            int stage);

 private:
  void BarData(int level, float progressScore, float progressBest, const std::string& progressText);
  void StageData(int level, float progressScore, int stage);
  Stage* CreateStage(const Template* tpl, float x);
  std::string Caption(int level) const;
};

}  // namespace crowdpull
