#pragma once
// LogConsole: the last entries of the engine log, for the inspector's console. It listens from
// construction to destruction; entries past the capacity push out the oldest.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

class LogConsole {
 public:
  struct Entry {
    LogType type;
    std::string message;
    std::string where;
  };

  explicit LogConsole(std::size_t capacity = 500);
  ~LogConsole();
  LogConsole(const LogConsole&) = delete;
  LogConsole& operator=(const LogConsole&) = delete;

  // A copy of the entries, oldest first (the log may be written from another thread).
  std::vector<Entry> entries() const;
  // Entries of each kind heard since the last Clear: logs, warnings, and errors (with exceptions
  // and failed assertions).
  std::size_t logs() const;
  std::size_t warnings() const;
  std::size_t errors() const;
  void Clear();

 private:
  void Add(LogType type, const std::string& message, const std::string& where);

  mutable std::mutex mutex_;
  std::size_t capacity_;
  std::deque<Entry> entries_;
  std::size_t counts_[3] = {};
  int listener_ = -1;
};

}  // namespace engine
