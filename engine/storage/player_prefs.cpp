#include "engine/storage/player_prefs.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/utf8.h"

namespace engine {
namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kDefaultSaveInterval{500};

// A value found in the file that the store cannot hold, kept as its JSON text so that saving
// writes it back unchanged.
struct Foreign {
  std::string json;
};

using Slot = std::variant<int, float, std::string, Foreign>;
using Values = std::map<std::string, Slot, std::less<>>;

struct PrefsState {
  bool loaded = false;
  bool dirty = false;
  // Set when an unreadable file could not be moved aside: saving would destroy it.
  bool mustNotWrite = false;
  bool toldMustNotWrite = false;
  std::filesystem::path file;
  Values values;
  std::chrono::milliseconds saveInterval = kDefaultSaveInterval;
  std::optional<Clock::time_point> lastFrameSave;
  std::string lastSaveError;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

std::string Quote(std::string_view text) { return json(std::string(text)).dump(); }

// Shortest text that reads back as the same float, always with a fraction or an exponent.
std::string FormatFloat(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

// Reads the top-level object of the settings file. Values nested inside an unsupported value
// are collected into a JSON document so they can be written back as they were.
class PrefsReader final : public json::json_sax_t {
 public:
  PrefsReader(Values& values, std::vector<std::string>& problems)
      : values_(values), problems_(problems) {}

  const std::string& error() const { return error_; }

  bool null() override { return Value(json(nullptr)); }
  bool boolean(bool value) override { return Value(json(value)); }
  bool number_integer(number_integer_t value) override { return Value(json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Value(json(value)); }
  bool number_float(number_float_t value, const string_t& text) override {
    if (!AtTopLevel()) return Value(json(value));
    if (!Started()) return NotAnObject("a number");
    StoreFloat(text);
    return true;
  }
  bool string(string_t& value) override { return Value(json(std::move(value))); }
  bool binary(binary_t& value) override { return Value(json::binary(value)); }

  bool start_object(std::size_t) override {
    if (!Started()) {
      started_ = true;
      return true;
    }
    open_.push_back({json::object(), {}});
    return true;
  }
  bool key(string_t& key) override {
    if (open_.empty()) {
      key_ = std::move(key);
    } else {
      open_.back().key = std::move(key);
    }
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    if (!Started()) return NotAnObject("an array");
    open_.push_back({json::array(), {}});
    return true;
  }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    error_ = ex.what();
    return false;
  }

 private:
  struct Open {
    json value;
    std::string key;  // where the next member of an object goes
  };

  bool Started() const { return started_; }
  bool AtTopLevel() const { return open_.empty(); }

  bool NotAnObject(const char* what) {
    error_ = std::string("it holds ") + what + ", not a JSON object";
    return false;
  }

  bool Close() {
    if (open_.empty()) return true;  // the end of the top-level object
    json done = std::move(open_.back().value);
    open_.pop_back();
    return Value(std::move(done));
  }

  bool Value(json value) {
    if (!Started()) {
      return NotAnObject(value.is_string() ? "a string" : value.is_null() ? "null" : "a value");
    }
    if (!open_.empty()) {
      Open& parent = open_.back();
      if (parent.value.is_array()) {
        parent.value.push_back(std::move(value));
      } else {
        parent.value[parent.key] = std::move(value);
      }
      return true;
    }
    switch (value.type()) {
      case json::value_t::string:
        values_[key_] = value.get<std::string>();
        break;
      case json::value_t::number_integer: {
        const auto number = value.get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) {
          Keep(value.dump(), "an integer outside the 32-bit range");
        } else {
          values_[key_] = static_cast<int>(number);
        }
        break;
      }
      case json::value_t::number_unsigned: {  // what the parser makes of non-negative integers
        const auto number = value.get<std::uint64_t>();
        if (number > INT32_MAX) {
          Keep(value.dump(), "an integer outside the 32-bit range");
        } else {
          values_[key_] = static_cast<int>(number);
        }
        break;
      }
      case json::value_t::array:
        Keep(value.dump(), "an array");
        break;
      case json::value_t::object:
        Keep(value.dump(), "an object");
        break;
      case json::value_t::boolean:
        Keep(value.dump(), "a boolean");
        break;
      case json::value_t::null:
        Keep(value.dump(), "null");
        break;
      default:
        Keep(value.dump(), "a value of unknown kind");
        break;
    }
    return true;
  }

  void StoreFloat(const std::string& text) {
    // An integer literal too long for 64 bits arrives here as well: it has no fraction or
    // exponent.
    if (text.find_first_of(".eE") == std::string::npos) {
      Keep(text, "an integer outside the 32-bit range");
      return;
    }
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
      Keep(text, "a number outside the float range");
      return;
    }
    values_[key_] = value;
  }

  void Keep(std::string text, const char* what) {
    problems_.push_back("key " + Quote(key_) + " holds " + what +
                        ", which stored settings cannot hold; it reads as missing and is kept in "
                        "the file until the game sets or deletes it");
    values_[key_] = Foreign{std::move(text)};
  }

