#pragma once
// Reads back what the local analytics sink wrote: one JSON object per line of analytics.jsonl.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace loftwing::testing {

inline std::vector<nlohmann::ordered_json> ReadAnalyticsLines(const std::filesystem::path& folder) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(folder / "analytics.jsonl");
  std::string line;
  while (std::getline(in, line))
    lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
  return lines;
}

// The lines of one sink ("events" or "progression") with the given name.
inline std::vector<nlohmann::ordered_json> AnalyticsLinesNamed(const std::filesystem::path& folder,
                                                               const std::string& sink,
                                                               const std::string& name) {
  std::vector<nlohmann::ordered_json> found;
  for (const auto& line : ReadAnalyticsLines(folder)) {
    if (line.is_object() && line.value("sink", "") == sink && line.value("name", "") == name)
      found.push_back(line);
  }
  return found;
}

}  // namespace loftwing::testing
