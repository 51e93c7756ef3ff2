/*
 * Parses a JSON file of the packaged assets once, then looks values up in the parsed tree by a
 * path of keys. Each getter finds its value and checks the type, and numbers must also lie within
 * a range. An absent key gives the fallback silently, while a value that is present but unusable
 * gives it with a warning.
 */
#include "game/services/config_file.h"

#include "engine/core/runtime.h"
#include "engine/data/json_read.h"
#include "engine/data/number_format.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {
constexpr const char* kTag = "ConfigFile";
}

std::optional<ConfigFile> ConfigFile::Load(const engine::Runtime& runtime,
                                           const std::string& name) {
  const std::string path = "config/" + name;
  engine::Result<std::string> text = runtime.resources().LoadText(path);
  if (!text) {
    Logger::LogError(kTag, "Cannot read " + path + ": " + text.error());
    return std::nullopt;
  }
  engine::Result<nlohmann::json> parsed = engine::ParseJson(text.value());
  // Valid JSON such as a list is refused too; there is then no parse error to add to the log.
  if (!parsed || !parsed.value().is_object()) {
    Logger::LogError(
        kTag, path + " is not a JSON object" + (parsed ? std::string() : ": " + parsed.error()));
    return std::nullopt;
  }
  return ConfigFile(path, std::move(parsed).value());
}

// Goes down one level per key: in "localNetwork/loadDelaySeconds" the slash at 12 ends the first
// key and the second starts at 13. The result points into root_, so it must not outlive this
// object.
const nlohmann::json* ConfigFile::Find(const std::string& path) const {
  const nlohmann::json* node = &root_;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string key =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // The const operator[] below must not be given an absent key, so the test comes first.
    if (!node->is_object() || !node->contains(key))
      return nullptr;
    node = &(*node)[key];
    if (slash == std::string::npos)
      return node;
    start = slash + 1;
  }
  return nullptr;
}

void ConfigFile::Warn(const std::string& path, const std::string& problem) const {
  Logger::LogWarning(kTag, name_ + ": \"" + path + "\" " + problem + "; using its default");
}

std::string ConfigFile::String(const std::string& path, const std::string& fallback) const {
  const nlohmann::json* node = Find(path);
  if (node == nullptr)
    return fallback;
  if (!node->is_string()) {
    Warn(path, "is not a text");
    return fallback;
  }
  return node->get<std::string>();
}

double ConfigFile::Number(const std::string& path, double fallback, double min, double max) const {
  const nlohmann::json* node = Find(path);
  if (node == nullptr)
    return fallback;
  if (!node->is_number()) {
    Warn(path, "is not a number");
    return fallback;
  }
  const double value = node->get<double>();
  // Both bounds are allowed, and the negated test refuses a NaN as well.
  if (!(value >= min && value <= max)) {
    Warn(path, "is " + engine::FormatDouble(value) + ", outside " + engine::FormatDouble(min) +
                   " to " + engine::FormatDouble(max));
    return fallback;
  }
  return value;
}

int ConfigFile::Integer(const std::string& path, int fallback, int min, int max) const {
  const nlohmann::json* node = Find(path);
  // A value written 5.0 is refused, since it is parsed as floating point. An absent one passes on
  // to Number, which returns the fallback.
  if (node != nullptr && !node->is_number_integer()) {
    Warn(path, "is not a whole number");
    return fallback;
  }
  // Number has kept the value between two ints, so the cast cannot overflow.
  return static_cast<int>(Number(path, fallback, min, max));
}

}  // namespace loftwing::game
