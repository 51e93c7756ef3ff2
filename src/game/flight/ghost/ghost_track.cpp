/*
 * Samples a recorded flight at a given time, fingerprints what it was flown on, and converts it to
 * and from JSON. Writing rounds the poses; reading trusts no value and returns a failure with its
 * reason at the first one that does not fit. The small readers at the top turn a missing, mistyped
 * or out-of-range value into an empty result, which ReadGhostTrack turns into the failure. The
 * checks also establish what PoseAt needs: at least one pose and an interval above zero.
 */
#include "game/flight/ghost/ghost_track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/core/fnv1a_hash.h"
#include "game/data/glider_table_json.h"

namespace loftwing::game {
namespace {

// Farther than any course reaches, in metres.
constexpr float kMaxCoordinate = 100'000.0f;
constexpr int kMaxDistance = 1'000'000;
// The lower bound keeps the division by the interval in PoseAt well away from zero.
constexpr float kMinInterval = 0.01f;
constexpr float kMaxInterval = 1.0f;
constexpr std::size_t kPoseValues = 7;

// As 16 hex digits.
std::string Fingerprint(std::string_view bytes) {
  engine::Fnv1aHash hash;
  hash.Bytes(bytes);
  // Sixteen digits and the terminating null; the format pads with zeros, so the length is fixed.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.value()));
  return text;
}

double Rounded(float value, double unit) {
  // With a unit of 0.01, 12.3456 becomes 1234.56, rounds to 1235 and gives 12.35.
  return std::round(static_cast<double>(value) / unit) * unit;
}

// A finite number of the entry within +-limit, or empty.
std::optional<float> Number(const Json& value, float limit) {
  if (!value.is_number())
    return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::abs(number) > static_cast<double>(limit))
    return std::nullopt;
  return static_cast<float>(number);
}

std::optional<GhostPose> ReadPose(const Json& values) {
  if (!values.is_array() || values.size() != kPoseValues)
    return std::nullopt;
  float read[kPoseValues];
  for (std::size_t i = 0; i < kPoseValues; ++i) {
    // The first three values are the position. The rest are rotation parts, at most 1 in a unit
    // quaternion, so 1.5 leaves room for rounding.
    const std::optional<float> number = Number(values[i], i < 3 ? kMaxCoordinate : 1.5f);
    if (!number)
      return std::nullopt;
    read[i] = *number;
  }
  // The constructor takes w first, while the file stores it last.
  const glm::quat rotation(read[6], read[3], read[4], read[5]);
  const float length = glm::length(rotation);
  // A quaternion near zero has no usable direction, and dividing by its length would give
  // nonsense. Others are scaled back to length 1, which also undoes the drift from rounding.
  if (length < 0.5f)
    return std::nullopt;
  return GhostPose{{read[0], read[1], read[2]}, rotation / length};
}

// The entry's member, or null.
const Json& Member(const Json& entry, const char* key) {
  // Static because a reference to it is returned. Null fails each type check of the callers, so a
  // missing member is handled like a mistyped one.
  static const Json kNull;
  const auto found = entry.find(key);
  return found != entry.end() ? *found : kNull;
}

std::string Text(const Json& entry, const char* key) {
  const Json& value = Member(entry, key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

float GhostTrack::duration() const {
  // Counts the gaps between poses, not the poses: 11 poses at 0.1 s last 1 s, and a single pose
  // lasts 0 s.
  return poses.empty() ? 0.0f : interval * static_cast<float>(poses.size() - 1);
}

GhostPose GhostTrack::PoseAt(float seconds) const {
  // At 0.25 s with an interval of 0.1 s this is 2.5: halfway between poses 2 and 3, counted from
  // zero. Times before the launch or past the end are held at the first or last pose.
  const float at = std::clamp(seconds / interval, 0.0f, static_cast<float>(poses.size() - 1));
  const std::size_t before = static_cast<std::size_t>(at);
  // On the last sample there is no next pose to blend with.
  if (before + 1 >= poses.size())
    return poses.back();
  const float share = at - static_cast<float>(before);
  const GhostPose& from = poses[before];
  const GhostPose& to = poses[before + 1];
  return {glm::mix(from.position, to.position, share),
          glm::slerp(from.rotation, to.rotation, share)};
}

std::string CourseIdentity(const nlohmann::json& courseParameters) {
  // The JSON library keeps object keys sorted, so the order in which parameters were written does
  // not change the fingerprint.
  return Fingerprint(courseParameters.dump());
}

std::string GliderTableVersion(const LevelGliderData& level) {
  // Hashes the table's written form, so a change in how WriteGliderTable writes it also gives a
  // new version and outdates stored ghosts.
  return Fingerprint(WriteGliderTable({level}));
}

Json WriteGhostTrack(const GhostTrack& track) {
  Json poses = Json::array();
  for (const GhostPose& pose : track.poses) {
    const glm::vec3& p = pose.position;
    const glm::quat& q = pose.rotation;
    poses.push_back({Rounded(p.x, 0.01), Rounded(p.y, 0.01), Rounded(p.z, 0.01), Rounded(q.x, 1e-4),
                     Rounded(q.y, 1e-4), Rounded(q.z, 1e-4), Rounded(q.w, 1e-4)});
  }
  // The level is not written here; it is the key the entry is stored under, and ReadGhostTrack
  // gets it back as an argument.
  Json entry = Json::object();
  entry["course"] = track.identity.course;
  entry["glider_table"] = track.identity.gliderTable;
  entry["interval"] = static_cast<double>(track.interval);
  entry["distance"] = track.distance;
  entry["poses"] = std::move(poses);
  return entry;
}

engine::Result<GhostTrack> ReadGhostTrack(const Json& entry, std::string level) {
  using Read = engine::Result<GhostTrack>;
  if (!entry.is_object())
    return Read::Fail("it is not an object");
  GhostTrack track;
  track.identity = {std::move(level), Text(entry, "course"), Text(entry, "glider_table")};
  if (track.identity.course.empty() || track.identity.gliderTable.empty())
    return Read::Fail("it names no course or glider table");
  const std::optional<float> interval = Number(Member(entry, "interval"), kMaxInterval);
  // Number accepts negative values within the limit; this comparison rules them out.
  if (!interval || *interval < kMinInterval)
    return Read::Fail("its \"interval\" is not a number of seconds from 0.01 to 1");
  track.interval = *interval;
  const Json& distance = Member(entry, "distance");
  // Compared as 64 bits before the narrowing to int, so 5,000,000,000 is refused instead of being
  // cut to some other distance.
  if (!distance.is_number_integer() || distance.get<std::int64_t>() < 0 ||
      distance.get<std::int64_t>() > kMaxDistance)
    return Read::Fail("its \"distance\" is not a whole number of metres");
  track.distance = distance.get<int>();
  const Json& poses = Member(entry, "poses");
  if (!poses.is_array() || poses.empty())
    return Read::Fail("it has no \"poses\"");
  // Checked before the reserve and the loop, so an oversized list costs neither memory nor
  // parsing.
  if (poses.size() > GhostTrack::kMaxPoses)
    return Read::Fail("it has " + std::to_string(poses.size()) + " poses, more than the " +
                      std::to_string(GhostTrack::kMaxPoses) + " a ghost keeps");
  track.poses.reserve(poses.size());
  for (const Json& values : poses) {
    std::optional<GhostPose> pose = ReadPose(values);
    if (!pose)
      return Read::Fail("pose " + std::to_string(track.poses.size() + 1) +
                        " is not seven numbers (position, then rotation x, y, z, w)");
    track.poses.push_back(*pose);
  }
  return Read::Ok(std::move(track));
}

}  // namespace loftwing::game
