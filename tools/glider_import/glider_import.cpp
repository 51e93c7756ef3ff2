/*
 * Runs the import as a chain of gates: file present, text read, data parsed, table validated,
 * table written. A failed gate returns at once with its own message, so the output file is not
 * written until the whole table has passed.
 */
#include "glider_import.h"

#include <system_error>

#include "engine/data/text_file.h"
#include "game/data/glider_table_json.h"

namespace loftwing::tools {

engine::Result<GliderImportSummary> ImportGliderParts(const std::filesystem::path& input,
                                                      const std::filesystem::path& output) {
  using Outcome = engine::Result<GliderImportSummary>;
  // With an error code the filesystem calls report failure without throwing; a path that cannot be
  // examined counts as not found.
  std::error_code error;
  if (!std::filesystem::is_regular_file(input, error))
    return Outcome::Fail("JSON file not found at: " + input.generic_string());
  engine::Result<std::string> text = engine::ReadTextFile(input);
  if (!text)
    return Outcome::Fail("Could not read " + input.generic_string() + ": " + text.error());

  engine::Result<std::vector<game::LevelGliderData>> levels =
      game::ParseGliderPartData(text.value(), input.filename().generic_string());
  if (!levels)
    return Outcome::Fail(levels.error());
  if (engine::Status valid = game::ValidateGliderTable(levels.value()); !valid)
    return Outcome::Fail("Invalid glider part data:\n" + valid.error());

  // The code set here is not consulted, as the write's status below decides whether the import
  // succeeded.
  std::filesystem::create_directories(output.parent_path(), error);
  const engine::Status written =
      engine::WriteTextFileAtomic(output, game::WriteGliderTable(levels.value()));
  if (!written)
    return Outcome::Fail("Could not write " + output.generic_string() + ": " + written.error());

  GliderImportSummary summary;
  summary.levels = static_cast<int>(levels.value().size());
  // Upgrades are summed over the parts of each level: two levels of three parts with four upgrades
  // each give 24.
  for (const game::LevelGliderData& level : levels.value()) {
    for (const game::GliderPartProgression& stage : level.parts)
      summary.upgrades += static_cast<int>(stage.upgrades.size());
  }
  return Outcome::Ok(summary);
}

}  // namespace loftwing::tools
