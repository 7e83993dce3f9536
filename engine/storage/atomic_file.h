#pragma once
// Whole-file replacement that a crash or power cut cannot leave half-written.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The temporary file WriteFileAtomically writes before renaming it over `path`: `path` + ".tmp".
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);

// Replaces the file at `path` by `bytes`: writes them to AtomicTempPath(path), flushes them to the
// disk (fsync), renames the temporary file over `path` and syncs the folder. Readers see either
// the old file or the whole new one. On failure returns false, leaves any old file at `path`
// untouched, removes the temporary file and, when `error` is given, says what failed and where.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Reads a whole file. Returns false (and says why in `error`) when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                   std::string* error = nullptr);

}  // namespace engine
