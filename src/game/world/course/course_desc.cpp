#include "game/world/course/course_desc.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace loftwing::game {
namespace {

using nlohmann::json;
using Parsed = engine::Result<CourseDesc>;

bool readNumber(const json& node, const char* key, float& out, std::string& error) {
  if (!node.contains(key))
    return true;
  if (!node[key].is_number()) {
    error = std::string("\"") + key + "\" must be a number";
    return false;
  }
  out = node[key].get<float>();
  return true;
}

bool readCount(const json& node, const char* key, int& out, std::string& error) {
  if (!node.contains(key))
    return true;
  if (!node[key].is_number_integer() || node[key].get<int>() < 0 || node[key].get<int>() > 500) {
    error = std::string("\"") + key + "\" must be a count from 0 to 500";
    return false;
  }
  out = node[key].get<int>();
  return true;
}

}  // namespace

float CourseDesc::HeightAt(float z) const {
  if (terrain.empty())
    return 0.0f;
  if (z <= terrain.front().first)
    return terrain.front().second;
  if (z >= terrain.back().first)
    return terrain.back().second;
  auto upper = std::upper_bound(terrain.begin(), terrain.end(), z,
                                [](float value, const auto& point) { return value < point.first; });
  const auto& [z1, h1] = *upper;
  const auto& [z0, h0] = *(upper - 1);
  const float t = z1 > z0 ? (z - z0) / (z1 - z0) : 0.0f;
  // Cosine easing keeps the slope at zero on every point: rolling ground without kinks.
  const float s = 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>);
  return h0 + (h1 - h0) * s;
}

float CourseDesc::GroundHeight(float x, float z) const {
  const float side = std::max(0.0f, std::abs(x) - width * 0.5f);
  const float bank = side * side * 0.012f;
  const float roll = (std::sin(z * 0.09f + x * 0.2f) * 0.5f + 0.5f) * side * 0.15f;
  return HeightAt(z) + bank + roll;
}

engine::Result<CourseDesc> ParseCourse(const json& course) {
  if (!course.is_object())
    return Parsed::Fail("\"course\" must be an object");
  CourseDesc desc;
  std::string error;
  const std::string theme = course.value("theme", std::string("meadow"));
  if (theme == "meadow") {
    desc.theme = CourseTheme::Meadow;
  } else if (theme == "hills") {
    desc.theme = CourseTheme::Hills;
  } else if (theme == "autumn") {
    desc.theme = CourseTheme::Autumn;
  } else if (theme == "rocky") {
    desc.theme = CourseTheme::Rocky;
  } else {
    return Parsed::Fail("unknown theme \"" + theme + "\"");
  }
  const json launch = course.value("launchField", json::object());
  const json decorations = course.value("decorations", json::object());
  if (!readNumber(course, "length", desc.length, error) ||
      !readNumber(course, "width", desc.width, error) ||
      !readNumber(course, "finishLineZ", desc.finishLineZ, error) ||
      !readNumber(launch, "centerZ", desc.launchCenterZ, error) ||
      !readNumber(launch, "length", desc.launchLength, error) ||
      !readNumber(launch, "width", desc.launchWidth, error) ||
      !readCount(decorations, "trees", desc.trees, error) ||
      !readCount(decorations, "rocks", desc.rocks, error) ||
      !readCount(decorations, "clouds", desc.clouds, error) ||
      !readCount(decorations, "hills", desc.hills, error)) {
    return Parsed::Fail(error);
  }
  if (decorations.contains("seed") && decorations["seed"].is_number_unsigned()) {
    desc.decorationSeed = decorations["seed"].get<std::uint64_t>();
  }
  if (!(desc.length > 0.0f && desc.length <= 20000.0f) || !(desc.width > 0.0f)) {
    return Parsed::Fail("the ground needs a length up to 20 km and a width above 0");
  }
  if (!(desc.finishLineZ > desc.launchCenterZ && desc.finishLineZ < desc.length)) {
    return Parsed::Fail("the finish line must lie between the launch field and the end");
  }
  if (!(desc.launchLength > 0.0f && desc.launchWidth > 0.0f)) {
    return Parsed::Fail("the launch field needs a size above 0");
  }
  for (const json& point : course.value("terrain", json::array())) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      return Parsed::Fail("terrain points are [z, height] pairs of numbers");
    }
    desc.terrain.emplace_back(point[0].get<float>(), point[1].get<float>());
  }
  std::sort(desc.terrain.begin(), desc.terrain.end());
  return Parsed::Ok(std::move(desc));
}

}  // namespace loftwing::game
