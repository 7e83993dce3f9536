#pragma once
// EmojiManager: pops emoji faces over the men during a rope fight. From time to time a random man
// of each side shows a face that depends on which side is stronger; a man who falls shows the
// falling emoji. It sits on the player root; its allyLine is the crowd container "Parent".
//
// Every man has a child "Canvas" whose child 0 holds a UI image: that is where the face shows.

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "game/frame/singleton.h"

namespace engine {
class Sprite;
}

namespace crowdpull {

class EmojiManager : public Singleton<EmojiManager> {
 public:
  Ref<SceneObject> enemyLine;     // the enemy group being fought
  Ref<SceneObject> allyLine;      // the crowd container "Parent"
  bool enemyBeingPulled = false;  // declared, no behaviour
  bool allyBeingPulled = false;   // declared, no behaviour
  bool isCalledOnce = false;      // the emoji routines are running
  // [0] the falling emoji; 0-5 shown by the weaker side, 6-8 by the stronger side.
  std::vector<std::shared_ptr<Sprite>> images;
  float durationEmoji = 1.5f;  // seconds an emoji stays
  // Seconds the falling emoji stays over a falling man; 0: until he is gone. Men falling one
  // after another at one edge would otherwise pile their faces into a column that hides them.
  float fallEmojiSeconds = 0;

  bool isFighting() const;

  void Start() override;
  void Update() override;

  // Shows the falling emoji over obj.
  void FallEmoji(SceneObject* obj);
  // Shows a face on a man's canvas for durationEmoji seconds.
  void ChangeEmoji(SceneObject* canvas, bool isEnemy);
  Routine AllyEmoji();
  Routine EnemyEmoji();
  Routine DurationEmoji(Ref<SceneObject> canvas);
  Routine HideAfter(Ref<SceneObject> canvas, float seconds);
  // 1 for up to 2 men, 2 for 3 to 5, 3 above.
  int GetNumberOfEmoji(int totalMan) const;
};

}  // namespace crowdpull
