#pragma once
// Whole-file replacement that a crash or power cut cannot leave half-written, and whole-file
// reading that only ever opens regular files.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whether `name` is one of the temporary files WriteFileAtomically makes for `target`:
// "<target name>.tmp-<process id>-<number>".
bool IsAtomicTempFor(const std::filesystem::path& target, std::string_view name);

// Replaces the file at `path` by `bytes`: writes them to a temporary file of its own in the same
// folder (a name no other write, in this process or another, uses), flushes them to the disk
// (fsync), renames the temporary file over `path` and syncs the folder. Readers see either the
// old file or the whole new one, however many processes write. On failure returns false, leaves
// any old file at `path` untouched, removes the temporary file and, when `error` is given, says
// what failed and where.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Removes the temporary files of writes to `target` cut short by a crash: those of processes
// that no longer run, and the fixed-name "<target>.tmp" that older builds wrote.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Reads a whole regular file of at most `maxBytes`. Returns false (and says why in `error`) when
// it cannot be opened or read, is not a regular file (a folder, a FIFO, a device: never opened
// for reading, so nothing blocks) or is larger.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                   std::string* error = nullptr, size_t maxBytes = size_t(-1));

}  // namespace engine
