#pragma once
// Minimal manager: filled in with its screens later.
// CanvasController: the start menu, HUD and end screens.

#include <string>
#include <vector>

#include "game/frame/singleton.h"
#include "game/ui/leader_board_data.h"

namespace crowdpull {

class CanvasController : public Singleton<CanvasController> {
 public:
  virtual void HudScore(float /*score*/) {}
  virtual void HudBest(float /*best*/) {}
  virtual void HudCoin(int /*coin*/) {}
  virtual void HudDiamond(int /*diamond*/) {}
  virtual void HudKills(int /*kills*/) {}
  virtual void HudLife(int /*life*/) {}
  virtual void HudLevelBar(int /*level*/ = 1, float /*progressScore*/ = 0,
                           float /*progressBest*/ = 0, const std::string& /*progressText*/ = {},
                           int /*stage*/ = 1) {}
  virtual void ShowHud() {}
  virtual void GameOver(float /*time*/ = 0, float /*score*/ = 0, float /*best*/ = 0,
                        int /*level*/ = 1, const std::vector<LeaderBoardData>& /*datas*/ = {},
                        bool /*isComplete*/ = true) {}
  virtual void NewBest(float /*time*/ = 0, float /*score*/ = 0, int /*level*/ = 1,
                       const std::vector<LeaderBoardData>& /*datas*/ = {}) {}
  virtual void LevelCompleted(float /*time*/ = 0, int /*level*/ = 1,
                              const std::vector<LeaderBoardData>& /*datas*/ = {}) {}
  virtual void Resume(float /*time*/ = 0) {}
  virtual void Replay(float /*time*/ = 0) {}
};

}  // namespace crowdpull
