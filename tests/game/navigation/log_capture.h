/*
 * Gathers the messages of one log type, in order of arrival, from construction to destruction, so
 * that a test can search them for a word.
 */
#pragma once
// Collects the engine log entries of one kind while it lives.

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace crowdpull::nav_test {

class LogCapture {
 public:
  explicit LogCapture(engine::LogType type) {
    id_ = engine::Debug::AddListener(
        [this, type](engine::LogType t, const std::string& message, const std::string&) {
          if (t == type) messages.push_back(message);
        });
  }
  ~LogCapture() { engine::Debug::RemoveListener(id_); }
  // The listener holds this object's address, and a copy would share id_ and remove the same
  // listener again.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Mentions(const std::string& word) const {
    for (const std::string& m : messages)
      if (m.find(word) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> messages;

 private:
  int id_ = 0;
};

}  // namespace crowdpull::nav_test
