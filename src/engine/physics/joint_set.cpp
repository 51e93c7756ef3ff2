/*
 * Keeps one entry per registered joint and moves it between waiting, formed and broken. BeforeStep
 * builds constraints for waiting entries, AfterStep reads the forces Bullet wrote and breaks
 * overloaded joints, and DispatchBreaks runs the callbacks later, when no loop over the entries is
 * in progress. The waiting count lets a step with nothing to form return at once, so every change
 * of state must keep it exact.
 */
#include "engine/physics/joint_set.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/physics/body_table.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace loftwing::engine {
namespace {

// The joint's frame in the world: at `point`, its x axis along `axis`.
btTransform JointFrame(const btVector3& point, btVector3 axis) {
  // An axis shorter than about 1e-6 has no usable direction and would divide by zero when
  // normalized; x stands in.
  if (axis.length2() < 1e-12f)
    axis.setValue(1, 0, 0);
  axis.normalize();
  btVector3 y;
  btVector3 z;
  btPlaneSpace1(axis, y, z);
  // The constructor takes rows, so the axis, y and z end up as columns. An axis of (1, 0, 0) gives
  // the identity.
  const btMatrix3x3 basis(axis.x(), y.x(), z.x(), axis.y(), y.y(), z.y(), axis.z(), y.z(), z.z());
  return btTransform(basis, point);
}

}  // namespace

btRigidBody* JointSet::RigidOf(const Rigidbody* rigidbody) const {
  const PhysicsBody* body = rigidbody != nullptr ? bodies_.Get(rigidbody->body_) : nullptr;
  return body != nullptr && body->inWorld ? body->rigid() : nullptr;
}

JointSet::JointSet(BodyTable& bodies, BulletWorld& bullet) : bodies_(bodies), bullet_(bullet) {}

JointSet::~JointSet() {
  DetachAll();
}

void JointSet::DetachAll() {
  for (const auto& entry : entries_) {
    LetGo(*entry);
    // Cuts the way back, so that a joint outliving this set does not call into the world from its
    // destructor.
    if (Joint* joint = entry->joint.get())
      joint->world_ = nullptr;
  }
  entries_.clear();
  waiting_ = 0;
}

JointSet::Entry* JointSet::Find(const Joint& joint) const {
  for (const auto& entry : entries_) {
    if (entry->joint.unchecked() == &joint)
      return entry.get();
  }
  return nullptr;
}

void JointSet::Register(Joint& joint) {
  if (Find(joint) != nullptr)
    return;
  auto& entry = entries_.emplace_back(std::make_unique<Entry>());
  entry->joint = joint;
  ++waiting_;
}

void JointSet::Unregister(Joint& joint) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&joint](const auto& entry) { return entry->joint == &joint; });
  if (it == entries_.end())
    return;
  // Tested before LetGo, which leaves every entry without a constraint. Formed and broken joints
  // are not in the count.
  if ((*it)->constraint == nullptr && !joint.broken_)
    --waiting_;
  LetGo(**it);
  entries_.erase(it);
}

void JointSet::Changed(Joint& joint) {
  // A waiting joint needs nothing, as Form reads the current settings, and a broken one stays
  // broken.
  if (Entry* entry = Find(joint); entry != nullptr && entry->constraint != nullptr) {
    LetGo(*entry);
    ++waiting_;
  }
}

btTypedConstraint* JointSet::ConstraintOf(const Joint& joint) const {
  const Entry* entry = Find(joint);
  return entry != nullptr ? entry->constraint.get() : nullptr;
}

void JointSet::Release(const PhysicsBody& body) {
  for (const auto& entry : entries_) {
    // Matches by handle on either side, so a body that is only the connected one also frees its
    // joints.
    if (entry->constraint != nullptr &&
        (entry->self == body.handle || entry->other == body.handle)) {
      LetGo(*entry);
      ++waiting_;
    }
  }
}

void JointSet::LetGo(Entry& entry) {
  if (entry.constraint == nullptr)
    return;
  // Bullet's world keeps a plain pointer, so the constraint leaves it before being destroyed. The
  // waiting count is left to the callers, because a joint that breaks must not be counted again.
  bullet_.world().removeConstraint(entry.constraint.get());
  entry.constraint.reset();
}

void JointSet::BeforeStep() {
  if (waiting_ == 0)
    return;
  for (const auto& entry : entries_) {
    if (entry->constraint == nullptr && !entry->joint.unchecked()->broken_)
      Form(*entry);
  }
}

