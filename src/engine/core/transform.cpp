/*
 * Keeps a tree of poses, storing the local values as truth and deriving the world values from them
 * on demand. Reads climb the parent chain and cache what they compute; writes end in MarkChanged,
 * which drops those caches down the tree and notifies watchers there. World setters first convert
 * their argument to the parent's space, then store it as a local value. A second set of reads
 * gives the drawn pose, blended between physics steps while the recorded step motion still matches
 * the change count and fixed time. Reparenting has to keep child lists, watcher counts and caches
 * in agreement.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {
namespace {

// Maps an angle into [0, 360): -30 becomes 330 and 725 becomes 5.
float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f)
    wrapped += 360.0f;
  // fmod can return 360 for tiny negative inputs after the addition.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first. EulerFromQuat is derived for this exact order, so the two
  // must change together.
  return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
  // For R = Ry * Rx * Rz: R12 = -sin x, R02/R22 give y, R10/R11 give z (row, column).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // glm indexes matrices column first; this lets the formulas below read as row, column.
  auto at = [&m](int row, int column) { return m[column][row]; };
  // Rounding can push the element slightly past 1 in size, where asin would give NaN.
  const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // With x near 90 or -90 degrees both atan2 arguments for y and z vanish, as the two turns share
  // one axis. The other branch leaves z at 0 and gives y the combined turn: (90, 50, 20) reads
  // back as about (90, 30, 0), the same rotation.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  return {wrapDegrees(degrees.x), wrapDegrees(degrees.y), wrapDegrees(degrees.z)};
}

Transform::~Transform() {
  LW_ASSERT(watcher_ == nullptr, "a watched transform must be let go before it is destroyed");
  DetachFromParent();
  // Children outlive the link: they become roots with their local values unchanged, and must
  // forget world values that included this transform.
  for (Transform* child : children_) {
    child->parent_ = nullptr;
    child->DropCachedWorld();
  }
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  // Normalizing here keeps rounding from building up when rotations are multiplied onto each other
  // again and again.
  localRotation_ = glm::normalize(rotation);
  MarkChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkChanged();
}

glm::vec3 Transform::localEulerAngles() const {
  return EulerFromQuat(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(QuatFromEuler(degrees));
}

glm::vec3 Transform::position() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

// Multiplies rotations up the chain instead of extracting one from the world matrix, which may
// hold scale and shear.
glm::quat Transform::rotation() const {
  if ((cachedWorld_ & kWorldRotation) == 0) {
    world().rotation = parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
    cachedWorld_ |= kWorldRotation;
  }
  return world_->rotation;
}

glm::vec3 Transform::eulerAngles() const {
  return EulerFromQuat(rotation());
}

// A per-axis product that ignores the rotations between levels, so under a rotated, unevenly
// scaled parent it only approximates the true world scale.
glm::vec3 Transform::lossyScale() const {
  return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
  // World rotation is parent * local, so the local one is inverse(parent) * world.
  SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(QuatFromEuler(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  // As SetPosition then SetRotation, with one change for watchers to hear.
  if (parent_ == nullptr) {
    localPosition_ = position;
    localRotation_ = glm::normalize(rotation);
  } else {
    localPosition_ = parent_->InverseTransformPoint(position);
    localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * rotation);
  }
  MarkChanged();
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Transform::CachedWorldValues& Transform::world() const {
  if (world_ == nullptr)
    world_ = std::make_unique<CachedWorldValues>();
  return *world_;
}

// The recursion also fills the matrix of each ancestor, which keeps the rule that DropCachedWorld
// relies on.
const glm::mat4& Transform::WorldMatrix() const {
  if ((cachedWorld_ & kWorldMatrix) == 0) {
    world().matrix = parent_ != nullptr ? parent_->WorldMatrix() * localMatrix() : localMatrix();
    cachedWorld_ |= kWorldMatrix;
  }
  return world_->matrix;
}

glm::mat4 Transform::localToWorldMatrix() const {
  return WorldMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
  if ((cachedWorld_ & kWorldInverse) == 0) {
    world().inverse = glm::inverse(WorldMatrix());
    cachedWorld_ |= kWorldInverse;
  }
  return world_->inverse;
}

void Transform::DropCachedWorld() const {
  // Nothing kept here means nothing kept below, so the walk can stop. A new cached value must read
  // the parent's cached values too, or stale ones would survive under this early exit.
  if (cachedWorld_ == 0)
    return;
  cachedWorld_ = 0;
  for (const Transform* child : children_)
    child->DropCachedWorld();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  return glm::vec3(WorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
  const glm::quat delta = QuatFromEuler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // A delta on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 direction = target - position();
  // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
  if (glm::dot(direction, direction) < 1e-12f)
    return;
  const glm::vec3 f = glm::normalize(direction);
  glm::vec3 r = glm::cross(worldUp, f);
  // A worldUp along the view direction gives a zero cross product, so the z axis stands in.
  // Looking straight up with the default worldUp yields right (-1, 0, 0) and up (0, 0, 1).
  if (glm::dot(r, r) < 1e-12f)
    r = glm::cross(glm::vec3(0, 0, 1), f);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::SetWatcher(Watcher* watcher, std::uint32_t tag) {
  LW_ASSERT(watcher == nullptr || watcher_ == nullptr || watcher_ == watcher,
            "a transform has one watcher at a time");
  const bool was = watcher_ != nullptr;
  watcher_ = watcher;
  watchTag_ = tag;
  // The count moves only when the watched state flips; setting the same watcher with a new tag
  // leaves it alone.
  if (was != (watcher != nullptr))
    CountWatched(watcher != nullptr ? 1 : -1);
}

void Transform::NotifyWatcher() const {
  if (watcher_ != nullptr)
    watcher_->TransformChanged(watchTag_);
}

void Transform::NotifyWatchersBelow() const {
  NotifyWatcher();
  // Watchers run while children_ is being iterated, so a TransformChanged handler must not add,
  // remove or reorder children on this path.
  for (const Transform* child : children_) {
    if (child->watchedBelow_ != 0)
      child->NotifyWatchersBelow();
  }
}

void Transform::CountWatched(std::int64_t delta) {
  for (Transform* t = this; t != nullptr; t = t->parent_)
    t->watchedBelow_ = static_cast<std::uint32_t>(t->watchedBelow_ + delta);
}

void Transform::SetStepMotion(const glm::vec3& fromPosition, const glm::quat& fromRotation,
                              double stepTime) {
  // Stamps the current change count, so the step's pose must be written before this call; any
  // later MarkChanged makes the motion stale. Only caches are dropped here, since MarkChanged
  // would raise the count past the stamp and notify watchers.
  stepMotion_ = {fromPosition, fromRotation, stepTime, changeCount_};
  DropCachedWorld();
}

void Transform::ClearStepMotion() {
  stepMotion_.stepTime = kNoStep;
  DropCachedWorld();
}

bool Transform::StepShare(float& share) const {
  if (stepMotion_.stepTime == kNoStep || stepMotion_.changeCount != changeCount_)
    return false;
  const Time& time = gameObject().runtime().time();
  // The motion counts only for the latest fixed step, and the times are compared exactly.
  if (stepMotion_.stepTime != time.fixedTime())
    return false;
  share = time.fixedStepProgress();
  return true;
}

// Checks only whether a motion is recorded, not whether it still holds. A stale one just sends
// callers down the longer path, where StepShare rejects it.
bool Transform::DrawnAtPose() const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t->stepMotion_.stepTime != kNoStep)
      return false;
  }
  return true;
}

// With a step from x = 2 to x = 3 and a share of 0.25, this gives 2.25. Without a motion of its
// own, the object follows its parent's drawn matrix.
glm::vec3 Transform::renderedPosition() const {
  if (float share = 0.0f; StepShare(share))
    return glm::mix(stepMotion_.fromPosition, position(), share);
  return parent_ != nullptr
             ? glm::vec3(parent_->renderedLocalToWorldMatrix() * glm::vec4(localPosition_, 1.0f))
             : localPosition_;
}

glm::quat Transform::renderedRotation() const {
  if (float share = 0.0f; StepShare(share))
    return glm::slerp(stepMotion_.fromRotation, rotation(), share);
  if (parent_ == nullptr || parent_->DrawnAtPose())
    return rotation();
  return parent_->renderedRotation() * localRotation_;
}

glm::mat4 Transform::renderedLocalToWorldMatrix() const {
  if (DrawnAtPose())
    return WorldMatrix();
  // Below a body drawn between its steps, the matrix holds all frame long and is read for every
  // mesh hanging there.
  const Time& time = gameObject().runtime().time();
  const double fixedTime = time.fixedTime();
  const float share = time.fixedStepProgress();
  CachedWorldValues& kept = world();
  // Both values form the key: several frames can fall within one step with different shares, and
  // the same share can recur after a later step.
  if ((cachedWorld_ & kRenderedMatrix) == 0 || kept.renderedAt != fixedTime ||
      kept.renderedShare != share) {
    kept.rendered = DrawnMatrix();
    kept.renderedAt = fixedTime;
    kept.renderedShare = share;
    cachedWorld_ |= kRenderedMatrix;
  }
  return kept.rendered;
}

glm::mat4 Transform::DrawnMatrix() const {
  if (float share = 0.0f; StepShare(share)) {
    // The drawn pose differs from the physics one by a rigid move; scale and shear stay as they
    // are.
    auto pose = [](const glm::vec3& position, const glm::quat& rotation) {
      return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    };
    const glm::mat4 drawn = pose(glm::mix(stepMotion_.fromPosition, position(), share),
                                 glm::slerp(stepMotion_.fromRotation, rotation(), share));
    // Read right to left: the world matrix, then the physics pose undone, then the drawn pose
    // applied.
    return drawn * glm::inverse(pose(position(), rotation())) * WorldMatrix();
  }
  if (parent_ == nullptr || parent_->DrawnAtPose())
    return WorldMatrix();
  return parent_->renderedLocalToWorldMatrix() * localMatrix();
}

void Transform::DetachFromParent() {
  if (parent_ == nullptr)
    return;
  // The whole subtree's count leaves the ancestors, which must happen while parent_ still points
  // at them.
  if (watchedBelow_ != 0)
    parent_->CountWatched(-static_cast<std::int64_t>(watchedBelow_));
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refusing a descendant as parent keeps the tree free of cycles, on which each upward walk here
  // depends to end.
  if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
    return;
  }
  // Read before detaching, because these values depend on the old parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
    if (watchedBelow_ != 0)
      parent_->CountWatched(watchedBelow_);
  }
  if (worldPositionStays) {
    SetPositionAndRotation(worldPosition, worldRotation);
    const glm::vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : glm::vec3(1.0f);
    // A world scale of 2 under a parent scale of 4 becomes a local 0.5.
    SetLocalScale(worldScale / parentScale);
  }
  // Needed even when the local values stay the same, because the world values changed with the
  // parent. The owner hears last, once links and pose are final.
  MarkChanged();
  owner_->OnParentChanged();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr)
    t = t->parent_;
  return *t;
}

// Searches direct children only; the first match in sibling order wins.
Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : children_) {
    if (child->gameObject().name() == childName)
      return child;
  }
  return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor)
      return true;
  }
  return false;
}

std::size_t Transform::GetSiblingIndex() const {
  if (parent_ == nullptr)
    return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                  siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (parent_ == nullptr)
    return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index refers to the list without this transform: moving A to 1 in A, B, C gives B, A, C.
  // Larger values are clamped to the end, which SetAsLastSibling uses.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  this);
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr)
    SetSiblingIndex(parent_->children_.size());
}

}  // namespace loftwing::engine
