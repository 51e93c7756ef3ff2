/*
 * Builds a pilot's bones out of mesh pieces and later hands them over to physics. Rig adds
 * colliders but no rigid bodies, so until the fall a bone's motion is that of the body its
 * collider is attached to. SetFalling depends on that order: it reads both velocities through the
 * colliders, then moves the figure out, and then creates the bodies and the neck joint.
 * RagdollBone carries collisions up to the figure.
 */
#include "game/flight/landing/ragdoll.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/cone_twist_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/flight/landing/character_controller.h"

namespace loftwing::game {
namespace {

constexpr float kBoneDrag = 0.1f;
constexpr float kBoneAngularDrag = 0.6f;
constexpr engine::ConeTwistJoint::Limits kNeck{35.0f, 35.0f, 25.0f};

const engine::Mesh* MeshOf(const engine::GameObject& piece) {
  const auto* renderer = piece.GetComponent<engine::MeshRenderer>();
  return renderer != nullptr ? renderer->mesh.get() : nullptr;
}

// Where the bone's collider is: the velocity its carrier gives that point now.
glm::vec3 CarriedVelocity(const engine::GameObject& bone) {
  const auto* collider = bone.GetComponent<engine::Collider>();
  const engine::Rigidbody* carrier = collider != nullptr ? collider->attachedRigidbody() : nullptr;
  // The velocity at a point includes the carrier's spin, so in a tumbling glider the head and the
  // torso can start out at different speeds.
  return carrier != nullptr ? carrier->GetPointVelocity(bone.transform().position())
                            : glm::vec3(0.0f);
}

engine::Rigidbody& MakeBody(engine::GameObject& bone, float mass, const glm::vec3& velocity) {
  auto& body = bone.AddComponent<engine::Rigidbody>();
  body.setMass(mass);
  body.setDrag(kBoneDrag);
  body.setAngularDrag(kBoneAngularDrag);
  body.setVelocity(velocity);
  return body;
}

}  // namespace

bool Ragdoll::Rig(engine::GameObject& figure) {
  // Held as a separate list, because creating the head bone and moving pieces under it changes the
  // figure's own children during the loop.
  std::vector<engine::Transform*> pieces = figure.transform().children();
  // The torso's box is sized from its mesh, so a first piece without one ends the rigging before
  // anything has been added to the figure.
  if (pieces.empty() || MeshOf(pieces.front()->gameObject()) == nullptr)
    return false;
  engine::GameObject& torsoBone = pieces.front()->gameObject();
  const engine::Mesh& torsoMesh = *MeshOf(torsoBone);
  torsoBone.AddComponent<engine::BoxCollider>().setSize(torsoMesh.boundsMax() -
                                                        torsoMesh.boundsMin());
  torsoBone.AddComponent<RagdollBone>();

  auto& ragdoll = figure.AddComponent<Ragdoll>();
  ragdoll.torso = &torsoBone;
  if (pieces.size() > 1) {
    // The head pieces turn about the head's centre: the first of them.
    engine::GameObject& headBone = figure.runtime().CreateObject("Head", &figure.transform());
    headBone.setLayer(figure.layer());
    headBone.transform().SetPosition(pieces[1]->position());
    float radius = 0.0f;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      if (const engine::Mesh* mesh = MeshOf(pieces[i]->gameObject()))
        radius = std::max(radius, mesh->boundsRadius());
      // Pieces without a mesh move under the head too; they just add nothing to its radius.
      pieces[i]->SetParent(&headBone.transform());
    }
    headBone.AddComponent<engine::SphereCollider>().setRadius(radius);
    headBone.AddComponent<RagdollBone>();
    ragdoll.head = &headBone;
  }
  return true;
}

void Ragdoll::SetFalling(engine::Transform* looseUnder) {
  if (falling_)
    return;
  falling_ = true;
  engine::GameObject* torsoBone = torso.get();
  engine::GameObject* headBone = head.get();
  // Taken while the bones still ride in the glider's body.
  const glm::vec3 torsoVelocity =
      torsoBone != nullptr ? CarriedVelocity(*torsoBone) : glm::vec3(0.0f);
  const glm::vec3 headVelocity = headBone != nullptr ? CarriedVelocity(*headBone) : glm::vec3(0.0f);
  transform().SetParent(looseUnder, true);
  // A figure without a torso has still been moved out and counts as falling; one without a head
  // drops as a single body.
  if (torsoBone == nullptr)
    return;
  engine::Rigidbody& torsoBody = MakeBody(*torsoBone, kTorsoMass, torsoVelocity);
  if (headBone == nullptr)
    return;
  MakeBody(*headBone, kHeadMass, headVelocity);
  auto& neck = headBone->AddComponent<engine::ConeTwistJoint>();
  neck.setConnectedBody(&torsoBody);
  const glm::vec3 neckPoint =
      (torsoBone->transform().position() + headBone->transform().position()) * 0.5f;
  // The joint sits on the head, so the midpoint is turned into the head's own space. With the
  // torso at height 1.0 and the head at 1.6, the neck is at 1.3 in the world.
  neck.setAnchor(headBone->transform().InverseTransformPoint(neckPoint));
  neck.setAxis({0.0f, 1.0f, 0.0f});
  neck.setLimits(kNeck);
}

void RagdollBone::OnCollisionEnter(const engine::Collision& collision) {
  // The lookup still works after the fall begins, since the figure is moved as a whole and its
  // bones stay below it.
  if (CharacterController* figure = gameObject().GetComponentInParent<CharacterController>())
    figure->OnBoneCollision(collision);
}

}  // namespace loftwing::game
