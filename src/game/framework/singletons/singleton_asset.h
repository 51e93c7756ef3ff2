#pragma once
// A settings record packaged with the game as a JSON resource named after its type
// ("OrvAdsSettings" loads assets/OrvAdsSettings.json). T provides `static std::optional<T>
// FromJson(const json&)` and default values; a missing or unreadable asset yields those defaults
// and a log line.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

template <class T>
class SingletonAsset {
 public:
  static T& Instance() {
    if (!instance_)
      GetInstance(engine::TypeShortName<T>());
    return *instance_;
  }

  static void GetInstance(const std::string& name) {
    instance_ = std::make_unique<T>(Load(name).value_or(T{}));
  }

 private:
  static std::optional<T> Load(const std::string& name) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr)
      return std::nullopt;
    engine::Result<std::string> text = runtime->resources().LoadText(name);
    if (!text) {
      Logger::Log("SingletonAsset", "Asset " + name + " not found; using its defaults");
      return std::nullopt;
    }
    const nlohmann::json parsed = nlohmann::json::parse(text.value(), nullptr, false);
    std::optional<T> loaded = parsed.is_discarded() ? std::nullopt : T::FromJson(parsed);
    if (!loaded) {
      Logger::LogError("SingletonAsset", "Asset " + name + " is malformed; using its defaults");
    }
    return loaded;
  }

  static inline std::unique_ptr<T> instance_;
};

}  // namespace loftwing::game
