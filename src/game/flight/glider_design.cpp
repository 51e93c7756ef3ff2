#include "game/flight/glider_design.h"

#include <nlohmann/json.hpp>
#include <set>

namespace loftwing::game {
namespace {

using nlohmann::json;
using Parsed = engine::Result<GliderDesign>;

bool readVec3(const json& node, const char* key, glm::vec3& out) {
  if (!node.contains(key))
    return true;
  const json& value = node[key];
  if (!value.is_array() || value.size() != 3)
    return false;
  for (int i = 0; i < 3; ++i) {
    if (!value[i].is_number())
      return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

bool readColor(const json& node, engine::Color& out) {
  if (!node.contains("color"))
    return true;
  if (!node["color"].is_string())
    return false;
  const std::string text = node["color"].get<std::string>();
  if (text.size() != 7 || text[0] != '#')
    return false;
  try {
    out = engine::HexColor(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool readShape(const json& node, GliderPiece::Shape& out) {
  const std::string shape = node.value("shape", std::string("box"));
  if (shape == "box") {
    out = GliderPiece::Shape::Box;
  } else if (shape == "wedge") {
    out = GliderPiece::Shape::Wedge;
  } else if (shape == "cylinder") {
    out = GliderPiece::Shape::Cylinder;
  } else if (shape == "cone") {
    out = GliderPiece::Shape::Cone;
  } else if (shape == "sphere") {
    out = GliderPiece::Shape::Sphere;
  } else {
    return false;
  }
  return true;
}

}  // namespace

engine::Result<GliderDesign> ParseGliderDesign(const json& design) {
  if (!design.is_object() || !design.contains("parts") || !design["parts"].is_array()) {
    return Parsed::Fail("a glider design needs a \"parts\" array");
  }
  GliderDesign result;
  std::set<GliderPartName> seen;
  for (const json& node : design["parts"]) {
    const std::string name = node.is_object() ? node.value("part", std::string()) : std::string();
    const std::optional<GliderPartName> part = ParseGliderPartName(name);
    if (!part)
      return Parsed::Fail("\"" + name + "\" is not a glider part name");
    if (!seen.insert(*part).second)
      return Parsed::Fail("part " + name + " is listed twice");
    GliderPartDesign partDesign;
    partDesign.part = *part;
    partDesign.spins = node.value("spins", false);
    for (const json& pieceNode : node.value("pieces", json::array())) {
      GliderPiece piece;
      if (!pieceNode.is_object() || !readShape(pieceNode, piece.shape) ||
          !readVec3(pieceNode, "size", piece.size) ||
          !readVec3(pieceNode, "position", piece.position) ||
          !readVec3(pieceNode, "rotation", piece.rotation) || !readColor(pieceNode, piece.color)) {
        return Parsed::Fail("a piece of " + name + " has a bad shape, vector or colour");
      }
      if (!(piece.size.x > 0.0f && piece.size.y > 0.0f && piece.size.z > 0.0f)) {
        return Parsed::Fail("a piece of " + name + " needs a size above 0");
      }
      piece.collides = pieceNode.value("collides", true);
      piece.spins = pieceNode.value("spins", false);
      const json& group = pieceNode.contains("group") ? pieceNode["group"] : json("");
      if (!group.is_string())
        return Parsed::Fail("a piece of " + name + " has a group that is not a name");
      piece.group = group.get<std::string>();
      partDesign.pieces.push_back(piece);
    }
    if (partDesign.pieces.empty())
      return Parsed::Fail("part " + name + " has no pieces");
    result.parts.push_back(std::move(partDesign));
  }
  if (!seen.contains(GliderPartName::Body))
    return Parsed::Fail("a glider needs a Body part");
  return Parsed::Ok(std::move(result));
}

GliderDesign FallbackGliderDesign() {
  GliderPiece body;
  body.size = {0.5f, 0.4f, 2.0f};
  body.color = engine::HexColor(0xF4F6F8);
  return GliderDesign{{GliderPartDesign{GliderPartName::Body, {body}, false}}};
}

}  // namespace loftwing::game