// Returning early leaves the entry counted as waiting, so it is tried again before the next step.
void JointSet::Form(Entry& entry) {
  const Joint& joint = *entry.joint.unchecked();
  const Rigidbody* own = joint.gameObject().GetComponent<Rigidbody>();
  const Rigidbody* connected = joint.connectedBody_.get();
  btRigidBody* self = RigidOf(own);
  btRigidBody* other = connected != nullptr ? RigidOf(connected) : nullptr;
  // Waits for its bodies; one whose connected body was destroyed stays slack.
  if (self == nullptr || (joint.connected_ && (other == nullptr || other == self)))
    return;
  const Transform& t = own->transform();
  const btTransform frame = JointFrame(ToBullet(t.TransformPoint(joint.anchor_)),
                                       ToBullet(t.TransformDirection(joint.axis_)));
  // With the automatic anchor both sides share one world frame, so the joint starts without error.
  // An explicit anchor moves only the origin, and the solver then pulls the two points together.
  btTransform otherFrame = frame;
  if (!joint.autoConnectedAnchor_) {
    const glm::vec3 at = connected != nullptr
                             ? connected->transform().TransformPoint(joint.connectedAnchor_)
                             : joint.connectedAnchor_;
    otherFrame.setOrigin(ToBullet(at));
  }
  btRigidBody& otherBody = other != nullptr ? *other : btTypedConstraint::getFixedBody();
  // Each frame goes into its body's own space: for an unrotated body at x = 2, an anchor at world
  // x = 5 becomes x = 3.
  entry.constraint =
      joint.CreateConstraint(*self, otherBody, self->getWorldTransform().inverse() * frame,
                             otherBody.getWorldTransform().inverse() * otherFrame);
  joint.ApplyLimits(*entry.constraint);
  entry.feedback = btJointFeedback();
  // Bullet keeps this address and writes to it while solving. Entries are allocated one by one, so
  // it holds when the vector grows.
  entry.constraint->setJointFeedback(&entry.feedback);
  entry.constraint->enableFeedback(true);
  bullet_.world().addConstraint(entry.constraint.get(), !joint.enableCollision_);
  entry.self = own->body_;
  entry.other = connected != nullptr ? connected->body_ : BodyHandle{};
  if (other != nullptr && !joint.enableCollision_) {
    // Contacts the two had before they were joined would linger in their pair's manifold.
    btBroadphaseProxy* a = self->getBroadphaseHandle();
    btBroadphaseProxy* b = other->getBroadphaseHandle();
    if (a != nullptr && b != nullptr)
      bullet_.world().getPairCache()->removeOverlappingPair(a, b, &bullet_.dispatcher());
    other->activate(true);
  }
  // A sleeping body would not be solved and so would ignore its new joint.
  self->activate(true);
  --waiting_;
}

void JointSet::AfterStep() {
  for (const auto& entry : entries_) {
    btTypedConstraint* constraint = entry->constraint.get();
    // A sleeping pair was not solved: its feedback is from before it slept.
    if (constraint == nullptr ||
        (!constraint->getRigidBodyA().isActive() && !constraint->getRigidBodyB().isActive())) {
      continue;
    }
    Joint& joint = *entry->joint.unchecked();
    joint.currentForce_ = ToGlm(entry->feedback.m_appliedForceBodyA);
    // Written as a negation so that a NaN force does not break the joint; a force equal to the
    // limit holds too.
    if (!(glm::length(joint.currentForce_) > joint.breakForce_))
      continue;
    // The waiting count is not raised here: a broken joint must not form again until it is enabled
    // anew.
    LetGo(*entry);
    joint.broken_ = true;
    broke_.emplace_back(joint);
  }
}

void JointSet::DispatchBreaks() {
  if (broke_.empty())
    return;
  // Taken into a local list first, so the loop does not depend on the member while callbacks run.
  const std::vector<Ref<Joint>> broke = std::move(broke_);
  broke_.clear();
  for (const Ref<Joint>& ref : broke) {
    Joint* joint = ref.get();
    if (joint == nullptr)
      continue;
    const auto& components = joint->gameObject().components();
    const std::size_t count = components.size();
    // Components added by a callback are not told of this break; the second bound covers a list
    // that shrinks.
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
      Component* component = components[i].get();
      // Checked before each call, since an earlier callback may have destroyed the joint or
      // switched this component off.
      if (component->isActiveAndEnabled() && ref.alive())
        GuardedCall([&] { component->OnJointBreak(*joint); });
    }
  }
}

}  // namespace loftwing::engine
