// glider_import: turns the authored glider part data into the packaged glider table the game loads.
//   glider_import [--input GliderPartData.json] [--output assets/GliderParts/GliderTable.json]

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "glider_import.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks the glider part data and writes the packaged glider table."};
  std::string input = LOFTWING_GLIDER_PART_DATA;
  std::string output = LOFTWING_GLIDER_TABLE;
  app.add_option("--input", input, "the glider part data file")->capture_default_str();
  app.add_option("--output", output, "the packaged glider table")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  const auto imported = loftwing::tools::ImportGliderParts(input, output);
  if (!imported) {
    loftwing::engine::Log::Error(imported.error());
    return 1;
  }
  std::printf("Wrote %d levels (%d upgrade steps) to %s\n", imported.value().levels,
              imported.value().upgrades, output.c_str());
  return 0;
}
