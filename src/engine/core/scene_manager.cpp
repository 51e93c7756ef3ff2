/*
 * Queues scene loads, builds the scenes through registered builders and swaps them in. A load
 * request only joins pending_; ProcessPendingLoads, called early in a frame, builds the front one,
 * waits until its activation is allowed and hands it to Switch. The persistent scene is kept apart
 * from scenes_, so a switch leaves it alone.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/runtime.h"

namespace loftwing::engine {
namespace {
constexpr float kBuiltProgress = 0.9f;
constexpr const char* kInitialSceneName = "Untitled";
}  // namespace

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {
  // Like a freshly started app, there is always an active scene to put objects in.
  scenes_.push_back(std::make_unique<Scene>(runtime_, kInitialSceneName));
  active_ = scenes_.back().get();
  active_->Activate();
}

SceneManager::~SceneManager() {
  UnloadAll();
}

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
  return builders_.contains(name);
}

void SceneManager::LoadScene(const std::string& name) {
  LoadSceneAsync(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto operation = std::make_shared<SceneLoadOperation>(name);
  pending_.push_back(operation);
  return operation;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> result;
  result.reserve(scenes_.size() + 1);
  for (const auto& scene : scenes_)
    result.push_back(scene.get());
  if (persistent_)
    result.push_back(persistent_.get());
  return result;
}

Scene& SceneManager::persistentScene() {
  if (!persistent_) {
    persistent_ = std::make_unique<Scene>(runtime_, kPersistentSceneName);
    persistent_->Activate();
  }
  return *persistent_;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves from its root, so passing a child takes its parents along too.
  GameObject& root = object.transform().root().gameObject();
  Scene& target = persistentScene();
  if (&root.scene() != &target)
    Scene::MoveSubtree(root, target);
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
  auto found = builders_.find(name);
  if (found == builders_.end()) {
    Log::Error("Scene \"" + name + "\" is not registered");
    return nullptr;
  }
  auto scene = std::make_unique<Scene>(runtime_, name);
  building_ = scene.get();
  // A builder that throws a std::exception still yields its scene, with whatever was made up to
  // then; nullptr means the name is unknown.
  try {
    found->second(*scene);
  } catch (const std::exception& e) {
    Log::Exception(e.what());
  }
  building_ = nullptr;
  return scene;
}

void SceneManager::Switch(std::unique_ptr<Scene> scene) {
  // The old scenes go first, as an app switching scenes unloads before the new one wakes.
  std::vector<std::unique_ptr<Scene>> old = std::move(scenes_);
  scenes_.clear();
  // Set before the old scenes are freed, so active_ doesn't point at a destroyed scene while their
  // teardown code runs.
  active_ = scene.get();
  scenes_.push_back(std::move(scene));
  for (auto& unloaded : old)
    unloaded->DestroyAll();
  old.clear();
  active_->Activate();
}

void SceneManager::ProcessPendingLoads() {
  // Only the first load in line may switch this frame; later ones keep their turn.
  while (!pending_.empty()) {
    SceneLoadOperation& operation = *pending_.front();
    // progress_ moves to 0.9 after the one build attempt, so a load held back over several frames
    // isn't built again.
    if (!operation.built_ && operation.progress_ == 0.0f) {
      operation.built_ = Build(operation.sceneName_);
      operation.progress_ = kBuiltProgress;
      // An unknown name counts as done and leaves the current scene in place; the next load gets
      // its turn in this same call.
      if (!operation.built_) {
        operation.done_ = true;
        pending_.erase(pending_.begin());
        continue;
      }
    }
    // A held load also blocks those queued behind it.
    if (!operation.allowSceneActivation)
      return;
    Switch(std::move(operation.built_));
    operation.progress_ = 1.0f;
    operation.done_ = true;
    pending_.erase(pending_.begin());
  }
}

// Empties the scenes but keeps the Scene objects themselves, so active_ still points at a valid
// one afterwards.
void SceneManager::UnloadAll() {
  pending_.clear();
  for (auto& scene : scenes_)
    scene->DestroyAll();
  if (persistent_)
    persistent_->DestroyAll();
}

}  // namespace loftwing::engine
