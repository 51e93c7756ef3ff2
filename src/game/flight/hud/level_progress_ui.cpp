/*
 * Shows how far the tracked object has come along z between a level's start and end points.
 * LEVEL_PROGRESS_INIT supplies the object and both points, and from then on Update turns its
 * position into a share from 0 to 1 that drives the fill, the icon's height and the percentage.
 * Visibility is separate: launching shows the container and respawning hides it, whatever the
 * tracking state.
 */
#include "game/flight/hud/level_progress_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {
namespace {

// A point of the payload's dictionary, or empty when it is missing or not a point.
std::optional<glm::vec3> PointOf(const EventDictionary& values, const char* key) {
  const auto found = values.find(key);
  if (found == values.end())
    return std::nullopt;
  // The pointer form of any_cast gives null for a value of another type, where the reference form
  // would throw.
  if (const auto* point = std::any_cast<glm::vec3>(&found->second))
    return *point;
  return std::nullopt;
}

}  // namespace

float LevelProgressUI::Progress(float z, float startZ, float endZ) {
  // Equal ends would divide by zero below.
  if (startZ == endZ)
    return 0.0f;
  // Also works when the level runs towards lower z: from 10 to -90, z = -15 gives -25 / -100 =
  // 0.25. Positions before the start or past the end stay at 0 or 1.
  return std::clamp((z - startZ) / (endZ - startZ), 0.0f, 1.0f);
}

// A share of 0.125 is 12.5 and shows as "12%"; 0.996 already shows as "100%".
std::string LevelProgressUI::PercentText(float progress) {
  // The default floating-point environment rounds halves to even.
  return std::to_string(static_cast<int>(std::nearbyint(progress * 100.0f))) + "%";
}

void LevelProgressUI::Awake() {
  using Gameplay = GameConstants::GAMEPLAY_EVENTS;
  subscriptions_.ListenWhileEnabled(*this, Gameplay::LEVEL_PROGRESS_INIT,
                                    &LevelProgressUI::OnLevelProgressInit);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_LAUNCHED,
                                    &LevelProgressUI::OnGliderLaunched);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_RESPAWNED,
                                    &LevelProgressUI::OnGliderRespawned);
}

void LevelProgressUI::SetProgress() {
  setted = true;
  totalDistance = endPoint.z - startPoint.z;
}

void LevelProgressUI::Update() {
  if (!setted)
    return;
  // Empty once the tracked object is destroyed, so after a play-on the display holds still until
  // the next init event.
  const engine::GameObject* tracked = glider.get();
  if (tracked == nullptr)
    return;
  const float share = Progress(tracked->transform().position().z, startPoint.z, endPoint.z);
  if (engine::Image* bar = fillBar.get())
    bar->fillAmount = share;
  if (engine::GameObject* icon = gliderIcon.get()) {
    // Only y changes. With the range -380 to 380, a share of 0.25 puts the icon at -190.
    if (engine::RectTransform* rect = engine::RectTransform::Of(*icon))
      rect->SetAnchoredPosition({rect->anchoredPosition().x, minY + share * (maxY - minY)});
  }
  if (engine::Text* label = percentageText.get())
    label->text = PercentText(share);
}

void LevelProgressUI::OnLevelProgressInit(const EventParam& param) {
  const std::optional<glm::vec3> start = PointOf(param.paramDictionary, "startPoint");
  const std::optional<glm::vec3> end = PointOf(param.paramDictionary, "endPoint");
  // An incomplete payload is ignored as a whole, so object and points always come from the same
  // event.
  if (!start || !end || !param.paramObj.alive())
    return;
  glider = param.paramObj;
  startPoint = *start;
  endPoint = *end;
  SetProgress();
}

void LevelProgressUI::OnGliderLaunched(const EventParam&) {
  ShowContainer(true);
}

void LevelProgressUI::OnGliderRespawned(const EventParam&) {
  // The fresh glider announces its own points once it is fitted.
  ShowContainer(false);
}

void LevelProgressUI::ShowContainer(bool shown) {
  if (engine::GameObject* root = container.get())
    root->SetActive(shown);
}

}  // namespace loftwing::game
