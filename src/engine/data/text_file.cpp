/*
 * Reads whole files, replaces them by way of a temporary file, and sets unusable ones aside under
 * a time-stamped name. The size-limited read checks the file type both by path and again on the
 * open descriptor before it takes any bytes. Replacing and setting aside both end in a rename
 * followed by a folder sync, and setting aside then prunes older copies by parsing the names it
 * gave them. Failures come back as results with a message, built from errno where a system call
 * failed.
 */
#include "engine/data/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/data/folder_sync.h"

namespace loftwing::engine {
namespace {

// Stays within the three digits that keptCopyOrder accepts; a copy numbered 1000 or more would not
// be recognised and so never pruned.
constexpr int kMaxCopiesPerSecond = 100;

// Reads errno, so it must run right after the failed call, before a close or remove can overwrite
// it.
std::string describe(const std::filesystem::path& path, const char* what) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// A write may take only part of the text: if 6 of 10 bytes go out, the loop continues with the
// remaining 4. A call interrupted by a signal is repeated, and empty text succeeds without a
// write.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A rename is only durable once the folder holding it is synced.
Status syncFolder(const std::filesystem::path& file) {
  // A bare file name has no parent, so the current folder is synced.
  return SyncFolder(file.has_parent_path() ? file.parent_path() : ".");
}

Result<std::string> tooLarge(const std::filesystem::path& path, std::size_t maxBytes) {
  return Result<std::string>::Fail(path.string() + " is larger than " + std::to_string(maxBytes) +
                                   " bytes");
}

// Checks the open descriptor rather than the path, which may name another file by now. The caller
// keeps ownership of the descriptor and closes it.
Result<std::string> readOpenFile(int fd, const std::filesystem::path& path, std::size_t maxBytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return Result<std::string>::Fail(describe(path, "cannot read"));
  if (!S_ISREG(info.st_mode))
    return Result<std::string>::Fail(path.string() + " is not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    return tooLarge(path, maxBytes);
  std::string text;
  // The size was checked against the limit just above, so this reserves at most maxBytes.
  text.reserve(static_cast<std::size_t>(info.st_size));
  std::array<char, 16384> chunk{};
  while (true) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return Result<std::string>::Fail(describe(path, "cannot read"));
    }
    if (got == 0)
      return Result<std::string>::Ok(std::move(text));
    // The file may still be growing.
    if (static_cast<std::size_t>(got) > maxBytes - text.size())
      return tooLarge(path, maxBytes);
    // The check above keeps the text at or below maxBytes, so its subtraction cannot wrap. With a
    // limit of 20000, a first chunk of 16384 leaves room for 3616 more; a file of exactly the
    // limit is accepted.
    text.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

// The fixed width and the order from year down to second make stamps sort by time when compared as
// text, which pruneKeptCopies relies on.
std::string utcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return stamp;
}

// The (stamp, copy number) of a kept copy's name, or empty for any other file.
std::optional<std::pair<std::string, int>> keptCopyOrder(const std::string& name,
                                                         const std::string& original) {
  const std::string prefix = original + ".";
  const std::string suffix = ".bad";
  // The length test leaves at least one character between prefix and suffix, so the subtraction
  // below cannot wrap.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return std::nullopt;
  }
  // For "save.json.20250314-092653-2.bad" the middle is "20250314-092653-2", which splits into the
  // stamp and "-2" and gives copy number 2.
  const std::string middle =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS
  if (middle.size() < kStampLength)
    return std::nullopt;
  const std::string stamp = middle.substr(0, kStampLength);
  const std::string copy = middle.substr(kStampLength);
  const auto digits = [](const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (stamp[8] != '-' || !digits(stamp.substr(0, 8)) || !digits(stamp.substr(9)))
    return std::nullopt;
  // The first copy of a second carries no number, so it counts as 1 and sorts before "-2".
  if (copy.empty())
    return std::pair(stamp, 1);
  // At most three digits may follow the dash, which keeps stoi in range; a lone "-" fails because
  // digits refuses empty text.
  if (copy.size() > 4 || copy[0] != '-' || !digits(copy.substr(1)))
    return std::nullopt;
  return std::pair(stamp, std::stoi(copy.substr(1)));
}

// Best effort: a folder that cannot be listed yields no copies, and errors while deleting are
// ignored.
void pruneKeptCopies(const std::filesystem::path& original, std::size_t keep) {
  std::error_code error;
  const std::filesystem::path folder =
      original.has_parent_path() ? original.parent_path() : std::filesystem::path(".");
  std::vector<std::pair<std::pair<std::string, int>, std::filesystem::path>> copies;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (auto order = keptCopyOrder(entry.path().filename().string(), original.filename().string()))
      copies.emplace_back(std::move(*order), entry.path());
  }
  if (copies.size() <= keep)
    return;
  // Newest first, by stamp and then by copy number as an integer, so copy 10 ranks above copy 2.
  // With five copies and a keep of 3, indexes 3 and 4 are deleted.
  std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a > b; });
  for (std::size_t i = keep; i < copies.size(); ++i)
    std::filesystem::remove_all(copies[i].second, error);
}

}  // namespace

