#pragma once
// A settings record packaged with the game as a JSON resource named after its type
// ("OrvAdsSettings" loads assets/OrvAdsSettings.json). T provides default values and
// `static T FromJson(const engine::JsonReader&)`, which reads each value through the reader; a
// missing asset, or one with a value of the wrong type or out of its range, yields the defaults
// and a log line.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "engine/data/json_reader.h"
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
    engine::Result<T> loaded = engine::ReadJson(text.value(), name, T::FromJson);
    if (!loaded) {
      Logger::LogError("SingletonAsset", "Asset " + name + " is malformed (" + loaded.error() +
                                             "); using its defaults");
      return std::nullopt;
    }
    return std::move(loaded).value();
  }

  static inline std::unique_ptr<T> instance_;
};

}  // namespace loftwing::game
