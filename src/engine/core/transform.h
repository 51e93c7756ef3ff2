#pragma once
// Position, rotation and scale of an object, local to its parent, in the engine's left-handed frame
// (x right, y up, z forward). Euler angles are degrees applied z, then x, then y.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace loftwing::engine {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  virtual ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& position);
  void SetLocalRotation(const glm::quat& rotation);
  void SetLocalScale(const glm::vec3& scale);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& point) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
  glm::vec3 TransformDirection(const glm::vec3& direction) const { return rotation() * direction; }

  void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

  // Hierarchy. With worldPositionStays the object keeps its world pose under the new parent.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  std::size_t childCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const { return *children_[index]; }
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(std::string_view childName) const;
  bool IsChildOf(const Transform& ancestor) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();

  // Rises on every change of this transform's local values, so that systems mirroring the pose
  // (physics bodies, for one) notice a script moving the object.
  std::uint32_t changeCount() const { return changeCount_; }

  // A system mirroring transforms elsewhere (the physics world) hears through its watcher when a
  // watched transform, or any transform above it, changes, instead of polling them every step.
  // Notices walk down only into subtrees that hold a watched transform; others cost nothing.
  class Watcher {
   public:
    virtual void TransformChanged(std::uint32_t tag) = 0;

   protected:
    ~Watcher() = default;
  };
  // One watcher per transform; `tag` comes back with each notice. nullptr stops the watch, which
  // must happen before the transform goes.
  void SetWatcher(Watcher* watcher, std::uint32_t tag = 0);
  Watcher* watcher() const { return watcher_; }
  std::uint32_t watchTag() const { return watchTag_; }
  // A change of the object that the watcher mirrors besides the pose (its layer).
  void NotifyWatcher() const;

  // The pose as drawn this frame, which renderers and cameras read. Physics steps run at their own
  // rate, so an object they move is drawn between the poses of the last two steps, at the share of
  // a step that the frame's time has run past the last one; whatever hangs below it is drawn
  // carried along. Anywhere else, and after any other change of the transform (a script moving
  // it), it is the pose itself. Game logic reads position() and rotation(), the physics pose.
  glm::vec3 renderedPosition() const;
  glm::quat renderedRotation() const;
  glm::mat4 renderedLocalToWorldMatrix() const;
  glm::vec3 renderedForward() const { return renderedRotation() * glm::vec3(0, 0, 1); }

  // The physics world, right after writing a step's pose: the world pose before that step and the
  // fixed time of the step. It holds until the transform changes otherwise or a later step runs.
  void SetStepMotion(const glm::vec3& fromPosition, const glm::quat& fromRotation, double stepTime);
  void ClearStepMotion();

 protected:
  void MarkChanged() {
    ++changeCount_;
    if (cachedWorld_ != 0)
      DropCachedWorld();
    if (watchedBelow_ != 0)
      NotifyWatchersBelow();
  }

 private:
  static constexpr double kNoStep = -1.0;

  struct StepMotion {
    glm::vec3 fromPosition{0.0f};
    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    double stepTime = kNoStep;
    std::uint32_t changeCount = 0;
  };

  // The world values worked out on a first read, kept until this transform or one above it changes
  // or changes parent. A transform keeps some only while its parent keeps some (working them out
  // reads the parent's), so dropping them down the tree stops at a subtree that keeps none.
  enum CachedWorld : std::uint8_t {
    kWorldMatrix = 1,
    kWorldInverse = 2,
    kWorldRotation = 4,
    kRenderedMatrix = 8,  // for the frame time in renderedAt
  };
  // Apart from the transform, made on the first read: most UI transforms never need one, and the
  // hot fields of a transform stay close together.
  struct CachedWorldValues {
    glm::mat4 matrix{1.0f};
    glm::mat4 inverse{1.0f};
    glm::mat4 rendered{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    double renderedAt = 0.0;  // the fixed time of the frame that `rendered` is for
    float renderedShare = 0.0f;
  };
  CachedWorldValues& world() const;
  const glm::mat4& WorldMatrix() const;
  // Drops the world values of this transform and of everything below it.
  void DropCachedWorld() const;
  // Whether every transform from this one up is drawn at its pose, whatever the frame's time.
  bool DrawnAtPose() const;
  glm::mat4 DrawnMatrix() const;

  void DetachFromParent();
  void NotifyWatchersBelow() const;
  // Adds `delta` watched transforms to this subtree's count and to those of its ancestors.
  void CountWatched(std::int64_t delta);
  // How far the frame has run into the next step, when the step motion holds this frame.
  bool StepShare(float& share) const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint32_t changeCount_ = 0;
  mutable std::uint8_t cachedWorld_ = 0;
  Watcher* watcher_ = nullptr;
  std::uint32_t watchTag_ = 0;
  std::uint32_t watchedBelow_ = 0;  // watched transforms in this subtree, itself included
  StepMotion stepMotion_;
  mutable std::unique_ptr<CachedWorldValues> world_;
};

// Euler conversions of the engine's convention, also used by physics and cameras.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);

}  // namespace loftwing::engine
