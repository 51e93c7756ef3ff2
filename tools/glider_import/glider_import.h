#pragma once
// The glider import: reads the glider part data file, checks it whole and only then replaces the
// packaged glider table, so a broken file never leaves the game without one.

#include <filesystem>

#include "engine/core/result.h"

namespace loftwing::tools {

struct GliderImportSummary {
  int levels = 0;
  int upgrades = 0;
};

// On failure the reason is the message to report and the previous table is left untouched.
engine::Result<GliderImportSummary> ImportGliderParts(const std::filesystem::path& input,
                                                      const std::filesystem::path& output);

}  // namespace loftwing::tools
