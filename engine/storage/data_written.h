#pragma once
// A hook told each time a file the game keeps is completely written (stored settings, saves,
// analytics events). A platform whose files live in memory until copied elsewhere (the
// browser's, on IndexedDB) copies them then; on the desktop nothing listens.

#include <functional>

namespace engine {

void SetDataWrittenListener(std::function<void()> listener);
void NotifyDataWritten();

}  // namespace engine
