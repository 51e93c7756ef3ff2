#pragma once
// The scene's pooled, event-driven effects. At start each configured record gets a pool of copies
// of its template, parked under one "EffectPooler" object; EFFECT_PLAY plays the next copy of a
// name where the payload says (trails then follow that object), EFFECT_STOPPED stops it. Copies are
// reused in turn, so a copy still playing is taken over when its pool wraps; nothing is built or
// destroyed after start.
//
//   EventManager::TriggerEvent(OrvEffectManager::Events::EFFECT_PLAY,
//                              EventParam({.paramObj = &coin, .paramStr = "CoinSparkle"}));

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/framework/events/event_name.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/world/effects/orv_base_effect.h"
#include "game/world/effects/orv_effect_model.h"

namespace loftwing::game {

class OrvEffectManager : public SingletonComponent<OrvEffectManager> {
 public:
  struct Events {
    // paramStr = effect name; paramObj = the object to play at (and for trails, to follow);
    // paramVec = offset from that object's position (the world position when there is no object).
    LOFTWING_EVENT(EFFECT_PLAY);
    // paramStr = effect name; paramInt = a particle copy's effectIndex, or paramObj = the object a
    // trail follows.
    LOFTWING_EVENT(EFFECT_STOPPED);
  };

  // Set with the scene, before start. Records with an empty or repeated name, a pool of fewer
  // than one copy or a template that is not an effect are refused with an error and skipped.
  std::vector<OrvEffectModel> effects;

  // One per scene: its pools live in the scene.
  OrvEffectManager() { dontDestroyOnLoad = false; }
  void Awake() override;
  void Start() override;

  // The next pooled copy of the name, put back at the end of its turn; null for a name without a
  // pool.
  OrvBaseEffect* GetEffect(const std::string& effectName);

  engine::GameObject* effectPooler() const { return effectPooler_.get(); }
  // Every copy of the name's pool, in their turn.
  std::vector<OrvBaseEffect*> PoolOf(const std::string& effectName) const;

 private:
  using Pool = std::deque<engine::Ref<OrvBaseEffect>>;

  bool Accepts(const OrvEffectModel& model) const;
  void CreatePool(const OrvEffectModel& model);
  void OnEffectPlay(const EventParam& param);
  void OnEffectStopped(const EventParam& param);

  std::map<std::string, Pool> effectDictionary_;
  engine::Ref<engine::GameObject> effectPooler_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
