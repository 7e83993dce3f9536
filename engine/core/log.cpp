/*
 * Sends each entry to stderr, if severe enough, and then to the listeners. The named Log functions
 * all funnel into Write, and one mutex guards the listeners, the id counter and the echo level.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Debug::Listener> listeners;
  int nextId = 1;
  LogType echoLevel = LogType::Log;
};

// Built on the first call, so other static initialisers can already log.
LogState& State() {
  static LogState state;
  return state;
}

// Ranks by severity rather than enum order: Exception and Assert tie at 3, so an echo level of
// either lets both through.
int Severity(LogType type) {
  switch (type) {
    case LogType::Log:
      return 0;
    case LogType::Warning:
      return 1;
    case LogType::Error:
      return 2;
    case LogType::Assert:
      return 3;
    case LogType::Exception:
      return 3;
  }
  return 0;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log:
      return "Log";
    case LogType::Warning:
      return "Warning";
    case LogType::Error:
      return "Error";
    case LogType::Exception:
      return "Exception";
    case LogType::Assert:
      return "Assert";
  }
  return "Log";
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }
void Debug::LogException(std::string_view message, std::string_view where) {
  Write(LogType::Exception, message, where);
}

void Debug::Write(LogType type, std::string_view message, std::string_view where) {
  LogState& state = State();
  // Copied under the lock and called after it is released: std::mutex is not recursive, so a
  // listener that logs would otherwise lock it twice. One removed meanwhile by an earlier listener
  // still gets this entry.
  std::map<int, Listener> listeners;
  {
    std::lock_guard lock(state.mutex);
    if (Severity(type) >= Severity(state.echoLevel)) {
      if (where.empty()) {
        // The precision passes the length, since a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), int(message.size()), message.data());
      } else {
        std::fprintf(stderr, "[%s] %.*s (at %.*s)\n", LogTypeName(type), int(message.size()),
                     message.data(), int(where.size()), where.data());
      }
    }
    listeners = state.listeners;  // a listener may add or remove listeners
  }
  const std::string text(message), at(where);
  for (auto& [id, listener] : listeners) listener(type, text, at);
}

int Debug::AddListener(Listener listener) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const int id = state.nextId++;
  state.listeners.emplace(id, std::move(listener));
  return id;
}

void Debug::RemoveListener(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.erase(id);
}

void Debug::SetEchoLevel(LogType minimum) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.echoLevel = minimum;
}

}  // namespace engine
