#pragma once
// The save store: collects the persisted managers, reads "save.json" once, hands each manager its
// section, and writes every section back when the app is paused and when the store is destroyed,
// and after each level result and payout (SaveProgress).
// A write keeps what this run did not claim: the loaded file's other sections, in their place, and
// the keys of a claimed section that no saveable wrote (unless its saveable says otherwise).
// Beside the sections the file carries its format version (docs/save_format.md): a file without
// one is version 1, an older one is upgraded as it is read, and one from a newer game is kept
// aside like a broken file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/result.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/save/save_object.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class SaveManager : public SingletonComponent<SaveManager> {
 public:
  static constexpr const char* kFileName = "save.json";
  // A real save is a few kilobytes; anything past this is refused unread.
  static constexpr std::size_t kMaxFileBytes = std::size_t{4} * 1024 * 1024;
  // The top-level key of the file's format version, and the version this game writes.
  static constexpr const char* kFormatVersionKey = "format_version";
  static constexpr int kFormatVersion = 1;

  // Told whether the write reached the disk.
  using CompletionHandler = std::function<void(const engine::Status& written)>;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Appends to the saveables, in registration order (no duplicate check). A saveable that is not an
  // engine object must outlive the store or be unregistered.
  void Register(ISaveable& saveable);
  // Takes a last snapshot of the saveable's state, then forgets it. Persisted components do this in
  // their destroy step (UnregisterFromStore), so changes since the last write are not lost.
  void Unregister(ISaveable& saveable);

  // The section as an object, or empty when the file, the section or its value is missing or null.
  std::optional<SaveObject> LoadSaveObject(const std::string& saveId);
  // The section's node as stored, or nullptr.
  const Json* LoadSave(const std::string& saveId);
  const Json* LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }

  // Writes the whole file, then tells the handler, if given, how the write went.
  void Save(const CompletionHandler& completionHandler = {});
  std::filesystem::path SaveFilePath() const;

  // Set on the scene object; when false the store never writes.
  bool saveOnQuit = true;

 private:
  struct Entry {
    ISaveable* saveable;
    engine::ObjectId liveness;  // for saveables that are engine objects
    std::string saveId;
    bool keepsUnwrittenKeys;
    std::optional<SaveMap> lastSaved;
  };

  const Json* LoadedFile();
  SaveMap BuildSections();

  std::vector<Entry> saveables_;
  std::optional<Json> loadedSave_;
};

// The load protocol of a persisted manager, in one call: registers `saveable`, logs under `tag`,
// and returns its section, or empty after logging that the initial values apply.
std::optional<SaveObject> RegisterAndLoad(ISaveable& saveable, std::string_view tag);
// Its counterpart in the manager's destroy step: unregisters from the store, when one is still
// alive (the store may have gone first, after its own last write).
void UnregisterFromStore(ISaveable& saveable);
// Writes the file now, when there is a store and it writes at all: at the moments a player would
// not want to replay after a crash or a kill (a level's result, a payout).
void SaveProgress();

}  // namespace loftwing::game
