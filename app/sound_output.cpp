/*
 * Connects a world's audio system to its outputs: a real device for playback, and a listener that
 * writes a line for each play record. Both look the system up through the world, and the log holds
 * its listener registration for exactly its own lifetime.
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
  // The clip name is quoted and escaped by the JSON writer; a volume of 0.55 prints as 0.550.
  std::snprintf(line, sizeof line,
                "{\"frame\": %ld, \"sound\": %s, \"volume\": %.3f, \"pitch\": %.3f%s}", r.frame,
                nlohmann::json(r.clip).dump().c_str(), double(r.volume), double(r.pitch),
                r.loop ? ", \"loop\": true" : "");
  return line;
}

std::unique_ptr<SoundLog> SoundLog::Open(engine::World& world, const std::filesystem::path& path,
                                         std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The constructor uses the audio system without a null test, so it relies on this check.
  if (!out || !engine::AudioSystem::Of(world)) {
    error = "cannot write the sound log '" + path.string() + "'";
    return nullptr;
  }
  return std::unique_ptr<SoundLog>(new SoundLog(world, std::move(out)));
}

SoundLog::SoundLog(engine::World& world, std::ofstream out) : world_(world), out_(std::move(out)) {
  engine::AudioSystem::Of(world_)->SetPlayListener(
      [this](const engine::AudioSystem::PlayRecord& r) { out_ << FormatSoundLine(r) << '\n'; });
}

SoundLog::~SoundLog() {
  // Removes the listener before out_ is destroyed, since a later sound would otherwise write
  // through a dangling pointer. The world must therefore outlive the log.
  if (engine::AudioSystem* audio = engine::AudioSystem::Of(world_)) audio->SetPlayListener({});
}

}  // namespace crowdpull::app
