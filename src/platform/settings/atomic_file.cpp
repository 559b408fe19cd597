/*
 * Builds the new contents under a temporary name in the target's own folder, so the rename stays
 * within one directory. A failed write or rename removes the temporary file and returns the reason
 * as text.
 */
#include "platform/settings/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {

// Reads errno, so call it before anything else can change it.
std::string failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// A write may take only part of the data, so the loop goes on from `done`; an interrupted call is
// tried again.
bool write_all(int fd, const std::string& contents) {
  size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string write_file_atomically(const std::string& path, const std::string& contents) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "cannot create the folder " + folder.string() + ": " + ec.message();

  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  // mkstemp fills in the six X's in place, so `temp` then holds the real name.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return failure("cannot create a temporary file beside", path);
  // Synced before the rename, so the new name cannot reach the disk ahead of its data.
  const bool written = write_all(fd, contents) && ::fsync(fd) == 0;
  // close may overwrite errno, which the message below needs.
  const int saved_errno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temp.c_str());
    errno = saved_errno;
    return failure("cannot write", temp);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string problem = failure("cannot replace", path);
    ::unlink(temp.c_str());
    return problem;
  }
  // The rename itself lives in the folder: sync it so it survives a power cut.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return "";
}

}  // namespace engine
