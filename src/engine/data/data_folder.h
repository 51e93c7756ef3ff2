#pragma once
// Where the app keeps its save file and preferences: the --data-dir override, else
// $XDG_DATA_HOME/loftwing, else ~/.local/share/loftwing.

#include <filesystem>
#include <optional>

namespace loftwing::engine {

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace loftwing::engine
