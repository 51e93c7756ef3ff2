#include "game/flight/glider_builder.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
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
  engine::Result<GliderDesign> design =
      ParseGliderDesign(nlohmann::json::parse(text.value(), nullptr, false));
  if (!design) {
    Logger::LogError(kTag, "Glider design " + path + " is malformed (" + design.error() +
                               "); building a plain body");
    return FallbackGliderDesign();
  }
  return std::move(design).value();
}

}  // namespace

void RegisterGliderTemplate(engine::Templates& templates) {
  templates.Register(
      kGliderTemplate, [](const engine::TemplateContext& context) -> engine::GameObject& {
        const std::string path =
            context.data.is_object()
                ? context.data.value("design", std::string(kDefaultGliderDesign))
                : std::string(kDefaultGliderDesign);
        const GliderDesign design = loadDesign(context.runtime, path);
        engine::GameObject& glider = context.scene.CreateObject("Glider", context.parent);
        for (const GliderPartDesign& part : design.parts) {
          engine::GameObject& partObject =
              context.scene.CreateObject(std::string(Name(part.part)), &glider.transform());
          for (const GliderPiece& piece : part.pieces) {
            engine::GameObject& pieceObject =
                context.scene.CreateObject("Piece", &partObject.transform());
            pieceObject.transform().SetLocalPosition(piece.position);
            pieceObject.transform().SetLocalEulerAngles(piece.rotation);
            engine::Material material;
            material.color = piece.color;
            pieceObject.AddComponent<engine::MeshRenderer>(meshOf(piece), material);
            addCollider(pieceObject, piece);
          }
        }
        return glider;
      });
}

}  // namespace loftwing::game
