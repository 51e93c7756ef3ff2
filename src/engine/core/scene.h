#pragma once
// A loaded scene: the objects it owns, in creation order. Objects of a scene whose activation is
// held back exist but have not run their creation step yet.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fwd.h"

namespace loftwing::engine {

class Scene {
 public:
  Scene(Runtime& runtime, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return *runtime_; }
  bool activated() const { return activated_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Runtime;

  // Moves an object and every descendant into `target`, keeping their order.
  static void MoveSubtree(GameObject& root, Scene& target);
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  void Activate();
  // Disables and destroys every object now (scene unload, shutdown).
  void DestroyAll();

  Runtime* runtime_;
  std::string name_;
  bool activated_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace loftwing::engine
