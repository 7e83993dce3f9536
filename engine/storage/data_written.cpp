/*
 * Keeps one process-wide callback: setting it replaces the previous one, and notifying runs it
 * synchronously or does nothing when it is empty.
 */
#include "engine/storage/data_written.h"

#include <utility>

namespace engine {
namespace {

std::function<void()>& Listener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

void SetDataWrittenListener(std::function<void()> listener) { Listener() = std::move(listener); }

void NotifyDataWritten() {
  if (Listener()) Listener()();
}

}  // namespace engine
