#pragma once
// Keeps the best flight of each level as a ghost, in the save file's "ghost_manager" section (one
// key per level, docs/save_format.md). A flight replaces a level's ghost only when it went
// farther, or when the stored one was flown on another version of the level; a ghost of another
// version is dropped as soon as it is asked for.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/flight/ghost/ghost_track.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class GhostManager : public SingletonComponent<GhostManager>, public ISaveable {
 public:
  static constexpr const char* kTag = "GhostManager";
  static constexpr const char* kSaveId = "ghost_manager";
  // The levels flown most recently keep their ghosts; the oldest goes first.
  static constexpr std::size_t kMaxGhosts = 16;
  // The section as stored: 16 full ghosts take about 1 MB; a larger one was not written by this
  // game and is dropped unread.
  static constexpr std::size_t kMaxSectionBytes = std::size_t{1} * 1024 * 1024;

  void Awake() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;
  // A dropped ghost must not come back from the loaded file.
  bool KeepsUnwrittenKeys() const override { return false; }

  // The level's ghost when it was flown on this version of the level, else nullptr; one of
  // another version is dropped with a log line. Valid until the next Offer.
  const GhostTrack* Find(const GhostIdentity& identity);
  // Keeps `flight` as its level's ghost when it beats the one kept; true when it did.
  bool Offer(const GhostTrack& flight);
  std::size_t size() const { return ghosts_.size(); }

 private:
  void Load(const Json& section);

  // Oldest flown first.
  std::vector<GhostTrack> ghosts_;
};

// The level on screen as a ghost is keyed: its kind and number, `course` (the CourseIdentity of its
// course) and its glider table's version; empty without the managers that know them.
std::optional<GhostIdentity> CurrentGhostIdentity(const std::string& course);

}  // namespace loftwing::game