  Values& values_;
  std::vector<std::string>& problems_;
  bool started_ = false;
  std::string key_;
  std::vector<Open> open_;
  std::string error_;
};

std::string Serialize(const Values& values) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, slot] : values) {
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += Quote(key);
    out += ": ";
    if (const int* i = std::get_if<int>(&slot)) {
      out += std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&slot)) {
      out += FormatFloat(*f);
    } else if (const std::string* s = std::get_if<std::string>(&slot)) {
      out += Quote(*s);
    } else {
      out += std::get<Foreign>(slot).json;
    }
  }
  out += first ? "}\n" : "\n}\n";
  return out;
}

void Load(PrefsState& state) {
  state.loaded = true;
  state.file = DataDir() / "prefs.json";
  std::error_code ec;
  if (!std::filesystem::exists(state.file, ec) && !ec) return;  // a first run

  std::vector<std::string> problems;
  std::string bytes, error;
  bool readable = ReadWholeFile(state.file, bytes, &error);
  if (readable) {
    Values values;
    PrefsReader reader(values, problems);
    readable = json::sax_parse(bytes, &reader) && reader.error().empty();
    if (readable) {
      state.values = std::move(values);
    } else {
      error = reader.error();
      problems.clear();
    }
  }

  // Messages go out once the state is settled: a log listener may read the settings.
  const std::string where = "Stored settings " + state.file.string() + ": ";
  if (!readable) {
    std::filesystem::path aside = state.file;
    aside += ".corrupt";
    std::filesystem::rename(state.file, aside, ec);
    if (ec) {
      state.mustNotWrite = true;
      Debug::LogError(where + "cannot be read (" + error + ") nor moved aside to " +
                      aside.string() + " (" + ec.message() +
                      "); starting with default settings and leaving the file untouched");
    } else {
      Debug::LogWarning(where + "cannot be read (" + error + "); moved it aside to " +
                        aside.string() + " and starting with default settings");
    }
    return;
  }
  for (const std::string& problem : problems) Debug::LogWarning(where + problem);
}

PrefsState& Loaded() {
  PrefsState& state = State();
  if (!state.loaded) Load(state);
  return state;
}

bool UsableText(std::string_view what, std::string_view text) {
  if (IsValidUtf8(text)) return true;
  Debug::LogWarning(std::string("Stored settings: refused a ") + std::string(what) +
                    " that is not valid UTF-8");
  return false;
}

template <typename T>
const T* Find(const Values& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

template <typename T>
void Store(std::string_view key, T value) {
  if (!UsableText("key", key)) return;
  PrefsState& state = Loaded();
  const auto it = state.values.find(key);
  if (it == state.values.end()) {
    state.values.emplace(std::string(key), std::move(value));
  } else {
    const T* old = std::get_if<T>(&it->second);
    if constexpr (std::is_same_v<T, float>) {
      // Bitwise, so that storing -0.0 over 0.0 is a change.
      if (old && std::bit_cast<std::uint32_t>(*old) == std::bit_cast<std::uint32_t>(value)) return;
    } else {
      if (old && *old == value) return;
    }
    it->second = std::move(value);
  }
  state.dirty = true;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarning("Stored settings: refused to store " + FormatFloat(value) + " under " +
                      Quote(IsValidUtf8(key) ? key : "?") + "; only finite floats can be stored");
    return;
  }
  Store(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (!UsableText("text", value)) return;
  Store(key, std::string(value));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int* value = Find<int>(Loaded().values, key);
  return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* value = Find<float>(Loaded().values, key);
  return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = Find<std::string>(Loaded().values, key);
  return value ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  const Values& values = Loaded().values;
  const auto it = values.find(key);
  return it != values.end() && !std::holds_alternative<Foreign>(it->second);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsState& state = Loaded();
  const auto it = state.values.find(key);
  if (it == state.values.end()) return;
  state.values.erase(it);
  state.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  PrefsState& state = Loaded();
  if (state.values.empty()) return;
  state.values.clear();
  state.dirty = true;
}

bool PlayerPrefs::Save() {
  PrefsState& state = State();
  if (!state.loaded || !state.dirty) return true;
  if (state.mustNotWrite) {
    if (!state.toldMustNotWrite) {
      state.toldMustNotWrite = true;
      Debug::LogError("Stored settings: not saving, so that the unreadable " + state.file.string() +
                      " is not overwritten");
    }
    return false;
  }
  std::string error;
  if (!WriteFileAtomically(state.file, Serialize(state.values), &error)) {
    // Reported once per kind of failure; the store stays dirty and is tried again.
    if (error != state.lastSaveError) {
      state.lastSaveError = error;
      Debug::LogError("Stored settings: cannot save (" + error + "); will try again");
    }
    return false;
  }
  state.dirty = false;
  state.lastSaveError.clear();
  return true;
}

void PlayerPrefs::OnEndOfFrame() {
  PrefsState& state = State();
  if (!state.loaded || !state.dirty) return;
  const Clock::time_point now = Clock::now();
  if (state.lastFrameSave && now - *state.lastFrameSave < state.saveInterval) return;
  state.lastFrameSave = now;
  Save();
}

void PlayerPrefs::OnQuit() { Save(); }

void PlayerPrefs::SetSaveInterval(std::chrono::milliseconds interval) {
  State().saveInterval = interval;
}

std::filesystem::path PlayerPrefs::FilePath() { return Loaded().file; }

void PlayerPrefs::Reset() { State() = PrefsState{}; }

}  // namespace engine
