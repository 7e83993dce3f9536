#pragma once
// Rumble: plays vibrator requests on every open game controller. A request alternates waits and
// vibrations in milliseconds, starting with a wait; Update() starts each vibration when due.

#include <chrono>
#include <map>
#include <vector>

struct _SDL_GameController;

namespace engine {

class Rumble {
 public:
  ~Rumble();
  void Open(int deviceIndex);
  void Close(int instanceId);
  void Play(const std::vector<long>& durations);
  void Update();
  bool hasController() const { return !controllers_.empty(); }

 private:
  struct Pulse {
    std::chrono::steady_clock::time_point at;
    long milliseconds;
  };
  std::map<int, _SDL_GameController*> controllers_;
  std::vector<Pulse> pending_;
};

}  // namespace engine
