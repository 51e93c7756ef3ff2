#pragma once
// The best flight of a level as the ghost replays it: the glider's pose sampled at a fixed
// interval from the launch, the distance it reached, and what it was flown on (the level, its
// course and its glider table), so that a ghost of an older version of the level is never replayed
// on the new one. Also its form in the save file, read with every value checked.

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "game/framework/save/save_map.h"

namespace loftwing::game {

class LevelGliderData;

struct GhostPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// What a ghost was flown on; a ghost is replayed only where all three match.
struct GhostIdentity {
  std::string level;        // "level_3", "challenge_2"
  std::string course;       // CourseIdentity of the level's course
  std::string gliderTable;  // GliderTableVersion of the level's glider table

  bool operator==(const GhostIdentity&) const = default;
};

struct GhostTrack {
  // Ten poses a second: a glider's path bends slowly enough for straight lines between them.
  static constexpr float kSampleInterval = 0.1f;
  // 90 s of flight, far beyond the longest course; a longer flight keeps its first 90 s. At most
  // about 60 KB in the save file.
  static constexpr std::size_t kMaxPoses = 900;

  GhostIdentity identity;
  float interval = kSampleInterval;
  int distance = 0;
  std::vector<GhostPose> poses;

  // The pose `seconds` after the launch, between the two samples around it; the last pose once
  // the track has ended. The track has at least one pose.
  GhostPose PoseAt(float seconds) const;
  float duration() const;
};

// Short stable fingerprints (16 hex digits) of a course's parameters and of a level's glider
// table, which change whenever the content they come from does.
std::string CourseIdentity(const nlohmann::json& courseParameters);
std::string GliderTableVersion(const LevelGliderData& level);

// The track's entry in the save file, positions rounded to centimetres.
Json WriteGhostTrack(const GhostTrack& track);
// An entry read back for `level`; fails, naming the fault, on anything the game could not replay
// (a missing or mistyped value, a number out of range, more than kMaxPoses poses).
engine::Result<GhostTrack> ReadGhostTrack(const Json& entry, std::string level);

}  // namespace loftwing::game
