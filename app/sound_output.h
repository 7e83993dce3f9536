#pragma once
// The sound side of a run: the device a played window run is heard on, and the log of every
// sound the game starts, one JSON object per line:
//   {"frame": 812, "sound": "whoosh", "volume": 0.55, "pitch": 1.13}
// ("loop": true is added for a looped sound; the volume is before the master volume, so a run
// with sound switched off still lists what it would have played).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/storage/output_file.h"

namespace crowdpull::app {

// Gives `world` the system's default sound device. Without one the world stays silent and the
// log says so in one line.
void OpenSoundDevice(engine::World& world);

// One line of the sound log.
std::string FormatSoundLine(const engine::AudioSystem::PlayRecord& record);

// Writes the log of `world`'s sounds to `path` while it lives, each line as it happens.
class SoundLog {
 public:
  // Null, with the reason in `error`, when the file cannot be made (or is no regular file).
  static std::unique_ptr<SoundLog> Open(engine::World& world, const std::filesystem::path& path,
                                        std::string& error);
  ~SoundLog();

  // Stops listening and closes the file; false, with the reason in `error`, when any line could
  // not be written.
  bool Close(std::string& error);

 private:
  SoundLog(engine::World& world, const std::filesystem::path& path);
  engine::World& world_;
  std::filesystem::path path_;
  engine::LineFile out_;
};

}  // namespace crowdpull::app
