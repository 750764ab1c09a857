#include "platform/core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace core {
namespace {

std::string Reason(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  std::string temp = FolderOf(path) + "/.pivra-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = Reason("cannot create a file in its folder");
    return false;
  }
  bool ok = true;
  for (std::string_view rest = bytes; ok && !rest.empty();) {
    ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = Reason("cannot write");
      ok = false;
    } else {
      rest.remove_prefix(static_cast<size_t>(n));
    }
  }
  // A saved file gets the usual permissions, not mkstemp's private ones.
  mode_t mask = ::umask(0);
  ::umask(mask);
  if (ok && ::fchmod(fd, 0666 & ~mask) != 0) {
    error = Reason("cannot set permissions");
    ok = false;
  }
  if (ok && ::fsync(fd) != 0) {
    error = Reason("cannot write");
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = Reason("cannot write");
    ok = false;
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    error = Reason("cannot replace the file");
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace core
