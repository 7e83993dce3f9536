/*
 * Buffers what a Debug listener delivers and tallies it by kind. One mutex guards both, but each
 * getter locks separately, so a list and a count read in turn may disagree.
 */
#include "engine/inspector/log_console.h"

namespace engine {
namespace {

std::size_t Kind(LogType type) {
  switch (type) {
    case LogType::Log:
      return 0;
    case LogType::Warning:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

// A capacity of 0 becomes 1, so Add's trimming keeps at least the newest entry.
LogConsole::LogConsole(std::size_t capacity) : capacity_(capacity ? capacity : 1) {
  listener_ = Debug::AddListener([this](LogType type, const std::string& message,
                                        const std::string& where) { Add(type, message, where); });
}

LogConsole::~LogConsole() { Debug::RemoveListener(listener_); }

void LogConsole::Add(LogType type, const std::string& message, const std::string& where) {
  std::lock_guard lock(mutex_);
  entries_.push_back({type, message, where});
  while (entries_.size() > capacity_) entries_.pop_front();
  // Trimming leaves the tallies alone: at capacity 2, three warnings give warnings() == 3 but two
  // entries.
  ++counts_[Kind(type)];
}

std::vector<LogConsole::Entry> LogConsole::entries() const {
  std::lock_guard lock(mutex_);
  return {entries_.begin(), entries_.end()};
}

std::size_t LogConsole::logs() const {
  std::lock_guard lock(mutex_);
  return counts_[0];
}
std::size_t LogConsole::warnings() const {
  std::lock_guard lock(mutex_);
  return counts_[1];
}
std::size_t LogConsole::errors() const {
  std::lock_guard lock(mutex_);
  return counts_[2];
}

void LogConsole::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  for (std::size_t& c : counts_) c = 0;
}

}  // namespace engine
