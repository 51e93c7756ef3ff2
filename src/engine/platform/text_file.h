#pragma once
// Whole-file text reads and writes. Writes go to a temporary file in the same folder, are flushed
// to disk and renamed over the target, so a crash leaves either the old or the new file whole.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace loftwing::engine {

Result<std::string> ReadTextFile(const std::filesystem::path& path);
Status WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);
// Copies a file that could not be used to "<name>.bad" beside it, replacing an older copy.
Status KeepAside(const std::filesystem::path& path);

}  // namespace loftwing::engine
