/*
 * Maps names to builders and turns a name into a finished object tree. The shorter Instantiate
 * forwards shared null data to the full one, which finds the builder, picks the scene (the
 * parent's, if there is one), runs the builder under an activation hold and hangs the result under
 * the parent.
 */
#include "engine/core/templates.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {

void Templates::Register(std::string name, Builder builder) {
  // Registering a name again replaces its builder.
  builders_[std::move(name)] = std::move(builder);
}

bool Templates::IsRegistered(const std::string& name) const {
  return builders_.contains(name);
}

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
  static const nlohmann::json kNoData;
  return Instantiate(name, parent, kNoData);
}

GameObject* Templates::Instantiate(const std::string& name, Transform* parent,
                                   const nlohmann::json& data) {
  auto found = builders_.find(name);
  if (found == builders_.end()) {
    Log::Error("Template \"" + name + "\" is not registered");
    return nullptr;
  }
  Scene& scene =
      parent != nullptr ? parent->gameObject().scene() : runtime_.scenes().sceneForNewObjects();
  // Declared outside the try, so the hold spans both the builder and the SetParent below and ends
  // on each return, including the one after an exception.
  Runtime::ActivationHold hold(runtime_);
  try {
    GameObject& root = found->second(TemplateContext{runtime_, scene, parent, data});
    // A builder may already have attached its root. If not, passing false keeps the local pose it
    // set, now read relative to the parent.
    if (root.transform().parent() != parent)
      root.transform().SetParent(parent, false);
    return &root;
  } catch (const std::exception& e) {
    Log::Exception(e.what());
    return nullptr;
  }
}

}  // namespace loftwing::engine
