#pragma once
// Stored settings: a persistent key-value store where a key holds one int, float or text.
//
// The store lives in <DataDir()>/prefs.json, one JSON object: ints as JSON integers, floats as
// JSON numbers that always carry a fraction or an exponent (1.0f is written 1.0), texts as JSON
// strings. It is read on first use. Every change marks the store dirty; the frame loop calls
// OnEndOfFrame(), which writes a dirty store at the end of the frame in which it changed, but not
// more often than once per save interval (0.5 s of real time by default), so a slider dragged
// across many frames costs two writes a second and a change reaches the disk within half a
// second. OnQuit() and Save() write at once. Every write replaces the file atomically.
//
// A file that cannot be read, is not a regular file, is not a JSON object or nests arrays and
// objects more than 64 deep is moved aside to prefs.json.corrupt (an older one is replaced), the
// store starts empty and the log says so. A key whose value the store cannot hold (an array,
// object, bool, null, or a number out of range such as 1e999) is reported, reads as missing and
// is written back as it was in the file until the game sets or deletes that key. Nothing about
// reading a file recurses, however deep it nests.
//
// Main thread only.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  // Storing another kind under a key replaces the old kind. Keys and texts must be valid UTF-8;
  // others are refused with a warning, as are floats that are not finite (JSON cannot hold them).
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // The stored value, or `defaultValue` when the key is missing or holds another kind. A number
  // of the other kind that converts exactly counts as stored (7.0 reads as the int 7, the int 12
  // as the float 12); any other kind is reported once by key (until the key is stored again).
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  // Whether the key holds an int, float or text.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the store now if it changed. True when the file holds the current values.
  static bool Save();
  static bool Flush() { return Save(); }

  // Called by the frame loop at the end of every frame and once at quit.
  static void OnEndOfFrame();
  static void OnQuit();

  // Shortest time between two writes made by OnEndOfFrame (Save and OnQuit always write).
  static void SetSaveInterval(std::chrono::milliseconds interval);

  // The file the store reads and writes: <DataDir()>/prefs.json, fixed at first use.
  static std::filesystem::path FilePath();

  // Forgets everything in memory, unsaved changes included, without writing; the next access
  // reads the file again (from the data folder current then). Also restores the save interval.
  static void Reset();
};

}  // namespace engine
