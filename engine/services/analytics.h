#pragma once
// Analytics service client, local implementation: progression events are appended as JSON lines
// to <DataDir()>/analytics.jsonl and the remote configuration is read from
// <DataDir()>/remote_config.json.
//
// Like a real client, it does nothing before Initialize(): the remote configuration is not ready
// and progression events are dropped with a warning.
//
// Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

// "Start", "Complete" or "Fail": the status as written in the event log.
std::string_view ProgressionStatusName(ProgressionStatus status);

// Reads a remote configuration text into `config`: true when it is one JSON object nested at
// most kMaxJsonDepth deep; otherwise false with the reason (an excerpt, never the whole text) in
// `error` and `config` untouched. Catches every error of the JSON library.
bool ParseRemoteConfig(std::string_view text, nlohmann::json& config, std::string& error);

class Analytics {
 public:
  // Starts the client and reads the remote configuration: a JSON object of key -> value. A
  // missing file is an empty configuration; a file that cannot be read or is not a JSON object is
  // reported and also gives an empty configuration (the file is left as it is), as does anything
  // but a regular file (a FIFO is never opened, so start-up cannot hang). Calling it
  // again does nothing.
  static void Initialize();
  static bool IsInitialized();

  // The configuration is ready as soon as the client is initialised.
  static bool RemoteConfigReady();
  // The configuration as compact JSON text; "{}" when it is empty or not ready.
  static std::string RemoteConfigText();
  // A text value as it is; numbers, booleans, arrays and objects as their JSON text; the
  // default when the key is missing or null, or the configuration is not ready.
  static std::string GetRemoteConfigValue(std::string_view key, std::string_view defaultValue);

  // Appends {"status":"Start","name":"level_001"} (with "score":N in the second form) as one
  // line. The line is written with a single append and flushed, so a crash loses at most the
  // event being written and never mixes two events.
  static void AddProgressionEvent(ProgressionStatus status, std::string_view name);
  static void AddProgressionEvent(ProgressionStatus status, std::string_view name, int score);

  static std::filesystem::path EventLogPath();
  static std::filesystem::path RemoteConfigPath();

  // Back to the state before Initialize(), for tests.
  static void Reset();
};

}  // namespace engine
