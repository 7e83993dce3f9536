#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::string Describe(const char* what, const std::filesystem::path& path, int err) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

constexpr std::string_view kTempMark = ".tmp-";

// Creates a temporary file no other write uses: the process id and a counter tell writes apart,
// and O_EXCL refuses a name that exists (left by a crashed process that had the same id).
bool OpenTemp(const std::filesystem::path& path, std::filesystem::path& temp, int& fd,
              std::string* error) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = path;
    temp += std::string(kTempMark) + std::to_string(::getpid()) + "-" +
            std::to_string(counter.fetch_add(1));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return true;
    if (errno != EEXIST) break;
  }
  SetError(error, Describe("cannot create a temporary file for", path, errno));
  return false;
}

}  // namespace

bool IsAtomicTempFor(const std::filesystem::path& target, std::string_view name) {
  const std::string prefix = target.filename().string() + std::string(kTempMark);
  if (name.substr(0, prefix.size()) != prefix) return false;
  name.remove_prefix(prefix.size());
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size()) return false;
  return name.find_first_not_of("0123456789-") == std::string_view::npos &&
         name.find('-', dash + 1) == std::string_view::npos;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
  std::filesystem::path temp;
  int fd = -1;
  if (!OpenTemp(path, temp, fd, error)) return false;
  const auto fail = [&](const char* what, int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    SetError(error, Describe(what, path, err));
    return false;
  };
  // The messages name the target, not the temporary file: its name differs on every write,
  // and a caller that reports each kind of failure once compares the messages.
  if (!WriteAll(fd, bytes)) return fail("cannot write the temporary file for", errno);
  if (::fsync(fd) != 0) return fail("cannot flush the temporary file for", errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    SetError(error, Describe("cannot close the temporary file for", path, err));
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    SetError(error, Describe("cannot rename the temporary file over", path, err));
    return false;
  }
  // Make the rename itself durable. The new content is in place already, so a folder that
  // cannot be synced (some file systems refuse) is not a failure.
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::path legacy = target;
  legacy += ".tmp";
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(legacy, ec))) {
    std::filesystem::remove(legacy, ec);
  }
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsAtomicTempFor(target, name)) continue;
    const std::string_view digits =
        std::string_view(name).substr(target.filename().string().size() + kTempMark.size());
    long pid = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // A process that still runs may be in the middle of that write.
    if (pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)) continue;
    std::error_code ignored;
    std::filesystem::remove(it->path(), ignored);
  }
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error,
                   size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, Describe("cannot open", path, errno));
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    SetError(error, path.string() + " is not a regular file");
    return false;
  }
  const auto tooLarge = [&] {
    ::close(fd);
    SetError(error, path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
    return false;
  };
  if (size_t(info.st_size) > maxBytes) return tooLarge();
  bytes.clear();
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      SetError(error, Describe("cannot read", path, err));
      return false;
    }
    if (bytes.size() + size_t(n) > maxBytes) return tooLarge();  // it grew while being read
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace engine
