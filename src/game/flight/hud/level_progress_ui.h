#pragma once
// How far along the course, from the glider's start to the finish line, the glider is: a filled
// bar, a glider icon climbing beside it and a percentage. It takes its points when the level
// starts (LEVEL_PROGRESS_INIT) and shows from the launch on. Only z counts: courses run along z.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class Image;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class LevelProgressUI : public engine::Component {
 public:
  // The share of the course behind a glider at `z`, from 0 at the start to 1 at the finish; 0
  // when both lie at the same z.
  static float Progress(float z, float startZ, float endZ);
  // "{0}%" with the share rounded to the nearest percent, halves to even.
  static std::string PercentText(float progress);

  void Awake() override;
  void Update() override;
  // For points set with the scene.
  void SetProgress();

  // Set with the scene.
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Image> fillBar;
  engine::Ref<engine::GameObject> gliderIcon;
  engine::Ref<engine::Text> percentageText;
  float minY = 0.0f;
  float maxY = 500.0f;

  engine::Ref<engine::GameObject> glider;
  glm::vec3 startPoint{0.0f};
  glm::vec3 endPoint{0.0f};
  float totalDistance = 0.0f;
  bool setted = false;

 private:
  void OnLevelProgressInit(const EventParam& param);
  void OnGliderLaunched(const EventParam& param);
  void OnGliderRespawned(const EventParam& param);
  void ShowContainer(bool shown);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
