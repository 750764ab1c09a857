#include "platform/core/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace core {
namespace {

// The temporary names, as mkstemp makes them from this pattern: the prefix and six letters or
// digits. Only names of exactly this shape are ever taken for our own leftovers.
constexpr char TEMP_PATTERN[] = ".pivra-XXXXXX";
constexpr std::size_t TEMP_PREFIX = 7;
constexpr std::size_t TEMP_LETTERS = 6;
constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// As many links in a row as the kernel itself follows.
constexpr int MOST_LINKS = 40;

std::string Reason(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsTempName(std::string_view name) {
  if (name.size() != TEMP_PREFIX + TEMP_LETTERS) return false;
  if (name.substr(0, TEMP_PREFIX) != std::string_view(TEMP_PATTERN, TEMP_PREFIX)) return false;
  return name.substr(TEMP_PREFIX).find_first_not_of(LETTERS) == std::string_view::npos;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a chain of symbolic links ends at, so that saving through a link replaces what it
// points to and keeps the link. A link to nothing yet ends at the name to create.
bool FollowLinks(const std::string& path, std::string& target, std::string& error) {
  target = path;
  for (int links = 0; links < MOST_LINKS; ++links) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::string to(PATH_MAX, '\0');
    ssize_t n = ::readlink(target.c_str(), to.data(), to.size());
    if (n < 0 || static_cast<std::size_t>(n) >= to.size()) {
      if (n >= 0) errno = ENAMETOOLONG;
      error = Reason("cannot follow the link");
      return false;
    }
    to.resize(static_cast<std::size_t>(n));
    target = !to.empty() && to[0] == '/' ? to : FolderOf(target) + "/" + to;
  }
  errno = ELOOP;
  error = Reason("cannot follow the link");
  return false;
}

// Removes a temporary file of ours that no save is writing: a save holds a lock on its
// temporary file until it is renamed, and a killed save's lock went with it.
void RemoveIfAbandoned(int folder, const char* name) {
  struct stat named;
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
      named.st_uid != ::geteuid()) {
    return;
  }
  int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened;
  // The name must still be the file that was locked: a finished save renames its file away.
  if (::fstat(fd, &opened) == 0 && SameFile(opened, named) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named)) {
    ::unlinkat(folder, name, 0);
  }
  ::close(fd);
}

void RemoveLeftovers(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTempName(entry->d_name)) RemoveIfAbandoned(::dirfd(dir), entry->d_name);
  }
  ::closedir(dir);
}

// A file being written and the name it has in the folder; no name while it is unnamed.
struct Temp {
  int fd = -1;
  std::string name;
};

// An unnamed file in the folder (O_TMPFILE): a kill while writing it leaves nothing behind.
// -1 where the kernel or the filesystem has none; the named fallback then reports any error.
int OpenUnnamed(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd >= 0) ::flock(fd, LOCK_EX);
  return fd;
}

bool OpenNamed(const std::string& folder, Temp& temp, std::string& error) {
  for (int tries = 0; temp.fd < 0; ++tries) {
    if (tries == 100) {
      errno = EEXIST;
      error = Reason("cannot create a file in its folder");
      return false;
    }
    std::string name = folder + "/" + TEMP_PATTERN;
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
      error = Reason("cannot create a file in its folder");
      return false;
    }
    // Another save's cleanup may have taken the name before the lock: then try another.
    struct stat opened, named;
    ::flock(fd, LOCK_EX);
    if (::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
        SameFile(opened, named)) {
      temp = {fd, name};
    } else {
      ::close(fd);
    }
  }
  // A saved file gets the usual permissions, not mkstemp's private ones.
  mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(temp.fd, 0666 & ~mask) != 0) {
    error = Reason("cannot set permissions");
    return false;
  }
  return true;
}

