#include "game/framework/save/save_manager.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/data/json_read.h"
#include "engine/data/text_file.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "SaveManager";

// The file's sections at this game's format version, the version key taken out; fails for a file
// from a newer game, whose sections this one cannot know how to read. A file without the key is
// version 1, the first format; each later format adds its upgrade step here.
engine::Result<Json> upgradeFormat(Json file) {
  const auto found = file.find(SaveManager::kFormatVersionKey);
  if (found == file.end())
    return engine::Result<Json>::Ok(std::move(file));
  if (!found->is_number_integer() || found->get<std::int64_t>() < 1) {
    return engine::Result<Json>::Fail(std::string(SaveManager::kFormatVersionKey) + " " +
                                      found->dump() + " is not a whole number from 1");
  }
  if (found->get<std::int64_t>() > SaveManager::kFormatVersion) {
    return engine::Result<Json>::Fail("written by a newer version of the game (format " +
                                      found->dump() + ", this one reads up to " +
                                      std::to_string(SaveManager::kFormatVersion) + ")");
  }
  file.erase(found);
  return engine::Result<Json>::Ok(std::move(file));
}

// The file's text as a document of sections, or why it cannot be used.
engine::Result<Json> readSaveFile(const std::filesystem::path& path, std::size_t maxBytes) {
  engine::Result<std::string> text = engine::ReadTextFile(path, maxBytes);
  if (!text)
    return engine::Result<Json>::Fail(text.error());
  // An empty document holds no sections: like no file, and nothing to keep aside.
  if (text.value().find_first_not_of(" \t\r\n") == std::string::npos)
    return engine::Result<Json>::Ok(Json());
  engine::Result<Json> parsed = engine::ParseJson<Json>(text.value());
  if (!parsed)
    return parsed;
  if (!parsed.value().is_object())
    return engine::Result<Json>::Fail("not a JSON object");
  return upgradeFormat(std::move(parsed).value());
}

}  // namespace

std::filesystem::path SaveManager::SaveFilePath() const {
  return runtime().dataFolder() / kFileName;
}

void SaveManager::Start() {
  Logger::Log(kTag, "Save file path: " + SaveFilePath().string());
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused && saveOnQuit)
    Save();
}

void SaveManager::OnDestroy() {
  if (saveOnQuit)
    Save();
}

void SaveManager::Register(ISaveable& saveable) {
  const auto* object = dynamic_cast<const engine::Object*>(&saveable);
  saveables_.push_back({&saveable, object != nullptr ? object->objectId() : engine::ObjectId{},
                        saveable.SaveId(), saveable.KeepsUnwrittenKeys(), std::nullopt});
}

void SaveManager::Unregister(ISaveable& saveable) {
  for (Entry& entry : saveables_) {
    if (entry.saveable == &saveable) {
      entry.lastSaved = saveable.Save();
      entry.saveable = nullptr;
    }
  }
}

const Json* SaveManager::LoadedFile() {
  if (loadedSave_)
    return &*loadedSave_;
  const std::filesystem::path path = SaveFilePath();
  std::error_code error;
  // A link counts as a file even when it leads nowhere: it is kept aside like any unusable file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
    return nullptr;

  engine::Result<Json> file = readSaveFile(path, kMaxFileBytes);
  if (file && file.value().is_null())
    return nullptr;
  if (!file) {
    // A broken file counts as no file; it is moved aside, with the progress it may still hold,
    // before the next write replaces it.
    const engine::Result<std::filesystem::path> kept =
        engine::KeepAside(path, runtime().clock().Now());
    Logger::LogError(kTag,
                     std::string(kFileName) + " is unusable (" + file.error() +
                         "); starting from initial values" +
                         (kept ? "; the old file is kept as " + kept.value().filename().string()
                               : "; keeping it aside failed: " + kept.error()));
    loadedSave_ = Json::object();
    return &*loadedSave_;
  }
  loadedSave_ = std::move(file).value();
  return &*loadedSave_;
}

const Json* SaveManager::LoadSave(const std::string& saveId) {
  const Json* file = LoadedFile();
  if (file == nullptr)
    return nullptr;
  auto found = file->find(saveId);
  return found != file->end() ? &*found : nullptr;
}

