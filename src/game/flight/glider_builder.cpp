#include "game/flight/glider_builder.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/data/json_reader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/glider/glider_part.h"
#include "game/flight/glider_design.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "GliderBuilder";
// Steering torques meet this much resistance, so the glider answers the stick without spinning.
constexpr float kAngularDrag = 6.0f;
// The flight's turning inertia (pitch, yaw, roll), the same at every upgrade: with the steering
// torque and the drag above, a full stick turns the nose about 2.5 rad/s and rolls about 3.5.
constexpr glm::vec3 kFlightInertia{1.35f, 1.5f, 0.95f};

// Sizes the collider from the same numbers as meshOf, so the two must change together. The box of
// a cylinder or cone repeats x as its depth: size (0.4, 1.2, 0.9) collides as 0.4 by 1.2 by 0.4.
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

// A missing file and a malformed one both end in a logged error and the plain body, so the caller
// gets a design to build and needs no error path.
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

// The designs one registration of the template has read, each file parsed once: a design may run
// to megabytes, and a glider is built at every launch and respawn. A file that cannot be used is
// remembered as the plain body it falls back to, so it is reported once, not at every spawn.
class GliderDesigns {
 public:
  const GliderDesign& Get(const engine::Runtime& runtime, const std::string& path) {
    auto found = designs_.find(path);
    if (found == designs_.end())
      found = designs_.emplace(path, loadDesign(runtime, path)).first;
    return found->second;
  }

 private:
  std::map<std::string, GliderDesign> designs_;
};

// The instance data's "design", or the default design when there is none.
std::string designPath(const nlohmann::json& data) {
  // Null data means that the caller asked for no particular design, so it is not logged as an
  // error.
  if (data.is_null())
    return kDefaultGliderDesign;
  const engine::JsonReader reader = engine::JsonReader(data, "glider").AsObject(true);
  std::string path = reader.OptionalString("design", kDefaultGliderDesign);
  // Checked after the read, because the reader keeps the error while OptionalString still returns
  // a value. Bad instance data leads to the default design, whereas a path that cannot be loaded
  // leads to the plain body in loadDesign.
  if (!reader.ok()) {
    Logger::LogError(kTag, "Malformed glider instance data (" + reader.error() +
                               "); building the default design");
    return kDefaultGliderDesign;
  }
  return path;
}

// The object a piece goes under: its part, or the part's child for its group.
engine::GameObject& holderOf(engine::Scene& scene, engine::GameObject& part,
                             const GliderPiece& piece,
                             std::map<std::string, engine::GameObject*>& groups) {
  // The map belongs to one part, so the same group name in two parts makes two separate objects.
  // The first piece of a group creates the object and fixes its position, which makes the order of
  // pieces in the design matter.
  if (piece.group.empty())
    return part;
  auto found = groups.find(piece.group);
  if (found == groups.end()) {
    engine::GameObject& group = scene.CreateObject(piece.group, &part.transform());
    group.setLayer(kGliderLayer);
    group.transform().SetLocalPosition(piece.position);
    found = groups.emplace(piece.group, &group).first;
  }
  return *found->second;
}

void buildPart(engine::Scene& scene, engine::GameObject& partObject, const GliderPartDesign& part,
               GliderController& controller) {
  std::map<std::string, engine::GameObject*> groups;
  for (const GliderPiece& piece : part.pieces) {
    engine::GameObject& holder = holderOf(scene, partObject, piece, groups);
    engine::GameObject& pieceObject = scene.CreateObject("Piece", &holder.transform());
    pieceObject.setLayer(kGliderLayer);
    // Piece positions are the part's; a group sits at its first piece.
    const glm::vec3 holderOffset =
        &holder == &partObject ? glm::vec3(0.0f) : holder.transform().localPosition();
    pieceObject.transform().SetLocalPosition(piece.position - holderOffset);
    pieceObject.transform().SetLocalEulerAngles(piece.rotation);
    engine::Material material;
    material.color = piece.color;
    pieceObject.AddComponent<engine::MeshRenderer>(GliderPieceMesh(piece), material);
    addCollider(pieceObject, piece);
    if (piece.spins && &holder != &partObject &&
        std::find(controller.propellers.begin(), controller.propellers.end(), &holder) ==
            controller.propellers.end()) {
      controller.propellers.emplace_back(&holder);
    }
  }
  if (part.spins)
    controller.propellers.emplace_back(&partObject);
}

}  // namespace

engine::MeshPtr GliderPieceMesh(const GliderPiece& piece) {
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

// The design is only read during the call. The root is returned active, at the place CreateObject
// gave it; positioning it is left to the caller.
engine::GameObject& BuildGlider(engine::Scene& scene, engine::Transform* parent,
                                const GliderDesign& design) {
  engine::GameObject& glider = scene.CreateObject("Glider", parent);
  glider.setLayer(kGliderLayer);
  auto& body = glider.AddComponent<engine::Rigidbody>();
  body.setAngularDrag(kAngularDrag);
  body.setInertiaTensor(kFlightInertia);
  glider.AddComponent<Glider>();
  glider.AddComponent<GliderFlyingSystem>();
  auto& controller = glider.AddComponent<GliderController>();
  for (const GliderPartDesign& part : design.parts) {
    engine::GameObject& partObject =
        scene.CreateObject(std::string(Name(part.part)), &glider.transform());
    partObject.setLayer(kGliderLayer);
    auto& gliderPart = partObject.AddComponent<GliderPart>();
    gliderPart.partModel.gliderPartName = part.part;
    // Closed parts are listed too, in design order, so the controller can reach them while their
    // objects are inactive.
    controller.gliderParts.emplace_back(&gliderPart);
    buildPart(scene, partObject, part, controller);
    // Parts wait closed until the glider upgrade opens them; the body is always there.
    partObject.SetActive(part.part == GliderPartName::Body);
  }
  return glider;
}

void RegisterGliderTemplate(engine::Templates& templates) {
  // The template owns its designs: they live as long as the registration, that is the runtime.
  auto designs = std::make_shared<GliderDesigns>();
  templates.Register(kGliderTemplate,
                     [designs](const engine::TemplateContext& context) -> engine::GameObject& {
                       return BuildGlider(context.scene, context.parent,
                                          designs->Get(context.runtime, designPath(context.data)));
                     });
}

}  // namespace loftwing::game
