/*
 * Runs the trail animation as one routine over copies made at start: fly, burst and shake the
 * button, rest, then hide the trails again. SetButton has to come first, since it records the
 * position the trails fly to. Runs share the same copies, so one needs to finish, 1.5 s after its
 * start, before the next begins.
 */
#include "game/world/effects/effect_manager.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/render/particle_system.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::game {
namespace {

constexpr float kFlight = 1.0f;
constexpr float kBurstRest = 0.5f;
constexpr int kPathResolution = 5;
constexpr engine::ShakeSettings kButtonShake{
    .duration = 0.1f, .strength = glm::vec3(0.1f), .vibrato = 1, .randomness = 90.0f};

}  // namespace

void EffectManager::Start() {
  trailEffects_ = MakeCopies(trailEffect, true);
  explosionEffects_ = MakeCopies(explosionEffect, false);
}

std::vector<engine::Ref<engine::GameObject>> EffectManager::MakeCopies(const std::string& effect,
                                                                       bool hidden) {
  std::vector<engine::Ref<engine::GameObject>> copies;
  engine::GameObject* canvas = UICanvas.get();
  engine::Transform* parent = canvas != nullptr ? &canvas->transform() : nullptr;
  for (int i = 0; i < effectCount; ++i) {
    engine::GameObject* copy = runtime().templates().Instantiate(effect, parent);
    // Another try would ask for the same template, so the loop ends. The list may be shorter than
    // effectCount, and its users go by its size.
    if (copy == nullptr)
      break;
    if (engine::RectTransform* rect = engine::RectTransform::Of(*copy))
      rect->SetAnchoredPosition(glm::vec2(0.0f));
    if (hidden)
      copy->SetActive(false);
    copies.emplace_back(copy);
  }
  return copies;
}

// The positions are recorded here and not followed later; call this again if the bar moves.
void EffectManager::SetButton(engine::GameObject& btn, engine::GameObject& bar) {
  todoListBtn_ = &btn;
  todoListProgressbar_ = &bar;
  todoListBtnPos_ = btn.transform().position();
  todoListProgressbarPos_ = bar.transform().position();
}

void EffectManager::DecorationCompletedTrailMovement(std::vector<glm::vec3> startPoints) {
  StartRoutine(Decorate(std::move(startPoints)));
}

// Takes the points by value because the routine lives on across its waits, after the caller's
// vector may be gone.
engine::Routine EffectManager::Decorate(std::vector<glm::vec3> startPoints) {
  // One copy per start point: points beyond the copies made are left out.
  const std::size_t count = std::min(startPoints.size(), trailEffects_.size());
  if (count == 0)
    co_return;
  const glm::vec3 bar = todoListProgressbarPos_;
  // All trails bend through one point, halfway between the bar and the start nearest to it. With
  // the bar at (0, 10) and starts (0, 0) and (6, 6), the second is nearer and the middle is (3,
  // 8).
  std::size_t nearest = 0;
  for (std::size_t j = 1; j < count; ++j) {
    if (glm::distance(startPoints[j], bar) < glm::distance(startPoints[nearest], bar))
      nearest = j;
  }
  const glm::vec3 middle = (startPoints[nearest] + bar) * 0.5f;
  for (std::size_t j = 0; j < count; ++j) {
    engine::GameObject* trail = trailEffects_[j].get();
    if (trail == nullptr)
      continue;
    trail->transform().SetPosition(startPoints[j]);
    trail->SetActive(true);
    engine::tweens::Path(trail->transform(), {startPoints[j], middle, bar}, kFlight,
                         kPathResolution)
        .SetEase(engine::Ease::InQuad);
  }
  // As long as the flight, so the first trail is at the bar when the burst takes its position.
  co_await engine::WaitForSeconds(kFlight);
  engine::GameObject* burst = explosionEffects_.empty() ? nullptr : explosionEffects_[0].get();
  if (burst != nullptr && trailEffects_[0]) {
    burst->transform().SetPosition(trailEffects_[0]->transform().position());
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>())
      particles->Play();
  }
  if (engine::GameObject* button = todoListBtn_.get())
    engine::tweens::ShakeScale(button->transform(), kButtonShake);
  co_await engine::WaitForSeconds(kBurstRest);
  for (std::size_t j = 0; j < count; ++j) {
    if (engine::GameObject* trail = trailEffects_[j].get()) {
      trail->SetActive(false);
      trail->transform().SetPosition(glm::vec3(0.0f));
    }
    // The lists can differ in length, since each template can fail on its own.
    if (j < explosionEffects_.size() && explosionEffects_[j])
      explosionEffects_[j]->transform().SetPosition(glm::vec3(0.0f));
  }
}

}  // namespace loftwing::game
