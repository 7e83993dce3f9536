/*
 * Keeps the settings in one process-wide PrefsState behind the static methods. Reads and changes
 * of keys go through Loaded, which reads the file on first access; changes touch only memory and
 * set `dirty`. OnEndOfFrame limits how often a dirty store is written and leaves the writing to
 * Save, which puts the whole map into the file. Save, OnEndOfFrame and OnQuit use State directly,
 * so they never cause a first load.
 */
#include "engine/storage/player_prefs.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/json_scan.h"
#include "engine/storage/prefs_codec.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using prefs::Foreign;
using prefs::FormatFloat;
using prefs::Slot;
using prefs::Values;

constexpr std::chrono::milliseconds kDefaultSaveInterval{500};

// The initial values describe a store that has not been read yet; Reset returns to them by
// assigning a fresh object.
struct PrefsState {
  bool loaded = false;
  // Stays set when a write fails or is refused, so unsaved changes are not forgotten.
  bool dirty = false;
  // Set when an unreadable file could not be moved aside: saving would destroy it.
  bool mustNotWrite = false;
  bool toldMustNotWrite = false;
  std::filesystem::path file;
  Values values;
  // Keys already reported for holding another kind than the one asked for.
  std::set<std::string, std::less<>> toldKind;
  std::chrono::milliseconds saveInterval = kDefaultSaveInterval;
  // Empty until OnEndOfFrame first attempts a write, so the first change does not wait for the
  // interval.
  std::optional<Clock::time_point> lastFrameSave;
  std::string lastSaveError;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

std::string Quote(std::string_view text) { return QuoteJson(text); }

void Load(PrefsState& state) {
  // Set before anything that may log: a log listener that reads a setting then finds an empty
  // store instead of entering Load again.
  state.loaded = true;
  state.file = DataDir() / "prefs.json";
  RemoveStaleTemporaries(state.file);
  std::error_code ec;
  // The link itself is examined, not its target, so a dangling link counts as an existing file
  // that cannot be read, not as a first run.
  if (std::filesystem::symlink_status(state.file, ec).type() ==
      std::filesystem::file_type::not_found) {
    return;  // a first run
  }

  std::vector<std::string> problems;
  std::string bytes, error;
  // Parse runs only if the bytes were read, and either step leaves its reason in `error`. Parse
  // fills the values only on success, so an unreadable file leaves the store empty.
  bool readable = ReadWholeFile(state.file, bytes, &error) &&
                  prefs::Parse(bytes, state.values, problems, error);

  // Messages go out once the state is settled: a log listener may read the settings.
  const std::string where = "Stored settings " + state.file.string() + ": ";
  if (!readable) {
    std::filesystem::path aside = state.file;
    aside += ".corrupt";
    // Once the file is renamed its path is free, and a later save can write there without losing
    // the old contents.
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

// The warning leaves out the refused bytes, so the log is not given invalid UTF-8.
bool UsableText(std::string_view what, std::string_view text) {
  if (IsValidUtf8(text)) return true;
  Debug::LogWarning(std::string("Stored settings: refused a ") + std::string(what) +
                    " that is not valid UTF-8");
  return false;
}

// Foreign would be called a text here, so callers must rule it out first, as Lookup does.
const char* KindName(const Slot& slot) {
  if (std::holds_alternative<int>(slot)) return "an int";
  if (std::holds_alternative<float>(slot)) return "a float";
  return "a text";
}

std::string ValueText(const Slot& slot) {
  if (const int* i = std::get_if<int>(&slot)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&slot)) return FormatFloat(*f);
  // Quoted before it is shortened, so line breaks appear as escapes and the limit of 40 counts
  // escaped bytes; a cut may drop the closing quote.
  return Excerpt(QuoteJson(std::get<std::string>(slot)), 40);
}

// The value under `key` as a T: the stored one, or a number of the other kind that converts
// exactly (7.0 read as an int is 7). A key holding anything else reads as missing and is
// reported once until it is stored again; values the store cannot hold were reported on loading.
template <typename T>
std::optional<T> Lookup(std::string_view key, const char* wanted) {
  PrefsState& state = Loaded();
  const auto it = state.values.find(key);
  if (it == state.values.end()) return std::nullopt;
  const Slot& slot = it->second;
  if (const T* value = std::get_if<T>(&slot)) return *value;
  if constexpr (std::is_same_v<T, int>) {
    const float* f = std::get_if<float>(&slot);
    // The upper bound is exclusive because 2147483647 has no exact float, while 2147483648.0f is
    // exact and just too large. The range test must precede the cast, which is undefined for
    // values outside int.
    if (f && std::trunc(*f) == *f && *f >= -2147483648.0f && *f < 2147483648.0f) {
      return static_cast<int>(*f);
    }
  } else if constexpr (std::is_same_v<T, float>) {
    const int* i = std::get_if<int>(&slot);
    // Compared as doubles, which hold both sides exactly: 16777216 passes, but 16777217 rounds to
    // 16777216.0f and is refused.
    if (i && static_cast<double>(static_cast<float>(*i)) == static_cast<double>(*i)) {
      return static_cast<float>(*i);
    }
  }
  if (std::holds_alternative<Foreign>(slot)) return std::nullopt;
  // insert reports true only for a new key, which limits the warning to the first mismatched read.
  if (state.toldKind.insert(std::string(key)).second) {
    Debug::LogWarning("Stored settings " + state.file.string() + ": key " + Quote(key) + " holds " +
                      KindName(slot) + " (" + ValueText(slot) + "), not " + wanted +
                      "; reading the default instead");
  }
  return std::nullopt;
}

// Storing an equal value of the same kind returns before `dirty` is set, so a setter called every
// frame causes no writes. Another kind counts as a change even when the numbers agree, as with int
// 1 over 1.0f. The key is checked before Loaded, so a refused key does not trigger a load.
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
    state.toldKind.erase(it->first);
  }
  state.dirty = true;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    // An invalid key is shown as "?" because QuoteJson copies bytes of 0x80 and above unchanged.
    Debug::LogWarning("Stored settings: refused to store " + FormatFloat(value) + " under " +
                      Quote(IsValidUtf8(key) ? key : "?") + "; only finite floats can be stored");
    return;
  }
  Store(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (!UsableText("text", value)) return;
  // The owning copy makes Store work with std::string, the text type held by Slot, and not with a
  // view of the caller's memory.
  Store(key, std::string(value));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Lookup<int>(key, "an int").value_or(defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Lookup<float>(key, "a float").value_or(defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> value = Lookup<std::string>(key, "a text");
  return value ? std::move(*value) : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  const Values& values = Loaded().values;
  const auto it = values.find(key);
  // A Foreign value occupies its key but reads as missing, in agreement with the getters.
  return it != values.end() && !std::holds_alternative<Foreign>(it->second);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsState& state = Loaded();
  const auto it = state.values.find(key);
  if (it == state.values.end()) return;
  // This removes Foreign values too, so they are no longer written back.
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
  // A store that was never loaded has no changes to lose, so this succeeds without touching the
  // disk.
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
  if (!WriteFileAtomically(state.file, prefs::Serialize(state.values), &error)) {
    // Reported once per kind of failure; the store stays dirty and is tried again.
    if (error != state.lastSaveError) {
      state.lastSaveError = error;
      Debug::LogError("Stored settings: cannot save (" + error + "); will try again");
    }
    return false;
  }
  state.dirty = false;
  // Forgotten after a success, so the same failure is reported again if it returns later.
  state.lastSaveError.clear();
  return true;
}

void PlayerPrefs::OnEndOfFrame() {
  PrefsState& state = State();
  if (!state.loaded || !state.dirty) return;
  const Clock::time_point now = Clock::now();
  if (state.lastFrameSave && now - *state.lastFrameSave < state.saveInterval) return;
  // Recorded before the attempt, so a failing write is retried once per interval and not every
  // frame. With 500 ms, a change 100 ms after an attempt waits for the first frame at or past 500
  // ms.
  state.lastFrameSave = now;
  Save();
}

void PlayerPrefs::OnQuit() { Save(); }

void PlayerPrefs::SetSaveInterval(std::chrono::milliseconds interval) {
  // Applies from the next OnEndOfFrame; zero lets every frame with changes write.
  State().saveInterval = interval;
}

std::filesystem::path PlayerPrefs::FilePath() { return Loaded().file; }

void PlayerPrefs::Reset() { State() = PrefsState{}; }

}  // namespace engine
