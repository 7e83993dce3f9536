#pragma once
// BotSpawner: fills the list of named characters, the rivals that the leaderboard lists and the
// HUD markers follow. At creation it takes every active Character already in the scene, then adds
// `n` copies of the bot template "Main/Bot" under itself. A spawner that the scene does not place
// (one made on demand by Instance()) stays an empty list: no bots appear.

#include <vector>

#include "game/frame/singleton.h"
#include "game/modes/character.h"

namespace engine {
class Template;
}

namespace crowdpull {

class BotSpawner : public Singleton<BotSpawner> {
 public:
  int n = 5;                               // bots to create
  std::vector<Ref<Character>> characters;  // the named characters, the scene's own first
  const Template* botTemplate = nullptr;   // "Main/Bot", loaded at creation

  void Awake() override;

  // n copies at the spawner's origin; nothing for n <= 0.
  void CreateBots(int count);
  // A copy of the bot template at pos, turned by the Euler angles rot (degrees), under the
  // spawner, appended to `characters`.
  void Create(const Vector3& pos, const Vector3& rot);
  // No effect.
  void UpdatePlace();
  void GetCharacter();
};

}  // namespace crowdpull
