#pragma once
// The "Glider" template: a glider of a design ready to fly. Its root carries the flight's rigid
// body, the flight model and the glider controller; below it, one part object per part name (a
// "Body", a "LeftWing"...) with its GliderPart, holding its pieces' meshes and colliders. Only the
// body is open at first; the controller opens the others as the glider upgrade unlocks them. The
// pilot figure is the group "Pilot" of the body part. The design is named by the instance data's
// "design" ("Gliders/Classic" when absent); each design file is read once per registration.

#include "engine/core/fwd.h"
#include "engine/render/mesh.h"

namespace loftwing::game {

inline constexpr const char* kGliderTemplate = "Glider";
inline constexpr const char* kDefaultGliderDesign = "Gliders/Classic";
// The layer of every glider object, which the launch's pick ray looks for.
inline constexpr int kGliderLayer = 8;

struct GliderDesign;
struct GliderPiece;

// The mesh of one piece, in the piece's own frame (the app icon is drawn from these too).
engine::MeshPtr GliderPieceMesh(const GliderPiece& piece);
void RegisterGliderTemplate(engine::Templates& templates);
// The objects of `design` under `parent`: what the template builds once the design is read.
engine::GameObject& BuildGlider(engine::Scene& scene, engine::Transform* parent,
                                const GliderDesign& design);

}  // namespace loftwing::game
