#pragma once
// The packaged catalog of the sound manager: a JSON file listing each sound's id, clip resource,
// kind ("SoundEffect" or "Music"), base volume and whether it loops from the start:
//
//   {"sounds": [{"id": "coin", "clip": "sounds/coin", "type": "SoundEffect", "clipVolume": 0.5,
//                "playAndLoopOnStart": false}]}
//
//   soundManager.soundInfos = LoadSoundCatalog(runtime);

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/result.h"
#include "game/framework/sound/sound_info.h"

namespace loftwing::game {

inline constexpr const char* kSoundCatalogPath = "sounds/sound_catalog";
inline constexpr std::size_t kMaxCatalogSounds = 256;

// The catalog's text, read: each entry that reads well with its clip's resource path (the clip not
// loaded yet), and one reason per entry left out.
struct SoundCatalogFile {
  struct Entry {
    SoundInfo info;
    std::string clip;
  };
  std::vector<Entry> entries;
  std::vector<std::string> refused;
};

// Fails as a whole only when the file is no object with a "sounds" list of up to
// kMaxCatalogSounds entries; the reasons name `source` and the key.
engine::Result<SoundCatalogFile> ParseSoundCatalog(std::string_view text, std::string source);

// The catalog's entries with their clips loaded. An unreadable catalog gives none; an entry that is
// malformed or whose clip does not load is left out. Each failure is an error line.
std::vector<SoundInfo> LoadSoundCatalog(engine::Runtime& runtime,
                                        std::string_view path = kSoundCatalogPath);

}  // namespace loftwing::game
