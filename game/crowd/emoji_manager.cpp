/*
 * Shows emoji faces over men while a rope fight runs. Update starts one routine for each side;
 * each waits, picks a random man of its line and passes his canvas to ChangeEmoji, which chooses a
 * face by comparing the tap meter's powers and starts a timer to hide it. FallEmoji works apart
 * from these loops, on a man the caller names.
 */
#include "game/crowd/emoji_manager.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/player.h"
#include "game/crowd/tap_controller.h"

namespace crowdpull {

namespace {

// The image of a man's emoji canvas: the UI image on its child 0.
Image* FaceOf(SceneObject* canvas) {
  Transform* face = canvas ? ChildOrNull(canvas->transform(), 0) : nullptr;
  return face ? face->gameObject()->GetComponent<Image>() : nullptr;
}

SceneObject* CanvasOf(Transform* man) {
  Transform* canvas = NamedChild(man, "Canvas");
  return canvas ? canvas->gameObject() : nullptr;
}

}  // namespace

bool EmojiManager::isFighting() const {
  const Player* player = A::Player();
  return player && player->isFighting;
}

void EmojiManager::Start() {
  Transform* parent = NamedChild(tf(), "Parent");
  allyLine = parent ? parent->gameObject() : nullptr;
}

void EmojiManager::Update() {
  // The latch keeps Update from starting a new pair every frame; the routines clear it when they
  // find the fight over.
  if (isFighting() && !isCalledOnce) {
    StartCoroutine(AllyEmoji());
    StartCoroutine(EnemyEmoji());
    isCalledOnce = true;
  }
}

Routine EmojiManager::AllyEmoji() {
  float wait = 1.5f;
  for (;;) {
    if (!isFighting()) {
      isCalledOnce = false;
      co_return;
    }
    co_await WaitForSeconds(wait);
    // Tested again because the fight may have ended, or the line emptied, during the wait.
    if (isFighting() && allyLine && allyLine->transform()->childCount() >= 1) {
      const int count = allyLine->transform()->childCount();
      // The head (the last child) is never picked unless he is alone.
      const int index = Random::Range(0, count - 1);
      if (SceneObject* canvas = CanvasOf(allyLine->transform()->GetChild(index)))
        ChangeEmoji(canvas, false);
    }
    wait = Random::Range(2.5f, 5.0f);
  }
}

Routine EmojiManager::EnemyEmoji() {
  float wait = 1.5f;
  for (;;) {
    if (!isFighting()) {
      isCalledOnce = false;
      co_return;
    }
    co_await WaitForSeconds(wait);
    // Two children are the least that include a man, since the label takes the first place.
    if (isFighting() && enemyLine && enemyLine->transform()->childCount() >= 2) {
      const int count = enemyLine->transform()->childCount();
      // Child 0 of a group is its label, not a man.
      const int index = Random::Range(1, count - 1);
      if (SceneObject* canvas = CanvasOf(enemyLine->transform()->GetChild(index)))
        ChangeEmoji(canvas, true);
    }
    wait = Random::Range(2.5f, 5.0f);
  }
}

void EmojiManager::ChangeEmoji(SceneObject* canvas, bool isEnemy) {
  if (!canvas) return;
  const TapController* meter = TapController::Meter();
  // A tie counts for the allies, and so does a missing meter.
  const bool allyStronger = !meter || meter->allyPower >= meter->enemyPower;
  const bool stronger = isEnemy ? !allyStronger : allyStronger;
  // The upper bound is exclusive: the stronger side gets images 6 to 8, the weaker 0 to 5. If the
  // list is too short for the index, the canvas still appears with its present sprite.
  const int index = stronger ? Random::Range(6, 9) : Random::Range(0, 6);
  if (Image* face = FaceOf(canvas); face && index < int(images.size()))
    face->sprite = images[index];
  canvas->SetActive(true);
  StartCoroutine(DurationEmoji(canvas));
}

// Holds a Ref because the man and his canvas may be gone when the wait ends.
Routine EmojiManager::DurationEmoji(Ref<SceneObject> canvas) {
  co_await WaitForSeconds(durationEmoji);
  if (canvas) canvas->SetActive(false);
}

void EmojiManager::FallEmoji(SceneObject* obj) {
  SceneObject* canvas = obj ? CanvasOf(obj->transform()) : nullptr;
  if (!canvas) return;
  canvas->SetActive(true);
  if (Image* face = FaceOf(canvas); face && !images.empty()) face->sprite = images[0];
  // A time of zero or less starts no timer, so the canvas stays shown.
  if (fallEmojiSeconds > 0) StartCoroutine(HideAfter(canvas, fallEmojiSeconds));
}

Routine EmojiManager::HideAfter(Ref<SceneObject> canvas, float seconds) {
  co_await WaitForSeconds(seconds);
  if (canvas) canvas->SetActive(false);
}

// Grows in steps: 2 men give 1, 5 give 2, and 6 or 60 give 3; zero men still give 1.
int EmojiManager::GetNumberOfEmoji(int totalMan) const {
  if (totalMan <= 2) return 1;
  if (totalMan <= 5) return 2;
  return 3;
}

}  // namespace crowdpull
