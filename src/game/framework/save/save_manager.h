#pragma once
// The save store: collects the persisted managers, reads "save.json" once, hands each manager its
// section, and writes every section back when the app is paused and when the store is destroyed.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/save/save_object.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class SaveManager : public SingletonComponent<SaveManager> {
 public:
  static constexpr const char* kFileName = "save.json";

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Appends to the saveables, in registration order (no duplicate check). A saveable that is not an
  // engine object must outlive the store or be unregistered.
  void Register(ISaveable& saveable);
  // Takes a last snapshot of the saveable's state, then forgets it.
  void Unregister(ISaveable& saveable);

  // The section as an object, or empty when the file, the section or its value is missing or null.
  std::optional<SaveObject> LoadSaveObject(const std::string& saveId);
  // The section's node as stored, or nullptr.
  const Json* LoadSave(const std::string& saveId);
  const Json* LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }

  // Writes the whole file, then calls the handler if given.
  void Save(const std::function<void()>& completionHandler = {});
  std::filesystem::path SaveFilePath() const;

  // Set on the scene object; when false the store never writes.
  bool saveOnQuit = true;

 private:
  struct Entry {
    ISaveable* saveable;
    engine::ObjectId liveness;  // for saveables that are engine objects
    std::string saveId;
    std::optional<Json> lastSaved;
  };

  const Json* LoadedFile();
  Json BuildSections();

  std::vector<Entry> saveables_;
  std::optional<Json> loadedSave_;
};

// The load protocol of a persisted manager, in one call: registers `saveable`, logs under `tag`,
// and returns its section, or empty after logging that the initial values apply.
std::optional<SaveObject> RegisterAndLoad(ISaveable& saveable, std::string_view tag);

}  // namespace loftwing::game
