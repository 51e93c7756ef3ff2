/*
 * Turns the JSON sound catalog into a list of sounds with loaded clips. LoadSoundCatalog reads the
 * text, has ParseSoundCatalog split it into good entries and refusal reasons, then loads a clip
 * for each good entry. An unreadable or malformed catalog gives an empty list and a logged error,
 * while a bad entry or clip costs one sound. The result keeps the file's order.
 */
#include "game/framework/sound/sound_catalog.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/core/runtime.h"
#include "engine/data/json_reader.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

using engine::JsonReader;

constexpr const char* kTag = "SoundCatalog";

constexpr std::array<engine::JsonName<SoundType>, 2> kSoundTypes{{
    {"SoundEffect", SoundType::SoundEffect},
    {"Music", SoundType::Music},
}};

// Fields are read without checking each one; the reader collects the failure, so the entry counts
// only if node.ok() holds afterwards.
SoundCatalogFile::Entry readEntry(const JsonReader& node) {
  SoundCatalogFile::Entry entry;
  entry.info.id = node.RequiredString("id");
  entry.clip = node.RequiredString("clip");
  entry.info.type = node.OptionalEnum("type", kSoundTypes, SoundType::SoundEffect);
  entry.info.playAndLoopOnStart = node.OptionalBool("playAndLoopOnStart", false);
  // Volume must lie between 0 and 1, and is 1 when not given.
  entry.info.clipVolume = node.OptionalFloat("clipVolume", 0.0f, 1.0f, 1.0f);
  return entry;
}

}  // namespace

engine::Result<SoundCatalogFile> ParseSoundCatalog(std::string_view text, std::string source) {
  return engine::ReadJson(text, std::move(source), [](const JsonReader& root) {
    SoundCatalogFile file;
    for (const JsonReader& item : root.RequiredArray("sounds", 0, kMaxCatalogSounds)) {
      // One broken entry costs only its own sound.
      const JsonReader node = item.Detached();
      SoundCatalogFile::Entry entry = readEntry(node);
      if (node.ok()) {
        file.entries.push_back(std::move(entry));
      } else {
        // The reason is kept as data because parsing does no logging; LoadSoundCatalog reports it.
        file.refused.push_back(node.error());
      }
    }
    return file;
  });
}

std::vector<SoundInfo> LoadSoundCatalog(engine::Runtime& runtime, std::string_view path) {
  std::vector<SoundInfo> catalog;
  engine::Result<std::string> text = runtime.resources().LoadText(path);
  if (!text) {
    Logger::LogError(kTag, "Cannot read the sound catalog: " + text.error());
    return catalog;
  }
  engine::Result<SoundCatalogFile> file = ParseSoundCatalog(text.value(), std::string(path));
  // Only faults of the document itself end up here, such as a missing "sounds" array.
  if (!file) {
    Logger::LogError(kTag,
                     "The sound catalog is malformed (" + file.error() + "); no sounds will play");
    return catalog;
  }
  for (const std::string& reason : file.value().refused)
    Logger::LogError(kTag, reason + "; the sound is left out");
  engine::Audio& audio = engine::Audio::Of(runtime);
  for (SoundCatalogFile::Entry& entry : file.value().entries) {
    engine::Result<const engine::AudioClip*> clip = audio.LoadClip(entry.clip);
    if (!clip) {
      Logger::LogError(kTag, "sound \"" + entry.info.id + "\": " + clip.error());
      continue;
    }
    entry.info.audioClip = clip.value();
    // The move empties the entry's info, so the id has to be used for the error message before
    // this point.
    catalog.push_back(std::move(entry.info));
  }
  return catalog;
}

}  // namespace loftwing::game
