#pragma once
// LogCapture: hears every log entry made while it lives, and keeps stderr quiet below Assert
// meanwhile (what a test provokes on purpose is not echoed).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

struct LogEntry {
  LogType type;
  std::string message, where;
};

class LogCapture {
 public:
  LogCapture() {
    id_ = Debug::AddListener([this](LogType t, const std::string& m, const std::string& w) {
      entries.push_back({t, m, w});
    });
    Debug::SetEchoLevel(LogType::Assert);
  }
  ~LogCapture() {
    Debug::RemoveListener(id_);
    Debug::SetEchoLevel(LogType::Log);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The entries of one kind, and their messages.
  std::vector<LogEntry> Of(LogType type) const {
    std::vector<LogEntry> found;
    for (const auto& e : entries)
      if (e.type == type) found.push_back(e);
    return found;
  }
  std::vector<std::string> Messages(LogType type) const {
    std::vector<std::string> found;
    for (const auto& e : entries)
      if (e.type == type) found.push_back(e.message);
    return found;
  }
  // How many entries of `type` have a message containing every one of `parts`.
  int Count(LogType type, std::initializer_list<std::string_view> parts = {}) const {
    int count = 0;
    for (const auto& e : entries) {
      if (e.type != type) continue;
      bool all = true;
      for (std::string_view part : parts) all = all && e.message.find(part) != std::string::npos;
      count += all ? 1 : 0;
    }
    return count;
  }
  int Count(LogType type, std::string_view part) const { return Count(type, {part}); }
  void Clear() { entries.clear(); }

  std::vector<LogEntry> entries;

 private:
  int id_;
};

}  // namespace engine::testing
