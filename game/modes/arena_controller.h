#pragma once
// ArenaController: runs the template's arena play, a free-roaming alternative to the crowd run.
// The player's body is steered by the joystick controller or, after a toggle (the switch key or
// the on-screen switch), by the drag controller; the bot spawner's bots wander. Every character
// gets its name tag (the HUD waypoint styles of the game controller's follow type), scores the
// distance it has covered, and the HUD leaderboard ranks them all while the game is Playing. A bot
// that strays beyond the leash heads back toward the player, so the arena never empties. Where the
// scene gives a play area, every character is kept inside it (nobody walks into the houses).

#include <string>
#include <vector>

#include "game/frame/mb.h"
#include "game/ui/leader_board_data.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace crowdpull {

class Character;
class LeaderBoard;
class PlayerDragController;
class PlayerJoystickController;

class ArenaController : public MB {
 public:
  Ref<Character> player;                    // the player's body
  Ref<PlayerJoystickController> joystick;   // on the body
  Ref<PlayerDragController> drag;           // on the body, off while the joystick steers
  Ref<LeaderBoard> board;                   // the HUD ranking
  Ref<Text> modeLabel;                      // shows which controller steers
  Ref<RectTransform> keepClear;             // while it shows, no name tag is drawn
  std::string switchKey = "Tab";            // toggles the controller
  float ringRadius = 9;                     // bots start this far around the player
  float minBotSpeed = 6, maxBotSpeed = 11;  // each bot's wandering speed, drawn at the start
  float leash = 40;  // a bot farther than this from the player heads back toward it
  // The play area on the ground (x from areaMin.x to areaMax.x, z from areaMin.y to areaMax.y);
  // an empty area (min not below max) leaves the characters free.
  Vector2 areaMin{0, 0}, areaMax{0, 0};
  Color playerCol{0.16f, 0.5f, 1.0f, 1};
  std::vector<float> distances;  // covered by each of A::Characters(), in units

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Hands the body to the other controller.
  void ToggleController();
  bool IsJoystick() const;
  // The characters' leaderboard entries: live, scored by the distance covered.
  std::vector<LeaderBoardData> Entries() const;

 private:
  std::vector<Vector3> last_;  // each character's position at the previous frame
  void Leash(Character* bot) const;
  void KeepInArea(Character* c) const;
  void ShowMode();
};

}  // namespace crowdpull
