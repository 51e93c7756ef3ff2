#pragma once
// Named builders of object trees, so that data files can name what to build ("LevelScreen_Meadow").
// Instantiate builds the tree first and runs the creation and enable steps once it is complete.

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/fwd.h"

namespace loftwing::engine {

struct TemplateContext {
  Runtime& runtime;
  Scene& scene;
  Transform* parent;
  // Parameters of this instance, for templates built from data; null when none are given.
  const nlohmann::json& data;
};

class Templates {
 public:
  using Builder = std::function<GameObject&(const TemplateContext&)>;

  explicit Templates(Runtime& runtime) : runtime_(runtime) {}

  void Register(std::string name, Builder builder);
  bool IsRegistered(const std::string& name) const;
  // Builds the named tree under `parent` (or at the root of the active scene). Unknown names log an
  // error and yield nullptr.
  GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
  GameObject* Instantiate(const std::string& name, Transform* parent, const nlohmann::json& data);

 private:
  Runtime& runtime_;
  std::map<std::string, Builder> builders_;
};

}  // namespace loftwing::engine
