/*
 * Writes output files in place, refusing anything but a regular file. OpenRegular is the common
 * entry: WriteOutputFile uses it for a whole file at once, LineFile for a file that stays open and
 * grows by lines. Both empty the file only after it has passed the checks, so a refused target
 * keeps its content. OutputRefusal answers beforehand, from the path alone, and creates nothing.
 */
#include "engine/storage/output_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::string Kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

bool WriteAll(int fd, std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Opens `path` for writing without blocking and without emptying it yet: a FIFO with no reader
// fails to open (ENXIO), one with a reader and every other kind of file is refused after the
// open. -1 with the reason in `error`.
int OpenRegular(const std::filesystem::path& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    // Kept because the stat below may overwrite errno. That stat lets a folder or a FIFO without a
    // reader be named as such instead of by the bare system error.
    const int err = errno;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
      error = "it is " + Kind(info.st_mode) + ", not a regular file";
    else
      error = std::strerror(err);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "it is " + Kind(info.st_mode) + ", not a regular file";
    ::close(fd);
    return -1;
  }
  // Regular files never block; later writes need no special care.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

std::string OutputRefusal(const std::filesystem::path& path, bool folderIsMade) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0)
    return S_ISREG(info.st_mode) ? std::string()
                                 : "it is " + Kind(info.st_mode) + ", not a regular file";
  // Only a missing file goes on to the folder check; other failures, such as a denied search
  // permission, are the answer themselves.
  if (errno != ENOENT) return std::strerror(errno);
  if (folderIsMade) return {};
  std::filesystem::path folder = path.parent_path();
  // A bare name such as "out.txt" has no parent path and belongs to the current folder.
  if (folder.empty()) folder = ".";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec))
    return "its folder " + folder.string() + " does not exist";
  return {};
}

bool WriteOutputFile(const std::filesystem::path& path, std::string_view bytes,
                     std::string& error) {
  const int fd = OpenRegular(path, error);
  if (fd < 0) return false;
  bool ok = ::ftruncate(fd, 0) == 0;
  if (!ok) error = std::strerror(errno);
  ok = ok && WriteAll(fd, bytes, error);
  // Closing can report a write error that was delayed until then. An earlier error is kept, being
  // the first cause.
  if (::close(fd) != 0 && ok) {
    error = std::strerror(errno);
    ok = false;
  }
  return ok;
}

LineFile::~LineFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The lock lives as long as the descriptor, so it is held until Close or the destructor. `fd_` is
// set only once everything has succeeded.
bool LineFile::Open(const std::filesystem::path& path, bool exclusive, std::string& error) {
  const int fd = OpenRegular(path, error);
  if (fd < 0) return false;
  // The lock is taken before the file is emptied: a second writer leaves the first one's alone.
  if (exclusive && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno == EWOULDBLOCK ? "another process is writing it" : std::strerror(errno);
    ::close(fd);
    return false;
  }
  if (::ftruncate(fd, 0) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  bytes_ = 0;
  failure_.clear();
  return true;
}

// The first failure is remembered and later lines are refused, so nothing is added after a line
// that was cut short. The newline counts in `bytes_`: "abc" adds 4.
bool LineFile::WriteLine(std::string_view line) {
  if (fd_ < 0 || !failure_.empty()) return false;
  std::string whole;
  whole.reserve(line.size() + 1);
  whole.append(line).push_back('\n');
  if (!WriteAll(fd_, whole, failure_)) {
    if (failure_.empty()) failure_ = "write failed";
    return false;
  }
  bytes_ += whole.size();
  return true;
}

// Reports the remembered write failure ahead of a closing error. `fd_` is cleared in every case,
// so the destructor does not close the descriptor twice, and with nothing open the result is true.
bool LineFile::Close(std::string& error) {
  if (fd_ < 0) return true;
  const bool closed = ::close(fd_) == 0;
  const int err = errno;
  fd_ = -1;
  if (!failure_.empty()) {
    error = failure_;
    return false;
  }
  if (!closed) {
    error = std::strerror(err);
    return false;
  }
  return true;
}

}  // namespace engine
