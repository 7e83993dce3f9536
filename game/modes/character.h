#pragma once
// Character: the base of named characters (the bots). It gives them a name tag (a HUD waypoint
// and, by the game controller's follow type, a floating name) and floating score texts.

#include "engine/core/handle.h"
#include "game/frame/mb.h"
#include "game/ui/leader_board_data.h"

namespace engine {
class Text;
}

namespace crowdpull {

class HWP;

// A floating "+dScore" from the template "Main/AddScore" at `pos`, under the game controller, gone
// after `time` seconds; returns its text (nullptr without the template).
Text* ShowScorePop(Vector3 pos, int dScore, float time);

class Character : public MB {
 public:
  LeaderBoardData data{"", 0, 0, false, false, Color::white()};  // name and colour
  Ref<HWP> hwp;                                                  // the screen marker
  Ref<Text> followTmp;  // the world-space text of the floating name

  // Moves the character under the bot spawner, keeping its world position.
  void Init();
  // Stores the entry and shows its name in the styles the follow type asks for.
  void CreateName(const LeaderBoardData& lbd);
  // Clears the name tag (game over).
  virtual void RemoveName();
  // A floating "+dScore" at pos (the character itself for the zero vector), gone after `time` s.
  void AddScore(Vector3 pos, int dScore, float time);
  // No effect.
  void UpdatePlace(int place);
  void UpdateColor(Color col);

 private:
  std::string DisplayName() const;
};

}  // namespace crowdpull
