#include "game/flight/glider_builder.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/json_reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/flight/glider_design.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "GliderBuilder";

engine::MeshPtr meshOf(const GliderPiece& piece) {
  switch (piece.shape) {
    case GliderPiece::Shape::Wedge:
      return engine::MakeWedge(piece.size);
    case GliderPiece::Shape::Cylinder:
      return engine::MakeCylinder(piece.size.x * 0.5f, piece.size.y, 10);
    case GliderPiece::Shape::Cone:
      return engine::MakeCone(piece.size.x * 0.5f, piece.size.y, 10);
    case GliderPiece::Shape::Sphere:
      return engine::MakeSphere(piece.size.x * 0.5f, 1);
    case GliderPiece::Shape::Box:
      break;
  }
  return engine::MakeBox(piece.size);
}

void addCollider(engine::GameObject& object, const GliderPiece& piece) {
  if (!piece.collides)
    return;
  if (piece.shape == GliderPiece::Shape::Sphere) {
    object.AddComponent<engine::SphereCollider>().setRadius(piece.size.x * 0.5f);
    return;
  }
  // Round pieces collide as their bounding box: close enough for a tumbling glider.
  const glm::vec3 box =
      piece.shape == GliderPiece::Shape::Box || piece.shape == GliderPiece::Shape::Wedge
          ? piece.size
          : glm::vec3(piece.size.x, piece.size.y, piece.size.x);
  object.AddComponent<engine::BoxCollider>().setSize(box);
}

GliderDesign loadDesign(const engine::Runtime& runtime, const std::string& path) {
  engine::Result<std::string> text = runtime.resources().LoadText(path);
  if (!text) {
    Logger::LogError(kTag, "Glider design " + path + " not found; building a plain body");
    return FallbackGliderDesign();
  }
  engine::Result<GliderDesign> design = ParseGliderDesign(text.value(), path);
  if (!design) {
    Logger::LogError(kTag, "Glider design " + path + " is malformed (" + design.error() +
                               "); building a plain body");
    return FallbackGliderDesign();
  }
  return std::move(design).value();
}

// The instance data's "design", or the default design when there is none.
std::string designPath(const nlohmann::json& data) {
  if (data.is_null())
    return kDefaultGliderDesign;
  const engine::JsonReader reader = engine::JsonReader(data, "glider").AsObject(true);
  std::string path = reader.OptionalString("design", kDefaultGliderDesign);
  if (!reader.ok()) {
    Logger::LogError(kTag, "Malformed glider instance data (" + reader.error() +
                               "); building the default design");
    return kDefaultGliderDesign;
  }
  return path;
}

}  // namespace

engine::GameObject& BuildGlider(engine::Scene& scene, engine::Transform* parent,
                                const GliderDesign& design) {
  engine::GameObject& glider = scene.CreateObject("Glider", parent);
  for (const GliderPartDesign& part : design.parts) {
    engine::GameObject& partObject =
        scene.CreateObject(std::string(Name(part.part)), &glider.transform());
    for (const GliderPiece& piece : part.pieces) {
      engine::GameObject& pieceObject = scene.CreateObject("Piece", &partObject.transform());
      pieceObject.transform().SetLocalPosition(piece.position);
      pieceObject.transform().SetLocalEulerAngles(piece.rotation);
      engine::Material material;
      material.color = piece.color;
      pieceObject.AddComponent<engine::MeshRenderer>(meshOf(piece), material);
      addCollider(pieceObject, piece);
    }
  }
  return glider;
}

void RegisterGliderTemplate(engine::Templates& templates) {
  templates.Register(kGliderTemplate,
                     [](const engine::TemplateContext& context) -> engine::GameObject& {
                       return BuildGlider(context.scene, context.parent,
                                          loadDesign(context.runtime, designPath(context.data)));
                     });
}

}  // namespace loftwing::game
