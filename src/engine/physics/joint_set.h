#pragma once
// The world's joints and their Bullet constraints. Joints form at the start of a step once both
// bodies are in the world, let go when either body's entry leaves or is rebuilt (forming again
// from the poses then), and break after a step in which they held more than their break force.
// Only joints waiting to form, and formed joints with an awake body, are looked at per step.

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/body_handle.h"
#include "engine/physics/fwd.h"

namespace loftwing::engine {

class BodyTable;
class BulletWorld;
class Joint;
struct PhysicsBody;

class JointSet {
 public:
  JointSet(BodyTable& bodies, BulletWorld& bullet);
  ~JointSet();
  JointSet(const JointSet&) = delete;
  JointSet& operator=(const JointSet&) = delete;

  void Register(Joint& joint);
  void Unregister(Joint& joint);
  // The joint's settings changed: it forms again at the next step.
  void Changed(Joint& joint);
  btTypedConstraint* ConstraintOf(const Joint& joint) const;
  // Before a rigid body's entry leaves the world: its joints let go of it.
  void Release(const PhysicsBody& body);
  // The world goes: every constraint leaves it, and no joint reaches back.
  void DetachAll();

  // Forms the joints that wait for it.
  void BeforeStep();
  // Breaks the joints that held too much in the step just taken.
  void AfterStep();
  // Tells the objects of the joints that broke.
  void DispatchBreaks();

 private:
  struct Entry {
    Ref<Joint> joint;
    std::unique_ptr<btTypedConstraint> constraint;
    btJointFeedback feedback;
    BodyHandle self;
    BodyHandle other;  // none for the world
  };

  Entry* Find(const Joint& joint) const;
  // The body of a component while it is in the world.
  btRigidBody* RigidOf(const Rigidbody* rigidbody) const;
  void Form(Entry& entry);
  void LetGo(Entry& entry);

  BodyTable& bodies_;
  BulletWorld& bullet_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::size_t waiting_ = 0;  // entries without a constraint, broken ones apart
  std::vector<Ref<Joint>> broke_;
};

}  // namespace loftwing::engine
