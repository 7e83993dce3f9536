#pragma once
// SavingGame: the binary save file <data dir>/data.qnd holding one GameData record.
//
// The file is small and versioned: the magic "CPSV", a format version (1), a record type (1 =
// GameData), the payload length, the payload (little-endian 32-bit fields) and a CRC-32 of all
// bytes before it. A file that is short, damaged, of another version or of another record reads
// as none and is left untouched, so a newer or foreign file is never overwritten by Load.

#include <optional>
#include <string>
#include <string_view>

#include "game/frame/data.h"

namespace crowdpull {

class SavingGame {
 public:
  // Writes the record, replacing the file atomically. False (with a log line) on failure.
  static bool Save(const GameData& data);
  // The saved record; when there is no file, a new record (level 1 unlocked, 0 coins) is saved
  // and returned; none when the file holds no readable GameData record.
  static std::optional<GameData> Load();
  static std::string GetPath();

  // The byte form of a record, and its reading (none for anything but a valid record).
  static std::string Encode(const GameData& data);
  static std::optional<GameData> Decode(std::string_view bytes);
};

}  // namespace crowdpull
