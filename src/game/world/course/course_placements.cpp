/*
 * Turns a course's placements into template instances: the kind picks the template's name, the
 * description expands the placement into points, and each point gets one instance under a shared
 * group object.
 */
#include "game/world/course/course_placements.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

const char* PlacementTemplate(PlacementKind kind) {
  switch (kind) {
    case PlacementKind::CoinLine:
    case PlacementKind::CoinArc:
      return kCoinTemplate;
    case PlacementKind::Bomb:
      return kBombTemplate;
    case PlacementKind::Flame:
      return kFlameTemplate;
  }
  // Reached by a kind without a case above. AddPlacements tests the kind itself, so such a piece
  // would be a coin without a value.
  return kCoinTemplate;
}

void AddPlacements(engine::Scene& scene, engine::Transform& course, const CourseDesc& desc) {
  // Leaves before the group is made, so a course without placements gets no empty child.
  if (desc.placements.empty())
    return;
  engine::Templates& templates = scene.runtime().templates();
  engine::GameObject& group = scene.CreateObject("Placements", &course);
  std::set<std::string> missing;
  for (const CoursePlacement& placement : desc.placements) {
    const std::string name = PlacementTemplate(placement.kind);
    if (!templates.IsRegistered(name)) {
      if (missing.insert(name).second) {
        Logger::LogWarning(
            "Course", "No \"" + name + "\" template is registered: its placements are left out");
      }
      continue;
    }
    // Coins alone carry data, their worth; bombs and flames are given a null json.
    const nlohmann::json data =
        placement.kind == PlacementKind::CoinLine || placement.kind == PlacementKind::CoinArc
            ? nlohmann::json{{kCoinValueKey, placement.value}}
            : nlohmann::json();
    for (const glm::vec3& point : desc.PlacementPoints(placement)) {
      if (engine::GameObject* piece = templates.Instantiate(name, &group.transform(), data))
        piece->transform().SetLocalPosition(point);
    }
  }
}

}  // namespace loftwing::game
