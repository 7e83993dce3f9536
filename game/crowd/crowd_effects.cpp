/*
 * Turns moments of the run into particle bursts. Each static call gets the effects object from
 * Shown, checks that moment's switch and particle system, and emits at the given position; if one
 * is absent, the call ends silently. The object is not kept between calls, so a scene change needs
 * no reset here.
 */
#include "game/crowd/crowd_effects.h"

#include <algorithm>
#include "game/frame/field.h"

namespace crowdpull {
namespace {

// The settings the inspector shows and edits (not the state the routines keep).
const bool kFields =
    (FieldRegistry::Add<CrowdEffects>("gatePass", &CrowdEffects::gatePass),
     FieldRegistry::Add<CrowdEffects>("pickUp", &CrowdEffects::pickUp),
     FieldRegistry::Add<CrowdEffects>("fall", &CrowdEffects::fall),
     FieldRegistry::Add<CrowdEffects>("finish", &CrowdEffects::finish),
     FieldRegistry::Add<CrowdEffects>("gateSparks", &CrowdEffects::gateSparks),
     FieldRegistry::Add<CrowdEffects>("pickUpPuffs", &CrowdEffects::pickUpPuffs),
     FieldRegistry::Add<CrowdEffects>("fallSpray", &CrowdEffects::fallSpray),
     FieldRegistry::Add<CrowdEffects>("finishConfetti", &CrowdEffects::finishConfetti));

}  // namespace

CrowdEffects* CrowdEffects::Shown() {
  World* world = World::CurrentOrNull();
  // Tested before the search, so a world that is not shown costs no lookup.
  if (!world || !world->presenting()) return nullptr;
  return world->FindObjectOfType<CrowdEffects>();
}

void CrowdEffects::GatePassed(const Vector3& at, bool powerUp) {
  CrowdEffects* e = Shown();
  if (!e || !e->gatePass) return;
  if (ParticleSystem* ps = (powerUp ? e->powerUpSparks : e->powerDownSparks).get())
    ps->EmitAt(at, e->gateSparks);
}

void CrowdEffects::PickedUp(const Vector3& at, int men) {
  CrowdEffects* e = Shown();
  if (!e || !e->pickUp || !e->puff) return;
  // The clamp bounds the burst: with the default of 10 puffs, 4 men give 18 particles, and 10 men
  // or more give 30.
  e->puff->EmitAt(at, e->pickUpPuffs + 2 * std::clamp(men, 0, 10));
}

void CrowdEffects::Fell(const Vector3& at) {
  CrowdEffects* e = Shown();
  if (e && e->fall && e->spray) e->spray->EmitAt(at, e->fallSpray);
}

void CrowdEffects::Finished(const Vector3& at) {
  CrowdEffects* e = Shown();
  if (e && e->finish && e->confetti) e->confetti->EmitAt(at, e->finishConfetti);
}

}  // namespace crowdpull
