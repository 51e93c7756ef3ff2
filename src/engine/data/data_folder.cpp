/*
 * Takes the first usable place among the override, two environment variables and the working
 * directory; a variable set to an empty string counts as unset, and no folder is created here.
 */
#include "engine/data/data_folder.h"

#include <cstdlib>

namespace loftwing::engine {

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override) {
  if (override)
    return *override;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "loftwing";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "loftwing";
  }
  return std::filesystem::current_path() / "loftwing-data";
}

}  // namespace loftwing::engine
