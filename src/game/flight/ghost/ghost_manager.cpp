/*
 * Holds the ghosts in one vector, at most one per level, filled from the save in Awake and written
 * back by Save. Offer goes through Find, so a ghost with an outdated identity is gone before
 * distances are compared. New entries go to the back and evictions come from the front.
 * CurrentGhostIdentity builds the identity these comparisons rest on.
 */
#include "game/flight/ghost/ghost_manager.h"

#include <algorithm>
#include <optional>

#include "game/flow/level_manager.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/glider_evolve_manager.h"

namespace loftwing::game {

void GhostManager::Awake() {
  SingletonComponent<GhostManager>::Awake();
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    if (const Json* stored = SaveManager::Instance()->LoadSave(kSaveId))
      Load(*stored);
  }
}

void GhostManager::OnDestroy() {
  UnregisterFromStore(*this);
}

void GhostManager::Load(const Json& section) {
  const std::size_t bytes = section.dump().size();
  if (bytes > kMaxSectionBytes) {
    Logger::LogWarning(kTag, "The ghost section takes " + std::to_string(bytes) +
                                 " bytes, more than the " + std::to_string(kMaxSectionBytes) +
                                 " it may; the ghosts are dropped");
    return;
  }
  for (const auto& [level, entry] : section.items()) {
    // The key becomes the level of the track's identity; a bad entry costs only that level its
    // ghost.
    engine::Result<GhostTrack> track = ReadGhostTrack(entry, level);
    if (!track) {
      Logger::LogWarning(kTag, "The ghost of " + level + " is dropped: " + track.error());
      continue;
    }
    ghosts_.push_back(std::move(track).value());
  }
  if (ghosts_.size() > kMaxGhosts) {
    Logger::LogWarning(kTag, "The save holds " + std::to_string(ghosts_.size()) +
                                 " ghosts; the oldest beyond " + std::to_string(kMaxGhosts) +
                                 " are dropped");
    // Eighteen loaded ghosts lose the first two, which leaves the last sixteen.
    ghosts_.erase(ghosts_.begin(), ghosts_.end() - static_cast<std::ptrdiff_t>(kMaxGhosts));
  }
}

SaveMap GhostManager::Save() {
  SaveMap map;
  for (const GhostTrack& ghost : ghosts_)
    map.Put(ghost.identity.level, WriteGhostTrack(ghost));
  return map;
}

const GhostTrack* GhostManager::Find(const GhostIdentity& identity) {
  // Matched by level alone, so that a ghost with another course or glider table is found too and
  // can be dropped below.
  const auto found = std::find_if(ghosts_.begin(), ghosts_.end(), [&](const GhostTrack& ghost) {
    return ghost.identity.level == identity.level;
  });
  if (found == ghosts_.end())
    return nullptr;
  if (found->identity == identity)
    return &*found;
  Logger::Log(kTag, "The ghost of " + identity.level +
                        " was flown on another version of the level (its course or glider "
                        "table changed); it is dropped");
  ghosts_.erase(found);
  return nullptr;
}

// `flight` must not be an element of ghosts_, because elements are erased before it is copied in.
bool GhostManager::Offer(const GhostTrack& flight) {
  if (flight.poses.empty())
    return false;
  if (const GhostTrack* kept = Find(flight.identity); kept != nullptr) {
    // A tie keeps the old ghost: against 120 m, a flight of 120 m is refused and one of 121 m
    // replaces it.
    if (kept->distance >= flight.distance)
      return false;
    ghosts_.erase(ghosts_.begin() + (kept - ghosts_.data()));
  }
  // Checked after the level's own old ghost is gone, so a replacement among sixteen finds fifteen
  // here and evicts no other level.
  if (ghosts_.size() >= kMaxGhosts)
    ghosts_.erase(ghosts_.begin());
  ghosts_.push_back(flight);
  Logger::Log(kTag, "The best flight of " + flight.identity.level + " (" +
                        std::to_string(flight.distance) + " m) is its ghost now");
  return true;
}

std::optional<GhostIdentity> CurrentGhostIdentity(const std::string& course) {
  LevelManager* levels = LevelManager::Instance();
  GliderEvolveManager* evolve = GliderEvolveManager::Instance();
  const LevelGliderData* table = evolve != nullptr ? evolve->GetCurrentLevelData() : nullptr;
  if (levels == nullptr || table == nullptr || course.empty())
    return std::nullopt;
  // The index counts from zero and the names from one: index 2 gives "level_3", or "challenge_3"
  // for a challenge, so the two kinds never share a key.
  const char* kind = levels->currLevelType == LevelType::Challenge ? "challenge_" : "level_";
  return GhostIdentity{kind + std::to_string(levels->currLevelIndex + 1), course,
                       GliderTableVersion(*table)};
}

}  // namespace loftwing::game
