/*
 * Turns a resource path into a file under the root folder and reads its text. Resolve vets the
 * path, tries it as an exact file name, then searches that folder for a name that matches once its
 * extension is dropped. LoadText builds on it and reports a miss as a failure.
 */
#include "engine/data/resources.h"

#include <algorithm>
#include <vector>

#include "engine/data/text_file.h"

namespace loftwing::engine {
namespace {

bool staysInside(const std::filesystem::path& relative) {
  // Joining an absolute path to the root with "/" would discard the root.
  if (relative.empty() || relative.is_absolute())
    return false;
  // Whole parts are compared: "a/../b" is refused, while "a..b" is an ordinary name.
  return std::none_of(relative.begin(), relative.end(),
                      [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
  const std::filesystem::path relative(path);
  if (!staysInside(relative))
    return std::nullopt;
  const std::filesystem::path exact = root_ / relative;
  std::error_code error;
  if (std::filesystem::is_regular_file(exact, error))
    return exact;

  const std::filesystem::path folder = exact.parent_path();
  const std::string stem = relative.filename().string();
  std::vector<std::filesystem::path> matches;
  // Only the last extension is dropped, so "A.v2" finds A.v2.json but "A" does not. A missing
  // folder yields no entries and ends as no match.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().stem() == stem) {
      matches.push_back(entry.path());
    }
  }
  if (matches.empty())
    return std::nullopt;
  // Sorted so that the same files always give the same answer.
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

Result<std::string> Resources::LoadText(std::string_view path) const {
  std::optional<std::filesystem::path> file = Resolve(path);
  if (!file)
    return Result<std::string>::Fail("no resource \"" + std::string(path) + "\"");
  return ReadTextFile(*file);
}

}  // namespace loftwing::engine
