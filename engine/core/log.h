#pragma once
// The engine log: five levels, any number of listeners, stderr by default.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

const char* LogTypeName(LogType type);

class Debug {
 public:
  using Listener =
      std::function<void(LogType type, const std::string& message, const std::string& where)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(std::string_view message, std::string_view where);
  static void LogAssertion(std::string_view message);
  static void Write(LogType type, std::string_view message, std::string_view where = {});

  // Listeners hear every entry; the returned id removes them again.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Entries below this level are not echoed to stderr (listeners still hear them).
  static void SetEchoLevel(LogType minimum);
};

}  // namespace engine