std::optional<SaveObject> SaveManager::LoadSaveObject(const std::string& saveId) {
  const Json* section = LoadSave(saveId);
  if (section == nullptr || section->is_null())
    return std::nullopt;
  if (!section->is_object()) {
    Logger::LogWarning(kTag, "Section " + saveId +
                                 " is not an object; it starts from its initial "
                                 "values");
    return std::nullopt;
  }
  return SaveObject(*section, saveId);
}

SaveMap SaveManager::BuildSections() {
  // What this run's saveables write, one section per id in registration order. Saveables sharing
  // an id merge: the later one wins on a key both write, and the section keeps its first position.
  struct Claim {
    SaveMap section;
    bool keepsUnwrittenKeys = true;
  };
  std::unordered_map<std::string, Claim> claims;
  std::vector<std::string> claimOrder;
  for (Entry& entry : saveables_) {
    const bool alive = entry.saveable != nullptr &&
                       (entry.liveness.generation == 0 || engine::Object::IsAlive(entry.liveness));
    if (alive)
      entry.lastSaved = entry.saveable->Save();
    // One gone before it was ever saved claims nothing: the file keeps what it held for it.
    if (!entry.lastSaved)
      continue;
    auto [claim, added] = claims.try_emplace(entry.saveId);
    if (added)
      claimOrder.push_back(entry.saveId);
    for (const auto& [key, value] : *entry.lastSaved)
      claim->second.section.Put(key, value);
    claim->second.keepsUnwrittenKeys = claim->second.keepsUnwrittenKeys && entry.keepsUnwrittenKeys;
  }

  // The loaded file's unclaimed sections go back untouched, each after the claimed section it
  // followed in the file (or first, when none came before it).
  const SaveMap loaded = SaveMap::FromJson(LoadedFile() != nullptr ? *LoadedFile() : Json());
  std::vector<const SaveMap::Entry*> leading;
  std::unordered_map<std::string, std::vector<const SaveMap::Entry*>> following;
  const std::string* previous = nullptr;
  for (const SaveMap::Entry& section : loaded) {
    auto claim = claims.find(section.first);
    if (claim == claims.end()) {
      (previous != nullptr ? following[*previous] : leading).push_back(&section);
      continue;
    }
    previous = &section.first;
    if (!claim->second.keepsUnwrittenKeys || !section.second.is_object())
      continue;
    for (const auto& [key, value] : section.second.items()) {
      if (!claim->second.section.Has(key))
        claim->second.section.Put(key, value);
    }
  }

  SaveMap sections;
  sections.Put(kFormatVersionKey, kFormatVersion);
  const auto putAll = [&sections](const std::vector<const SaveMap::Entry*>& unclaimed) {
    for (const SaveMap::Entry* section : unclaimed)
      sections.Put(section->first, section->second);
  };
  putAll(leading);
  for (const std::string& id : claimOrder) {
    sections.Put(id, claims[id].section.json());
    putAll(following[id]);
  }
  return sections;
}

void SaveManager::Save(const CompletionHandler& completionHandler) {
  const engine::Status written =
      engine::WriteTextFileAtomic(SaveFilePath(), BuildSections().json().dump());
  if (!written)
    Logger::LogError(kTag, "Could not write the save file: " + written.error());
  if (completionHandler)
    completionHandler(written);
}

std::optional<SaveObject> RegisterAndLoad(ISaveable& saveable, std::string_view tag) {
  SaveManager* store = SaveManager::Instance();
  std::optional<SaveObject> section;
  if (store != nullptr) {
    store->Register(saveable);
    Logger::Log(tag, "Loading save object");
    section = store->LoadSaveObject(saveable.SaveId());
  }
  if (section) {
    Logger::Log(tag, "Saved object received");
  } else {
    Logger::Log(tag, "Cannot find save file. Setting initial values...");
  }
  return section;
}

void UnregisterFromStore(ISaveable& saveable) {
  if (SaveManager::Exists())
    SaveManager::Instance()->Unregister(saveable);
}

void SaveProgress() {
  SaveManager* store = SaveManager::Exists() ? SaveManager::Instance() : nullptr;
  if (store != nullptr && store->saveOnQuit)
    store->Save();
}

}  // namespace loftwing::game
