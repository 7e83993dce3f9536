/*
 * Writes the header field by field and then the samples in one pass. A failed open or write is not
 * tested where it happens; the stream stays failed and the check after the flush reports it.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));  // little-endian
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const auto dataBytes = std::uint32_t(clip.samples().size() * 2);
  out.write("RIFF", 4);
  // 36 counts the header bytes after this field: 4 + 24 + 8.
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);  // size of the format chunk
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, std::uint32_t(clip.frequency()), 4);
  Put(out, std::uint32_t(clip.frequency()) * 2, 4);  // bytes per second
  Put(out, 2, 2);                                    // bytes per frame
  Put(out, 16, 2);                                   // bits per sample
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (float s : clip.samples()) {
    // Clamped first because 1.5 would scale past the 16-bit range; 0.5 becomes 16384.
    const auto v = std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(out, std::uint16_t(v), 2);
  }
  out.flush();
  if (!out) {
    if (error) *error = "cannot write '" + path.string() + "'";
    return false;
  }
  return true;
}

}  // namespace engine
