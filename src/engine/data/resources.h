#pragma once
// Packaged content under the assets folder, found by path without extension: "LevelData/LevelList"
// finds LevelData/LevelList.json (or any other extension).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace loftwing::engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  // The file a resource path names, or empty. Paths that leave the assets folder are refused.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  Result<std::string> LoadText(std::string_view path) const;

 private:
  std::filesystem::path root_;
};

}  // namespace loftwing::engine
