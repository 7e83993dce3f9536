/*
 * Sends each log entry to a text echo and then to the registered listeners. The level helpers all
 * end in Write, which echoes under the lock when the entry ranks high enough, copies the listener
 * table, and calls the copies after unlocking. The mutex guards the table, the id counter and the
 * echo level, so entries and registrations may come from several threads.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Debug::Listener> listeners;
  int nextId = 1;
  LogType echoLevel = LogType::Log;
};

// Built on first use, so code that logs during static initialisation finds a ready state.
LogState& State() {
  static LogState state;
  return state;
}

// One line of the log where a person reads it: stderr, or in a browser the page's console at
// the line's level (a plain line as console.log, a warning as console.warn, the rest as
// console.error), so the console's level filter works on it.
void Echo(LogType type, const char* line) {
#if defined(__EMSCRIPTEN__)
  int flags = EM_LOG_CONSOLE;
  if (type == LogType::Warning) flags |= EM_LOG_WARN;
  if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert)
    flags |= EM_LOG_ERROR;
  emscripten_log(flags, "%s", line);
#else
  (void)type;
  std::fprintf(stderr, "%s\n", line);
#endif
}

// The ranking does not follow the enum's order: Assert and Exception tie at 3. With an echo level
// of Error (2), a Warning (1) is not echoed and an Assert is.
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
  std::map<int, Listener> listeners;
  {
    std::lock_guard lock(state.mutex);
    if (Severity(type) >= Severity(state.echoLevel)) {
      std::string line = std::string("[") + LogTypeName(type) + "] " + std::string(message);
      if (!where.empty()) line += " (at " + std::string(where) + ")";
      Echo(type, line.c_str());
    }
    // The mutex is not recursive: calling listeners while holding it would deadlock as soon as one
    // logged or registered another. A listener removed while this entry is being delivered may
    // still hear it.
    listeners = state.listeners;  // a listener may add or remove listeners
  }
  const std::string text(message), at(where);
  // The map goes by rising id, so listeners hear an entry in the order they were added.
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
