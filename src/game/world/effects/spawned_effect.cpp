/*
 * Makes single-use copies of effect templates that remove themselves. SpawnEffect places the copy,
 * plays its systems and attaches the component, whose Update then polls those systems until they
 * are finished.
 */
#include "game/world/effects/spawned_effect.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/render/particle_system.h"

namespace loftwing::game {

// Checked from the frame after the copy was made, once its systems have had a step to start.
void SpawnedEffect::Update() {
  std::vector<engine::ParticleSystem*> systems;
  gameObject().GetComponentsInChildren(systems, true);
  for (const engine::ParticleSystem* particles : systems) {
    // Both are checked, since particles can outlive the emission. A copy with no particle systems
    // passes straight through and is destroyed.
    if (particles->isPlaying() || particles->particleCount() > 0)
      return;
  }
  runtime().Destroy(gameObject());
}

engine::GameObject* SpawnEffect(engine::Runtime& runtime, const std::string& effectTemplate,
                                const glm::vec3& position, const glm::quat& rotation,
                                engine::Transform* parent) {
  engine::GameObject* copy = runtime.templates().Instantiate(effectTemplate, parent);
  if (copy == nullptr)
    return nullptr;
  copy->transform().SetPositionAndRotation(position, rotation);
  std::vector<engine::ParticleSystem*> systems;
  copy->GetComponentsInChildren(systems);
  for (engine::ParticleSystem* particles : systems)
    particles->Play();
  // Added after Play, because its Update destroys a copy whose systems are idle and empty.
  copy->AddComponent<SpawnedEffect>();
  return copy;
}

}  // namespace loftwing::game