// Gives a finished unnamed file a temporary name of the usual shape, so it can be renamed over
// the target (a link cannot replace a file). False when it cannot be named at all.
bool NameUnnamed(const std::string& folder, Temp& temp) {
  const std::string from = "/proc/self/fd/" + std::to_string(temp.fd);
  for (int tries = 0; tries < 100; ++tries) {
    unsigned char random[TEMP_LETTERS];
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != sizeof random) return false;
    std::string name = folder + "/" + std::string(TEMP_PATTERN, TEMP_PREFIX);
    for (unsigned char r : random) name += LETTERS[r % (sizeof LETTERS - 1)];
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temp.name = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool WriteAll(int fd, std::string_view bytes, std::string& error) {
  for (std::string_view rest = bytes; !rest.empty();) {
    ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = Reason("cannot write");
      return false;
    }
    rest.remove_prefix(static_cast<size_t>(n));
  }
  if (::fsync(fd) != 0) {
    error = Reason("cannot write");
    return false;
  }
  return true;
}

// Writes the bytes to a temporary file in the folder and leaves it named and locked.
bool WriteTemp(const std::string& folder, std::string_view bytes, TempFile how, Temp& temp,
               std::string& error) {
  if (how == TempFile::UNNAMED_FIRST) temp.fd = OpenUnnamed(folder);
  if (temp.fd >= 0) {
    if (!WriteAll(temp.fd, bytes, error)) {
      ::close(temp.fd);
      return false;
    }
    if (NameUnnamed(folder, temp)) return true;
    ::close(temp.fd);
    temp.fd = -1;
  }
  if (OpenNamed(folder, temp, error) && WriteAll(temp.fd, bytes, error)) return true;
  if (temp.fd >= 0) {
    ::unlink(temp.name.c_str());
    ::close(temp.fd);
  }
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         TempFile how) {
  std::string target;
  if (!FollowLinks(path, target, error)) return false;
  struct stat old;
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) {
    error = "cannot replace the file: it is not a regular file";
    return false;
  }
  const std::string folder = FolderOf(target);
  RemoveLeftovers(folder);
  Temp temp;
  if (!WriteTemp(folder, bytes, how, temp, error)) return false;
  bool ok = !replacing || ::fchmod(temp.fd, old.st_mode & 0777) == 0;
  if (!ok) error = Reason("cannot set permissions");
  if (ok && std::rename(temp.name.c_str(), target.c_str()) != 0) {
    ok = false;
    error = Reason("cannot replace the file");
  }
  if (!ok) ::unlink(temp.name.c_str());
  // Closing only now keeps the lock until the name is gone; the bytes were synced already.
  ::close(temp.fd);
  return ok;
}

ReadResult ReadRegularFile(const std::string& path, std::size_t most, std::string& bytes) {
  bytes.clear();
  // A device or a pipe is not even opened: opening one can wait or have effects of its own. The
  // opened file must still be the regular file that was looked at.
  struct stat named;
  if (::stat(path.c_str(), &named) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? ReadResult::MISSING : ReadResult::FAILED;
  }
  if (!S_ISREG(named.st_mode)) return ReadResult::NOT_REGULAR;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::MISSING : ReadResult::FAILED;
  struct stat opened;
  ReadResult result = ReadResult::READ;
  if (::fstat(fd, &opened) != 0) {
    result = ReadResult::FAILED;
  } else if (!S_ISREG(opened.st_mode) || !SameFile(opened, named)) {
    result = ReadResult::NOT_REGULAR;
  }
  // One byte past the limit tells a file that is too long from one that fits exactly.
  char chunk[4096];
  while (result == ReadResult::READ) {
    const std::size_t want = std::min(sizeof chunk, most - std::min(most, bytes.size()) + 1);
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = ReadResult::FAILED;
    } else if (n == 0) {
      break;
    } else {
      bytes.append(chunk, static_cast<std::size_t>(n));
      if (bytes.size() > most) result = ReadResult::TOO_LONG;
    }
  }
  const int readError = errno;
  ::close(fd);
  if (result != ReadResult::READ) bytes.clear();
  errno = readError;
  return result;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  return ReadRegularFile(path, bytes.max_size() - 1, bytes) == ReadResult::READ;
}

}  // namespace core
