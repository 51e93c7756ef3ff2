#pragma once
// The services' configuration files under assets/config (app keys, ad units, endpoints): read as
// JSON objects, with each value checked. A missing or malformed file, or a value of the wrong type
// or out of range, is logged with the file and the key, and the value's default is used.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::game {

class ConfigFile {
 public:
  // The object at "config/<name>" of the packaged assets; empty (logged) when it cannot be read.
  static std::optional<ConfigFile> Load(const engine::Runtime& runtime, const std::string& name);
  ConfigFile(std::string name, nlohmann::json root)
      : name_(std::move(name)), root_(std::move(root)) {}

  // `path` is a list of keys into nested objects, "localNetwork/loadDelaySeconds".
  std::string String(const std::string& path, const std::string& fallback = {}) const;
  double Number(const std::string& path, double fallback, double min, double max) const;
  int Integer(const std::string& path, int fallback, int min, int max) const;

 private:
  const nlohmann::json* Find(const std::string& path) const;
  void Warn(const std::string& path, const std::string& problem) const;

  std::string name_;
  nlohmann::json root_;
};

}  // namespace loftwing::game
