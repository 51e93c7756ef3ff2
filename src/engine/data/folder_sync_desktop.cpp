#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/data/folder_sync.h"

namespace loftwing::engine {

// Filesystems that cannot flush a folder (some report EINVAL) make every change durable by
// themselves.
Status SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return Status::Fail("cannot open folder " + folder.string() + ": " + std::strerror(errno));
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  const std::string error =
      synced ? std::string()
             : "cannot flush folder " + folder.string() + ": " + std::strerror(errno);
  ::close(fd);
  return synced ? Status::Ok() : Status::Fail(error);
}

}  // namespace loftwing::engine
