/*
 * Keeps one process-wide state, an initialized flag and a parsed JSON object, that the static
 * methods share. Initialize fills it from disk through ReadRemoteConfig and ParseRemoteConfig, and
 * the getters then answer from memory without touching the file again. Progression events take the
 * other path: Record refuses them until the flag is set, builds one JSON line, and Append opens,
 * checks, writes and closes the log for that event alone. Problems on either path end in a logged
 * warning, not in an error to the caller.
 */
#include "engine/services/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/data_written.h"
#include "engine/storage/json_scan.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct AnalyticsState {
  bool initialized = false;
  // An object from the start, not JSON null, so the text form is "{}" and key lookups work even
  // before Initialize.
  json config = json::object();
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

json ReadRemoteConfig(const std::filesystem::path& path) {
  std::error_code ec;
  // Looks at the path itself without following a link, so only a truly absent entry is silent. A
  // link to a missing target goes on to ReadWholeFile, fails to open there and is reported.
  if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) {
    return json::object();
  }
  const std::string where = "Remote configuration " + path.string() + ": ";
  std::string bytes, error;
  if (!ReadWholeFile(path, bytes, &error)) {
    Debug::LogWarning(where + error + "; using an empty configuration");
    return json::object();
  }
  json config;
  if (!ParseRemoteConfig(bytes, config, error)) {
    Debug::LogWarning(where + "cannot be read (" + error + "); using an empty configuration");
    return json::object();
  }
  return config;
}

// A write may accept fewer bytes than asked: if 60 of 100 are taken, the loop goes on with the
// remaining 40. Success leaves `error` as it was, so the caller must pass it in empty and test it
// afterwards.
void WriteAll(int fd, std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void Append(std::string line) {
  const std::filesystem::path path = Analytics::EventLogPath();
  // Only the regular file of the data dir is written: a link there is not followed (events
  // would land wherever it points), and a FIFO or a device neither blocks nor takes them.
  const int fd =
      ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    // Saved first, since building the message and logging may change errno.
    const int err = errno;
    Debug::LogWarning("Analytics: cannot open " + path.string() + ": " +
                      (err == ELOOP ? std::string("it is a link, which is not followed")
                                    : std::string(std::strerror(err))) +
                      "; event dropped");
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Debug::LogWarning("Analytics: " + path.string() + " is not a regular file; event dropped");
    return;
  }
  // A line cut short by an earlier crash is closed first, so this event starts a line of its own.
  char last = '\n';
  // An empty file keeps the initial newline value and gets no extra one. A log ending in
  // {"status":"St gets "\n" before the new event, so only the cut line is unreadable.
  if (info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') {
    line.insert(line.begin(), '\n');
  }
  std::string error;
  WriteAll(fd, line, error);
  ::close(fd);
  if (!error.empty()) {
    Debug::LogWarning("Analytics: cannot write to " + path.string() + ": " + error +
                      "; event dropped");
    return;
  }
  // Reached only once the whole line is written and the file is closed, so a listener that copies
  // the file finds the complete event.
  NotifyDataWritten();
}

// A null `score` means the event has none, which keeps a real score of 0 distinct and written as
// "score":0.
void Record(ProgressionStatus status, std::string_view name, const int* score) {
  if (!State().initialized) {
    Debug::LogWarning("Analytics: progression event " + std::string(ProgressionStatusName(status)) +
                      " \"" + std::string(name) + "\" sent before Initialize(); dropped");
    return;
  }
  std::string line = "{\"status\":\"";
  line += ProgressionStatusName(status);
  line += "\",\"name\":";
  // The name is the only free text in the line, so it goes through the JSON library for quoting:
  // a"b becomes "a\"b". The replace handler substitutes invalid UTF-8, where the default one would
  // throw.
  line += json(std::string(name)).dump(-1, ' ', false, json::error_handler_t::replace);
  if (score) {
    line += ",\"score\":";
    line += std::to_string(*score);
  }
  line += "}\n";
  Append(std::move(line));
}

}  // namespace

bool ParseRemoteConfig(std::string_view text, json& config, std::string& error) {
  // The parser builds its tree without recursion, but printing and destroying a tree recurse:
  // nesting is bounded before anything is built.
  if (!JsonDepthWithin(text)) {
    error = "arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth);
    return false;
  }
  // Parsed into a local, so that `config` changes only after every check has passed.
  json parsed;
  try {
    parsed = json::parse(text);
  } catch (const json::exception& ex) {  // malformed, or a number too large (1e999)
    error = Excerpt(ex.what(), 160);
    return false;
  }
  if (!parsed.is_object()) {
    error = std::string("it holds ") + parsed.type_name() + ", not a JSON object";
    return false;
  }
  config = std::move(parsed);
  return true;
}

std::string_view ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  return "Start";
}

void Analytics::Initialize() {
  AnalyticsState& state = State();
  if (state.initialized) return;
  state.config = ReadRemoteConfig(RemoteConfigPath());
  // Set even when the file was missing or rejected: the client then runs with an empty
  // configuration, and a later call does not read the file again.
  state.initialized = true;
}

bool Analytics::IsInitialized() { return State().initialized; }

bool Analytics::RemoteConfigReady() { return State().initialized; }

std::string Analytics::RemoteConfigText() {
  return State().config.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Analytics::GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) {
  const json& config = State().config;
  const auto it = config.find(key);
  if (it == config.end() || it->is_null()) return std::string(defaultValue);
  if (it->is_string()) return it->get<std::string>();
  // Values other than text come back as JSON: 3 gives "3", and [1,2] gives "[1,2]".
  return it->dump(-1, ' ', false, json::error_handler_t::replace);
}

void Analytics::AddProgressionEvent(ProgressionStatus status, std::string_view name) {
  Record(status, name, nullptr);
}

void Analytics::AddProgressionEvent(ProgressionStatus status, std::string_view name, int score) {
  Record(status, name, &score);
}

std::filesystem::path Analytics::EventLogPath() { return DataDir() / "analytics.jsonl"; }

std::filesystem::path Analytics::RemoteConfigPath() { return DataDir() / "remote_config.json"; }

void Analytics::Reset() { State() = AnalyticsState{}; }

}  // namespace engine
