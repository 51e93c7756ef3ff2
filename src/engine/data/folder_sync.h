#pragma once
// Makes the changes in a folder outlive the app. On the desktop the folder is flushed to disk. In
// the browser files live in memory: the data folder is copied to IndexedDB after each change, and
// the end of each copy is logged as "data synced", so a crash loses what was written since the
// last finished copy.

#include <filesystem>

#include "engine/core/result.h"

namespace loftwing::engine {

Status SyncFolder(const std::filesystem::path& folder);

}  // namespace loftwing::engine
