#pragma once
// Files a run writes for its user (a recording, a sound log, a scene dump, a screenshot): only
// regular files are written. A FIFO, a folder or a device in their place is refused before a
// byte is written, so a run never blocks on a FIFO nobody reads nor pours its output into
// /dev/full; every write is checked, so a full disk is reported, never taken for success.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Why `path` cannot take an output (empty when it can): something that is not a regular file
// is there (links followed), or, unless the writer makes it, its folder is missing. For the
// options checked before a run.
std::string OutputRefusal(const std::filesystem::path& path, bool folderIsMade = false);

// Writes the whole file at once: creates it or replaces the content of the regular file there.
// False, with the reason in `error`, when it is refused (see above) or a write fails.
bool WriteOutputFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// A text file written line by line. Each line goes to the file in one write of its own, so a
// process killed at any moment leaves whole lines behind (and at most the one being written cut
// short); nothing waits in a buffer of the process.
class LineFile {
 public:
  LineFile() = default;
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Creates `path` or empties the regular file there. With `exclusive` the file is locked for
  // as long as it is open (the lock goes with the process, a killed one included): a second
  // writer with `exclusive` is refused instead of mixing its lines into the first one's. False,
  // with the reason in `error`.
  bool Open(const std::filesystem::path& path, bool exclusive, std::string& error);
  bool open() const { return fd_ >= 0; }

  // Appends `line` and a line break; false once any write has failed (the later ones are not
  // tried, so the file never holds a gap).
  bool WriteLine(std::string_view line);
  size_t bytesWritten() const { return bytes_; }
  // The reason of the first failed write; empty while none failed.
  const std::string& failure() const { return failure_; }

  // Closes the file; false, with the reason in `error`, when any write or the close failed.
  bool Close(std::string& error);

 private:
  int fd_ = -1;
  size_t bytes_ = 0;
  std::string failure_;
};

}  // namespace engine
