#include "game/framework/save/save_manager.h"

#include <system_error>

#include "engine/core/runtime.h"
#include "engine/platform/text_file.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {
constexpr const char* kTag = "SaveManager";
}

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
                        saveable.SaveId(), std::nullopt});
}

void SaveManager::Unregister(ISaveable& saveable) {
  for (Entry& entry : saveables_) {
    if (entry.saveable == &saveable) {
      entry.lastSaved = saveable.Save().json();
      entry.saveable = nullptr;
    }
  }
}

const Json* SaveManager::LoadedFile() {
  if (loadedSave_)
    return &*loadedSave_;
  const std::filesystem::path path = SaveFilePath();
  std::error_code error;
  if (!std::filesystem::exists(path, error))
    return nullptr;

  engine::Result<std::string> text = engine::ReadTextFile(path);
  // An empty document holds no sections: like no file, and nothing to keep aside.
  if (text && text.value().find_first_not_of(" \t\r\n") == std::string::npos)
    return nullptr;
  Json parsed = text ? Json::parse(text.value(), nullptr, false) : Json(Json::value_t::discarded);
  if (!parsed.is_object()) {
    // A broken file counts as no file; a copy keeps the player's progress for recovery before the
    // next write replaces it.
    const engine::Status kept = engine::KeepAside(path);
    Logger::LogError(kTag, std::string(kFileName) + " could not be " + (text ? "parsed" : "read") +
                               "; starting from initial values" +
                               (kept ? ", the old file is kept as save.json.bad"
                                     : ", and keeping a copy failed: " + kept.error()));
    loadedSave_ = Json::object();
    return &*loadedSave_;
  }
  loadedSave_ = std::move(parsed);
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
  if (section == nullptr || !section->is_object())
    return std::nullopt;
  return SaveObject(*section);
}

Json SaveManager::BuildSections() {
  Json sections = Json::object();
  for (Entry& entry : saveables_) {
    const bool alive = entry.saveable != nullptr &&
                       (entry.liveness.generation == 0 || engine::Object::IsAlive(entry.liveness));
    if (alive) {
      entry.lastSaved = entry.saveable->Save().json();
    } else if (!entry.lastSaved) {
      // Gone before it was ever saved: keep what the file held for it.
      if (const Json* loaded = LoadSave(entry.saveId))
        entry.lastSaved = *loaded;
    }
    if (!entry.lastSaved)
      continue;
    // Saveables sharing an id merge into one section: the later one wins on a key both write, and
    // the section keeps its first position.
    Json& section = sections[entry.saveId];
    if (!section.is_object() || !entry.lastSaved->is_object()) {
      section = *entry.lastSaved;
      continue;
    }
    for (const auto& [key, value] : entry.lastSaved->items())
      section[key] = value;
  }
  return sections;
}

void SaveManager::Save(const std::function<void()>& completionHandler) {
  const Json sections = BuildSections();
  const engine::Status written = engine::WriteTextFileAtomic(SaveFilePath(), sections.dump());
  if (!written)
    Logger::LogError(kTag, "Could not write the save file: " + written.error());
  if (completionHandler)
    completionHandler();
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

}  // namespace loftwing::game
