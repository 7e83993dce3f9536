// The save-file reader. Properties: no crash; a file it reads is exactly the file the writer
// makes of that record (so nothing else is ever taken for a save).

#include "fuzz/fuzz_check.h"
#include "game/frame/saving_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = FuzzText(data, size);
  const auto record = crowdpull::SavingGame::Decode(bytes);
  if (record) FUZZ_CHECK(crowdpull::SavingGame::Encode(*record) == bytes);
  return 0;
}
