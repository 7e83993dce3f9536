/*
 * Converts child paths from text to indices and back to text for messages. Parsing does not fail
 * on odd characters, only on an index that does not fit an int; text without digits gives an empty
 * path.
 */
#include "game/Scripts/Other/Extentions/child_path.h"

#include <charconv>

#include "engine/core/error.h"

namespace crowdpull {

ChildPath ParseChildPath(std::string_view text) {
  ChildPath path;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    int index = 0;
    // from_chars reports overflow through ec: with a 32-bit int "2147483647" passes and
    // "2147483648" raises the error.
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + end, index);
    if (ec != std::errc() || ptr != text.data() + end)
      throw engine::EngineError("child path \"" + std::string(text) + "\": the index " +
                                std::string(text.substr(i, end - i)) + " is too large");
    path.push_back(index);
    i = end;
  }
  return path;
}

std::string ChildPathText(const ChildPath& path) {
  std::string text = "[";
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i) text += ", ";
    text += std::to_string(path[i]);
  }
  return text + "]";
}

}  // namespace crowdpull
