/*
 * Reads whole files into strings and replaces files through a temporary sibling, using POSIX calls
 * for the write because standard streams offer no fsync. Failures come back as a Result or Status
 * whose text names the path.
 */
#include "engine/platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace loftwing::engine {
namespace {

// Reads errno, so call it straight after the failing call, before anything else can change it.
std::string describe(const std::filesystem::path& path, const char* what) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    // write may take only part of the text; the rest goes round again. An EINTR retry resends the
    // same bytes.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

Result<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return Result<std::string>::Fail("cannot open " + path.string());
  std::ostringstream contents;
  contents << in.rdbuf();
  // Tests the input stream, not contents: an empty file sets contents' failbit as nothing was
  // inserted, yet reads as an empty string.
  if (in.bad())
    return Result<std::string>::Fail("cannot read " + path.string());
  return Result<std::string>::Ok(std::move(contents).str());
}

Status WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text) {
  std::error_code error;
  if (path.has_parent_path())
    std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::path temporary = path;
  // A sibling shares the target's file system, which rename needs.
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return Status::Fail(describe(temporary, "cannot create"));
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  // The message is built before close, which could overwrite errno.
  const std::string writeError = written ? std::string() : describe(temporary, "cannot write");
  ::close(fd);
  if (!written) {
    std::filesystem::remove(temporary, error);
    return Status::Fail(writeError);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string renameError = describe(path, "cannot replace");
    std::filesystem::remove(temporary, error);
    return Status::Fail(renameError);
  }
  return Status::Ok();
}

Status KeepAside(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += ".bad";
  std::error_code error;
  // The original stays in place, as this copies and doesn't move.
  std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, error);
  if (error)
    return Status::Fail("cannot copy " + path.string() + ": " + error.message());
  return Status::Ok();
}

}  // namespace loftwing::engine
