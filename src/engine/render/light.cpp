/*
 * Lights add and remove themselves in a per-runtime registry, from which the sun is picked.
 */
#include "engine/render/light.h"

#include "engine/core/runtime.h"

namespace loftwing::engine {

void Light::OnEnable() {
  LightRegistry::Of(runtime()).lights_.Join(*this);
}

void Light::OnDisable() {
  // Looked up without Of, which would add a registry just to leave it.
  if (auto* registry = runtime().GetSystem<LightRegistry>())
    registry->lights_.Leave(*this);
}

LightRegistry& LightRegistry::Of(Runtime& runtime) {
  if (auto* registry = runtime.GetSystem<LightRegistry>())
    return *registry;
  return runtime.AddSystem<LightRegistry>();
}

Light* LightRegistry::Sun(const SceneManager& scenes) {
  Light* sun = nullptr;
  lights_.ForEachInSceneOrder(scenes, [&sun](Light& light) {
    // The visit goes on after a match, so the null test keeps the first.
    if (sun == nullptr && SceneOrderedRegistry<Light>::Listed(light))
      sun = &light;
  });
  return sun;
}

}  // namespace loftwing::engine
