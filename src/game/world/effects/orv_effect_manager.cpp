/*
 * Keeps a queue of ready-made copies for each effect name and plays or stops them in answer to
 * events. Start checks the configured records and builds the pools, so the records and templates
 * must be in place by then. A play event takes the front copy and moves it to the back. A stop
 * event finds its copy by index for particles or by followed object for trails.
 */
#include "game/world/effects/orv_effect_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/logger.h"
#include "game/world/effects/orv_trail_effects.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "OrvEffectManager";

// Stops the trail if it is of this kind and follows the given object; returning false tells the
// caller to try the next copy.
template <class Trail>
bool StopTrail(OrvBaseEffect& effect, const engine::GameObject* followed) {
  auto* trail = dynamic_cast<Trail*>(&effect);
  if (trail == nullptr || trail->assignedObj.get() != followed)
    return false;
  trail->StopFollowing();
  return true;
}

}  // namespace

void OrvEffectManager::Awake() {
  SingletonComponent<OrvEffectManager>::Awake();
  subscriptions_.ListenWhileEnabled(*this, Events::EFFECT_PLAY, &OrvEffectManager::OnEffectPlay);
  subscriptions_.ListenWhileEnabled(*this, Events::EFFECT_STOPPED,
                                    &OrvEffectManager::OnEffectStopped);
}

void OrvEffectManager::Start() {
  engine::GameObject& pooler = runtime().CreateObject("EffectPooler");
  pooler.transform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  effectPooler_ = &pooler;
  for (const OrvEffectModel& model : effects) {
    if (Accepts(model))
      CreatePool(model);
  }
}

// Reports the first problem found, so a record with several faults logs one error. A count of 0,
// for example, is refused as below the minimum of 1.
bool OrvEffectManager::Accepts(const OrvEffectModel& model) const {
  std::string problem;
  if (model.EffectName.empty()) {
    problem = "has no name";
  } else if (effectDictionary_.contains(model.EffectName)) {
    // The map's emplace keeps an existing entry, so a second pool under the same name would never
    // be reachable.
    problem = "repeats a name already pooled";
  } else if (model.EffectCountInPooler < 1) {
    problem =
        "asks for a pool of " + std::to_string(model.EffectCountInPooler) + " copies (at least 1)";
  } else if (!runtime().templates().IsRegistered(model.effectTemplate)) {
    problem = "names no registered template \"" + model.effectTemplate + "\"";
  }
  if (problem.empty())
    return true;
  Logger::LogError(kTag, "The effect \"" + model.EffectName + "\" " + problem + "; it is skipped");
  return false;
}

// All or nothing: the pool enters the dictionary only when each copy has proved to be an effect.
void OrvEffectManager::CreatePool(const OrvEffectModel& model) {
  Pool pool;
  engine::Transform& parent = effectPooler_->transform();
  for (int i = 0; i < model.EffectCountInPooler; ++i) {
    engine::GameObject* copy = runtime().templates().Instantiate(model.effectTemplate, &parent);
    OrvBaseEffect* effect = copy != nullptr ? copy->GetComponent<OrvBaseEffect>() : nullptr;
    if (effect == nullptr) {
      Logger::LogError(kTag, "The template \"" + model.effectTemplate + "\" of the effect \"" +
                                 model.EffectName + "\" is no effect; it is skipped");
      if (copy != nullptr)
        runtime().Destroy(*copy);
      // Copies made before the failure are not in the dictionary yet, so they must be destroyed
      // here or they would stay under the pooler.
      for (const engine::Ref<OrvBaseEffect>& made : pool)
        runtime().Destroy(made->gameObject());
      return;
    }
    effect->SetEffect(i, model.EffectName, this);
    copy->SetActive(false);
    pool.push_back(effect);
  }
  effectDictionary_.emplace(model.EffectName, std::move(pool));
}

OrvBaseEffect* OrvEffectManager::GetEffect(const std::string& effectName) {
  const auto found = effectDictionary_.find(effectName);
  if (found == effectDictionary_.end() || found->second.empty())
    return nullptr;
  Pool& pool = found->second;
  // Copied by value, because a reference to the front would dangle after pop_front. Two copies A,
  // B become B, A, and A is returned whether or not it is still playing.
  engine::Ref<OrvBaseEffect> next = pool.front();
  pool.pop_front();
  pool.push_back(next);
  return next.get();
}

std::vector<OrvBaseEffect*> OrvEffectManager::PoolOf(const std::string& effectName) const {
  std::vector<OrvBaseEffect*> copies;
  if (const auto found = effectDictionary_.find(effectName); found != effectDictionary_.end()) {
    for (const engine::Ref<OrvBaseEffect>& effect : found->second)
      copies.push_back(effect.get());
  }
  return copies;
}

void OrvEffectManager::OnEffectPlay(const EventParam& param) {
  OrvBaseEffect* effect = GetEffect(param.paramStr.value_or(""));
  if (effect == nullptr)
    return;
  const engine::GameObject* at = param.paramObj.get();
  const glm::vec3 origin = at != nullptr ? at->transform().position() : glm::vec3(0.0f);
  // Placed before it is switched on, so it does not show at its parking spot. An object at (2, 1,
  // 0) with offset (0, 1, 0) gives (2, 2, 0).
  effect->transform().SetPosition(origin + param.paramVec);
  effect->gameObject().SetActive(true);
  effect->Play();
  if (auto* trail = dynamic_cast<OrvTrailEffect*>(effect)) {
    // Set within the same handler as Play, since a trail whose Update finds no object stops
    // following.
    trail->assignedObj = param.paramObj;
  } else if (auto* line = dynamic_cast<OrvTrailRend*>(effect)) {
    line->assignedObj = param.paramObj;
  }
}

void OrvEffectManager::OnEffectStopped(const EventParam& param) {
  const auto found = effectDictionary_.find(param.paramStr.value_or(""));
  if (found == effectDictionary_.end() || found->second.empty())
    return;
  const Pool& pool = found->second;
  // All copies of a pool come from one template, so the front one tells the kind for all.
  const OrvEffectTypes kind = pool.front()->effectType();
  for (const engine::Ref<OrvBaseEffect>& copy : pool) {
    OrvBaseEffect* effect = copy.get();
    if (effect == nullptr)
      continue;
    switch (kind) {
      case OrvEffectTypes::Particle:
        // The queue rotates with each play, so a copy's place in it is not its index; the stored
        // index has to be compared.
        if (effect->effectIndex() == param.paramInt) {
          effect->Stop();
          return;
        }
        break;
      case OrvEffectTypes::Trail:
        if (StopTrail<OrvTrailEffect>(*effect, param.paramObj.get()))
          return;
        break;
      case OrvEffectTypes::TrailRenderer:
        // Only the first match is stopped: an object followed by two copies of a trail needs two
        // stop events.
        if (StopTrail<OrvTrailRend>(*effect, param.paramObj.get()))
          return;
        break;
    }
  }
}

}  // namespace loftwing::game
