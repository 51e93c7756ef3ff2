#pragma once
// Whole-file text reads and writes. Writes go to a temporary file in the same folder, are flushed
// to disk and renamed over the target, and the folder is flushed too, so a crash or a power loss
// leaves either the old or the new file whole.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace loftwing::engine {

Result<std::string> ReadTextFile(const std::filesystem::path& path);
// For files anyone could have put there (the save file, the preferences): only a regular file of
// at most `maxBytes` is read. A pipe, a device, a folder (or a link to one) or a larger file is
// refused without being read, so it can neither block the caller nor fill its memory.
Result<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes);
Status WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);

// Moves a file that could not be used aside, unread, as "<name>.<UTC stamp>.bad" beside it
// ("save.json.20250314-092653.bad", with "-2", "-3"... when that second is taken), then deletes all
// but the newest `keep` such copies. Gives the copy's path.
Result<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                        std::chrono::system_clock::time_point now,
                                        std::size_t keep = 3);

}  // namespace loftwing::engine