Result<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return Result<std::string>::Fail("cannot open " + path.string());
  std::ostringstream contents;
  contents << in.rdbuf();
  // Only the input stream is tested: inserting an empty file sets the fail bit on the output
  // stream, yet an empty file is a valid result.
  if (in.bad())
    return Result<std::string>::Fail("cannot read " + path.string());
  return Result<std::string>::Ok(std::move(contents).str());
}

Result<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Checked before opening as well: opening a pipe or a device can block or have side effects.
  struct stat info {};
  // stat follows links, so a link to a regular file is accepted and a link to a pipe or folder is
  // refused.
  if (::stat(path.c_str(), &info) != 0)
    return Result<std::string>::Fail(describe(path, "cannot open"));
  if (!S_ISREG(info.st_mode))
    return Result<std::string>::Fail(path.string() + " is not a regular file");
  // Non-blocking, in case the file was swapped for a pipe in the meantime.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return Result<std::string>::Fail(describe(path, "cannot open"));
  Result<std::string> text = readOpenFile(fd, path, maxBytes);
  ::close(fd);
  return text;
}

Status WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text) {
  std::error_code error;
  // An error here is not checked, because opening the temporary file then fails and reports the
  // cause.
  if (path.has_parent_path())
    std::filesystem::create_directories(path.parent_path(), error);
  // Placed beside the target so the rename stays within one file system. A leftover from an
  // interrupted write is truncated by the open.
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return Status::Fail(describe(temporary, "cannot create"));
  // The data must reach the disk before the rename, or a power loss could leave the final name on
  // an incomplete file.
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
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
  // A failure here is reported although the new file is already in place, since the rename may not
  // survive a power loss.
  return syncFolder(path);
}

Result<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                        std::chrono::system_clock::time_point now,
                                        std::size_t keep) {
  const std::string stem = path.filename().string() + "." + utcStamp(now);
  std::error_code error;
  for (int copy = 1; copy <= kMaxCopiesPerSecond; ++copy) {
    std::string name = stem;
    if (copy > 1)
      name.append("-").append(std::to_string(copy));
    std::filesystem::path aside = path;
    aside.replace_filename(name.append(".bad"));
    // rename would silently replace an existing copy, so a taken name moves on to the next number.
    // Testing the link itself makes a dangling link count as taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, error)))
      continue;
    // A rename, not a copy: it never reads the file, which may be huge or not a file at all.
    if (std::rename(path.c_str(), aside.c_str()) != 0)
      return Result<std::filesystem::path>::Fail(describe(path, "cannot move aside"));
    const Status synced = syncFolder(path);
    // Pruning runs even when the sync failed, because the file has already been moved.
    pruneKeptCopies(path, keep);
    if (!synced)
      return Result<std::filesystem::path>::Fail(synced.error());
    return Result<std::filesystem::path>::Ok(std::move(aside));
  }
  return Result<std::filesystem::path>::Fail("too many copies of " + path.string() +
                                             " kept this second");
}

}  // namespace loftwing::engine
