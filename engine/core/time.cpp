/*
 * Forwards each static call to the TimeState of the current world, so the same call reads another
 * clock once the current world changes.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {
namespace {
TimeState& T() { return World::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// Kept at 0.0001 s or more, so the step length cannot become zero or negative.
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = std::max(0.0001f, seconds); }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
// The clock itself is a double; only the result is narrowed. Past 65536 s a float moves in steps
// of about 0.008 s.
float Time::time() { return float(T().time); }
float Time::unscaledTime() { return float(T().unscaledTime); }
float Time::fixedTime() { return float(T().fixedTime); }
float Time::realtimeSinceStartup() { return float(T().realtime); }
long Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace engine
