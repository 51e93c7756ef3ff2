#include "game/framework/sound/sound_catalog.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "SoundCatalog";

std::optional<SoundType> typeNamed(const std::string& name) {
  if (name == "SoundEffect")
    return SoundType::SoundEffect;
  if (name == "Music")
    return SoundType::Music;
  return std::nullopt;
}

// One entry, or the reason it cannot be used.
engine::Result<SoundInfo> readEntry(const nlohmann::json& entry, engine::Audio& audio) {
  using Read = engine::Result<SoundInfo>;
  try {
    SoundInfo info;
    info.id = entry.at("id").get<std::string>();
    const std::string typeName = entry.value("type", std::string("SoundEffect"));
    const std::optional<SoundType> type = typeNamed(typeName);
    if (!type)
      return Read::Fail("sound \"" + info.id + "\" has an unknown type \"" + typeName + "\"");
    info.type = *type;
    info.playAndLoopOnStart = entry.value("playAndLoopOnStart", false);
    info.clipVolume = entry.value("clipVolume", 1.0f);
    engine::Result<const engine::AudioClip*> clip =
        audio.LoadClip(entry.at("clip").get<std::string>());
    if (!clip)
      return Read::Fail("sound \"" + info.id + "\": " + clip.error());
    info.audioClip = clip.value();
    return Read::Ok(std::move(info));
  } catch (const nlohmann::json::exception& error) {
    return Read::Fail(std::string("malformed entry ") + entry.dump() + ": " + error.what());
  }
}

}  // namespace

std::vector<SoundInfo> LoadSoundCatalog(engine::Runtime& runtime, std::string_view path) {
  std::vector<SoundInfo> catalog;
  engine::Result<std::string> text = runtime.resources().LoadText(path);
  if (!text) {
    Logger::LogError(kTag, "Cannot read the sound catalog: " + text.error());
    return catalog;
  }
  const nlohmann::json document = nlohmann::json::parse(text.value(), nullptr, false);
  if (!document.is_object() || !document.contains("sounds") || !document["sounds"].is_array()) {
    Logger::LogError(kTag, "The sound catalog " + std::string(path) +
                               " is not an object with a \"sounds\" list; no sounds will play");
    return catalog;
  }
  engine::Audio& audio = engine::Audio::Of(runtime);
  for (const nlohmann::json& entry : document["sounds"]) {
    engine::Result<SoundInfo> info = readEntry(entry, audio);
    if (info) {
      catalog.push_back(std::move(info).value());
    } else {
      Logger::LogError(kTag, info.error());
    }
  }
  return catalog;
}

}  // namespace loftwing::game
