/*
 * Collects the scene's characters, then instantiates the template `n` times and appends each
 * copy's Character to the same list.
 */
#include "game/modes/bot_spawner.h"

#include "engine/core/template.h"

namespace crowdpull {

void BotSpawner::Awake() {
  if (MadeOnDemand(this)) return;
  botTemplate = World::Current().LoadResource("Main/Bot");
  // Must run before CreateBots: a search made afterwards could find the new copies too and list
  // them twice.
  for (Character* c : FindObjectsOfType<Character>(false)) characters.push_back(c);
  CreateBots(n);
}

void BotSpawner::CreateBots(int count) {
  for (int i = 0; i < count; ++i) Create(Vector3::zero(), Vector3::zero());
}

void BotSpawner::Create(const Vector3& pos, const Vector3& rot) {
  if (!botTemplate) {
    Debug::LogError("BotSpawner: there is no bot template \"Main/Bot\"");
    return;
  }
  SceneObject* bot = World::Current().Instantiate(*botTemplate, pos, Quaternion::Euler(rot), tf());
  characters.push_back(bot->GetComponent<Character>());
}

void BotSpawner::UpdatePlace() {}
void BotSpawner::GetCharacter() {}

}  // namespace crowdpull
