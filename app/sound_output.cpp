/*
 * Connects a world's AudioSystem to the default OpenAL device and to a log file. SoundLog::Open
 * installs a play listener that formats each record and writes it as a line; Close removes it
 * before closing the file. The world must outlive its SoundLog, which keeps a reference to it.
 */
#include "app/sound_output.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/audio/openal_backend.h"
#include "engine/core/log.h"

namespace crowdpull::app {

void OpenSoundDevice(engine::World& world) {
  engine::AudioSystem* audio = engine::AudioSystem::Of(world);
  if (!audio) return;
  std::string why;
  auto backend = engine::OpenAlBackend::OpenDefault(&why);
  if (!backend) {
    engine::Debug::Log("Sound: " + why + "; playing silently");
    return;
  }
  audio->SetBackend(std::move(backend));
}

std::string FormatSoundLine(const engine::AudioSystem::PlayRecord& r) {
  char line[256];
  // The JSON writer supplies the quotes around the clip name and its escapes. Volume and pitch get
  // three decimals, so 0.55 is written as 0.550.
  std::snprintf(line, sizeof line,
                "{\"frame\": %ld, \"sound\": %s, \"volume\": %.3f, \"pitch\": %.3f%s}", r.frame,
                nlohmann::json(r.clip).dump().c_str(), double(r.volume), double(r.pitch),
                r.loop ? ", \"loop\": true" : "");
  return line;
}

std::unique_ptr<SoundLog> SoundLog::Open(engine::World& world, const std::filesystem::path& path,
                                         std::string& error) {
  if (!engine::AudioSystem::Of(world)) {
    error = "cannot write the sound log '" + path.string() + "': this world has no sound";
    return nullptr;
  }
  std::unique_ptr<SoundLog> log(new SoundLog(world, path));
  std::string why;
  if (!log->out_.Open(path, /*exclusive=*/true, why)) {
    error = "cannot write the sound log '" + path.string() + "': " + why;
    return nullptr;
  }
  engine::AudioSystem::Of(world)->SetPlayListener(
      [out = &log->out_](const engine::AudioSystem::PlayRecord& r) {
        out->WriteLine(FormatSoundLine(r));
      });
  return log;
}

SoundLog::SoundLog(engine::World& world, const std::filesystem::path& path)
    : world_(world), path_(path) {}

SoundLog::~SoundLog() {
  std::string ignored;
  Close(ignored);
}

bool SoundLog::Close(std::string& error) {
  // A repeated Close, such as the destructor's after an explicit one, stops here and leaves the
  // world's current listener alone.
  if (!out_.open()) return true;
  if (engine::AudioSystem* audio = engine::AudioSystem::Of(world_)) audio->SetPlayListener({});
  std::string why;
  if (out_.Close(why)) return true;
  error = "cannot write the sound log '" + path_.string() + "': " + why;
  return false;
}

}  // namespace crowdpull::app
