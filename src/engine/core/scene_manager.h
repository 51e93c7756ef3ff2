#pragma once
// Scenes are built by registered builders. Loads take effect at the start of the next frame; an
// asynchronous load builds the scene and holds its activation until allowed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace loftwing::engine {

class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  const std::string& sceneName() const { return sceneName_; }
  // While false, the built scene waits at progress 0.9 without activating.
  bool allowSceneActivation = true;
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
  std::unique_ptr<Scene> built_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  void Register(std::string name, Builder builder);
  bool IsRegistered(const std::string& name) const;

  // Replaces the loaded scenes with a new instance of `name` at the start of the next frame.
  void LoadScene(const std::string& name);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

  // The last scene switched to; new objects go there unless a scene is being built.
  Scene* activeScene() const { return active_; }
  Scene& sceneForNewObjects() const { return building_ != nullptr ? *building_ : *active_; }
  std::vector<Scene*> loadedScenes() const;
  // Visits the same scenes in the same order without building a list (per-frame walks).
  template <class Visit>
  void ForEachLoadedScene(Visit&& visit) const;
  // Moves the object's root, with its subtree, to the scene that outlives loads.
  void DontDestroyOnLoad(GameObject& object);

  // The first active component of type T in the loaded scenes, in load and creation order.
  template <class T>
  T* FindFirstObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  // Called by the runtime at the start of each frame and at shutdown.
  void ProcessPendingLoads();
  void UnloadAll();

 private:
  Scene& persistentScene();
  void LoadNamed(const std::string& name, bool allowActivation);
  std::unique_ptr<Scene> Build(const std::string& name);
  void Switch(std::unique_ptr<Scene> scene);

  Runtime& runtime_;
  std::map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
};

template <class Visit>
void SceneManager::ForEachLoadedScene(Visit&& visit) const {
  for (const auto& scene : scenes_)
    visit(*scene);
  if (persistent_)
    visit(*persistent_);
}

template <class T>
T* SceneManager::FindFirstObjectOfType() const {
  T* result = nullptr;
  ForEachLoadedScene([&result](const Scene& scene) {
    for (const auto& object : scene.objects()) {
      if (result != nullptr)
        return;
      if (!object->activeInHierarchy() || object->destroyRequested())
        continue;
      result = object->template GetComponent<T>();
    }
  });
  return result;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType() const {
  std::vector<T*> result;
  ForEachLoadedScene([&result](const Scene& scene) {
    for (const auto& object : scene.objects()) {
      if (!object->activeInHierarchy() || object->destroyRequested())
        continue;
      for (T* found : object->template GetComponents<T>())
        result.push_back(found);
    }
  });
  return result;
}

}  // namespace loftwing::engine
