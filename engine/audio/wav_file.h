#pragma once
// Writes a clip as a 16-bit mono PCM WAV file, the form every sound tool reads, so clips made in
// code can be listened to and measured outside the game.

#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// False, with the reason in `error`, when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip,
              std::string* error = nullptr);

}  // namespace engine
