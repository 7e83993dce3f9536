/*
 * Converts a GameData record to a fixed 24-byte image and back, and moves that image to and from
 * disk. Save encodes and then replaces the file; Load reads and then decodes, and writes only when
 * it finds no file. Numbers are packed byte by byte, so the layout does not depend on the
 * machine's byte order.
 */
#include "game/frame/saving_game.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/storage/atomic_file.h"
#include "engine/storage/data_dir.h"

namespace crowdpull {
namespace {

constexpr std::string_view kMagic = "CPSV";
constexpr uint16_t kVersion = 1;
constexpr uint16_t kGameDataRecord = 1;
// Two 32-bit fields. Adding a field means changing this, Encode and Decode together, and raising
// kVersion so that the two layouts are told apart.
constexpr uint32_t kGameDataPayload = 8;
// 4 + 2 + 2 + 4 = 12, so the payload starts at offset 12, the checksum at 20, and the file is 24
// bytes long.
constexpr std::size_t kHeader = 4 + 2 + 2 + 4;
constexpr std::size_t kFileSize = kHeader + kGameDataPayload + 4;

// Table-driven CRC-32 in its common reflected form; the text "123456789" gives 0xCBF43926. The
// table is built on the first call and then reused.
uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void PutU16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
uint16_t GetU16(std::string_view in, std::size_t at) {
  // Where char is signed, byte 0xFF would widen to -1 and fill the upper bits; the uint8_t casts
  // keep it at 255.
  return uint16_t(uint8_t(in[at]) | (uint8_t(in[at + 1]) << 8));
}
uint32_t GetU32(std::string_view in, std::size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(in[at + i])) << (8 * i);
  return v;
}

}  // namespace

std::string SavingGame::GetPath() { return (engine::DataDir() / "data.qnd").string(); }

std::string SavingGame::Encode(const GameData& data) {
  std::string out(kMagic);
  PutU16(out, kVersion);
  PutU16(out, kGameDataRecord);
  PutU32(out, kGameDataPayload);
  PutU32(out, static_cast<uint32_t>(data.levelUnlocked));
  PutU32(out, static_cast<uint32_t>(data.totalCoin));
  // The checksum is computed before PutU32 appends to out, so it covers exactly the 20 bytes
  // written so far.
  PutU32(out, Crc32(out));
  return out;
}

std::optional<GameData> SavingGame::Decode(std::string_view bytes) {
  // The exact size test comes first because the reads below use fixed offsets without bounds
  // checks.
  if (bytes.size() != kFileSize || !bytes.starts_with(kMagic)) return std::nullopt;
  if (GetU16(bytes, 4) != kVersion || GetU16(bytes, 6) != kGameDataRecord) return std::nullopt;
  if (GetU32(bytes, 8) != kGameDataPayload) return std::nullopt;
  if (GetU32(bytes, kFileSize - 4) != Crc32(bytes.substr(0, kFileSize - 4))) return std::nullopt;
  GameData data;
  // The cast back to a signed type restores negative values: -1 is stored as four 0xFF bytes and
  // reads as -1.
  data.levelUnlocked = static_cast<int32_t>(GetU32(bytes, kHeader));
  data.totalCoin = static_cast<int32_t>(GetU32(bytes, kHeader + 4));
  return data;
}

bool SavingGame::Save(const GameData& data) {
  std::string error;
  if (engine::WriteFileAtomically(GetPath(), Encode(data), &error)) return true;
  Debug::LogError("could not save the game to " + GetPath() + ": " + error);
  return false;
}

std::optional<GameData> SavingGame::Load() {
  const std::string path = GetPath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    GameData fresh;
    // The result is ignored on purpose of the flow: the fresh record is returned even if it could
    // not be written, and Save has logged the failure.
    Save(fresh);
    return fresh;
  }
  std::string bytes, error;
  if (!engine::ReadWholeFile(path, bytes, &error)) {
    Debug::LogWarning("could not read the save file " + path + ": " + error);
    // None here means that a file exists but gave no record, which callers can tell apart from a
    // first run.
    return std::nullopt;
  }
  std::optional<GameData> data = Decode(bytes);
  if (!data)
    Debug::LogWarning("the save file " + path +
                      " holds no saved game of this version; it is left as it is");
  return data;
}

}  // namespace crowdpull
