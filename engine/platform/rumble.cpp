/*
 * Play turns a request into timed pulses in a queue, and Update sends the due ones to the open
 * controllers. A pulse begins at the first Update after its time, so Update must run regularly.
 */
#include "engine/platform/rumble.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

Rumble::~Rumble() {
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
}

void Rumble::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    Debug::LogWarning(std::string("game controller: cannot open: ") + SDL_GetError());
    return;
  }
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  // SDL counts opens of the same device, so closing here gives back only the extra one.
  if (controllers_.contains(id)) {
    SDL_GameControllerClose(c);
    return;
  }
  controllers_[id] = c;
}

void Rumble::Close(int instanceId) {
  auto it = controllers_.find(instanceId);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
}

void Rumble::Play(const std::vector<long>& durations) {
  auto t = std::chrono::steady_clock::now();
  for (size_t i = 0; i < durations.size(); ++i) {
    const long ms = std::max(0L, durations[i]);
    // Odd entries vibrate: {100, 200, 50, 300} queues 200 ms at +100 and 300 ms at +350.
    if (i % 2 == 1 && ms > 0) pending_.push_back({t, ms});
    t += std::chrono::milliseconds(ms);
  }
  Update();
}

void Rumble::Update() {
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(pending_, [&](const Pulse& p) {
    // A due pulse leaves the queue even when no controller is open.
    if (p.at > now) return false;
    for (auto& [id, c] : controllers_) {
      SDL_GameControllerRumble(c, 0xC000, 0xC000, Uint32(std::min(p.milliseconds, 10000L)));
    }
    return true;
  });
}

}  // namespace engine
