#pragma once
// IO: the project tooling that runs inside the editor only (never in a built game). File helpers
// over the project folder, the project upkeep, the generators that write the short-hand families
// from their hand-written sources, and a block-letter banner renderer for source comments.
//
// Every write goes through one guard: it must land below the project folder. A path that would
// leave it (through "..", an absolute path elsewhere or a link that points out, whether or not
// what it points at exists yet) is refused with a log line and nothing is written. A write
// replaces the file whole (a temporary file renamed over it) and never replaces a folder, a FIFO
// or a device. Only regular files of at most kMaxReadBytes are read, so a FIFO or /dev/zero in
// a source's place is reported instead of blocking or filling memory.
//
// The project folder defaults to the current folder; --project DIR names another. Its asset
// folder is "game/", where the generated families live.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crowdpull {

class IO {
 public:
  static constexpr size_t kMaxReadBytes = size_t(16) << 20;

  // --- The banner font: five rows; glyph k is the six characters from column 6k of each row ---
  static const std::array<std::u32string, 5> charDataArr;
  // The characters the font covers, in glyph order.
  static const std::u32string charDataStr;

  // --- Project paths, each ending in "/" ----------------------------------------------------
  static void SetProjectPath(const std::filesystem::path& dir);
  static std::string GetCurPath();   // the project folder
  static std::string GetAssPath();   // its asset folder
  static std::string GetMainPath();  // the same
  static std::string GetPsPath();    // its settings folder
  static std::string GetExtPath();   // the short-hand families
  static std::string GetDataPath();  // cached copies and template files

  // --- File helpers -------------------------------------------------------------------------
  static bool IsDirExists(const std::string& path);
  static std::vector<std::string> GetDirs(const std::string& path);
  static bool CrtDir(const std::string& path);
  // Creates the folder when it is missing.
  static bool CheckCrtDir(const std::string& path);
  static bool IsFileExists(const std::string& path);
  static std::vector<std::string> GetFiles(const std::string& path);
  // Every file below path (recursively) whose extension (".h") is one of exts, sorted.
  static std::vector<std::string> GetFiles(const std::string& path,
                                           const std::vector<std::string>& exts);
  // Writes the whole text file (its folder is created); false when refused or failed.
  static bool CrtFile(const std::string& path, std::string_view data);
  // The whole text, or nothing when the file does not exist (or, with a log line, cannot be
  // read: no regular file, or larger than kMaxReadBytes).
  static std::optional<std::string> ReadFile(const std::string& path);
  // Rewrites the file with every match of the regular expression replaced.
  static bool FileReplaceStrings(const std::string& path, const std::string& regex,
                                 const std::string& replace);
  // In the file at the project folder + path, the rest of every line that starts with `name:`
  // becomes `line`.
  static bool SetMetaLine(const std::string& path, const std::string& name,
                          const std::string& line);
  // The path is one that writes may go to: it resolves to a place below the project folder.
  static bool IsInProject(const std::string& path);

  // --- Project upkeep (the game controller's creation, inside the editor) -------------------
  static void Upkeep();

  // --- Generators: each compares its sources with the cached copy in the data folder and
  // writes its output only when they differ (true when it wrote) ---------------------------
  static bool ExtensionSceneObjectRb();
  static bool ExtensionSceneObjectTf();
  static bool ExtensionSceneObject();
  static bool ExtensionEnum();
  static bool EditorMenuItem(const std::vector<std::string>& uiTemplates);
  static bool Vector();

  // `str` as block letters for a source comment: every line of the text gives four rows (five
  // when it holds Ё or Й), each starting "\n\t// "; a tab pads to the next multiple of tabSize
  // glyphs (nothing for tabSize <= 0); characters the font lacks are skipped.
  static std::string GetComment(std::string_view str, int tabSize = 4);

 private:
  // Whether a generator's sources differ from its cache `name`.cache in the data folder (and
  // then logs the generator's name).
  static bool SourcesChanged(const std::string& name, const std::string& sources);
  // Records the sources a generator's outputs were written from: only once every output is
  // written, so an output that could not be written is tried again on the next run.
  static bool WriteCache(const std::string& name, const std::string& sources);
  // A generator's source; nothing (and a log line) when it is missing, and the generator then
  // writes nothing, since an empty family would replace the real one.
  static std::optional<std::string> ReadSource(const std::string& path);
  static std::filesystem::path projectPath;
};

}  // namespace crowdpull
