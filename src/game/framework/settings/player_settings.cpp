/*
 * Moves the player's control and display choices between the preference store and an in-memory
 * record. Load builds a record, replacing an unusable sensitivity or render quality; the step
 * methods change that record only, and Apply writes it back before raising the change event. The
 * ghost choice bypasses the record and goes straight to its own key.
 */
#include "game/framework/settings/player_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/data/preferences.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kPlayerSettingsTag = "PlayerSettings";

std::string Shown(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

float CheckedSensitivity(float stored) {
  // Tested before the clamp, because a NaN compares false with both bounds and would pass through
  // it. An infinity also becomes 1 here, not the nearest end.
  if (!std::isfinite(stored)) {
    Logger::LogWarning(kPlayerSettingsTag,
                       "The stored control sensitivity is not a number; using 1");
    return 1.0f;
  }
  const float kept =
      std::clamp(stored, PlayerSettings::kMinSensitivity, PlayerSettings::kMaxSensitivity);
  // Exact comparison is enough, since std::clamp returns an in-range value unchanged: 3 becomes 2
  // and warns, 1.25 stays silent.
  if (kept != stored) {
    Logger::LogWarning(kPlayerSettingsTag, "The stored control sensitivity " + Shown(stored) +
                                               " is out of range; using " + Shown(kept));
  }
  return kept;
}

engine::RenderQuality CheckedRenderQuality(const std::string& stored) {
  engine::RenderQuality quality = engine::RenderQuality::Automatic;
  if (!engine::ParseRenderQuality(stored, quality)) {
    Logger::LogWarning(kPlayerSettingsTag, "The stored render quality \"" + stored +
                                               "\" is not auto, high or low; using auto");
  }
  return quality;
}

}  // namespace

PlayerSettings PlayerSettings::Load(const engine::Preferences& preferences) {
  PlayerSettings settings;
  // A missing key keeps the member's default without a warning. If GetFloat falls back to the NaN,
  // CheckedSensitivity logs it and gives 1.
  if (preferences.HasKey(kSensitivityKey))
    settings.sensitivity = CheckedSensitivity(
        preferences.GetFloat(kSensitivityKey, std::numeric_limits<float>::quiet_NaN()));
  settings.invertPitch = preferences.GetInt(kInvertPitchKey) == 1;
  settings.largerText = preferences.GetInt(kLargerTextKey) == 1;
  if (preferences.HasKey(kRenderQualityKey))
    settings.renderQuality = CheckedRenderQuality(preferences.GetString(kRenderQualityKey));
  return settings;
}

void PlayerSettings::Store(engine::Preferences& preferences) const {
  preferences.SetFloat(kSensitivityKey, sensitivity);
  preferences.SetInt(kInvertPitchKey, invertPitch ? 1 : 0);
  preferences.SetInt(kLargerTextKey, largerText ? 1 : 0);
  preferences.SetString(kRenderQualityKey, std::string(engine::RenderQualityName(renderQuality)));
}

void PlayerSettings::Apply(engine::Preferences& preferences) const {
  // Must come before the event, which carries no values: a reader that loads the record again
  // would otherwise get the old one.
  Store(preferences);
  EventManager::TriggerEvent(Events::PLAYER_SETTINGS_CHANGED, EventParam());
}

bool PlayerSettings::GhostShown(const engine::Preferences& preferences) {
  return preferences.GetInt(kShowGhostKey, 1) == 1;
}

void PlayerSettings::ShowGhost(engine::Preferences& preferences, bool shown) {
  preferences.SetInt(kShowGhostKey, shown ? 1 : 0);
  EventManager::TriggerEvent(Events::PLAYER_SETTINGS_CHANGED, EventParam());
}

glm::vec2 PlayerSettings::Steer(glm::vec2 axes) const {
  // The flip affects pitch only, and the scaled result is not clamped: axes (0.5, 1) inverted at
  // sensitivity 1.5 give (0.75, -1.5).
  const float pitch = invertPitch ? -axes.y : axes.y;
  return glm::vec2(axes.x, pitch) * sensitivity;
}

void PlayerSettings::StepSensitivity(int direction) {
  // Steps of 0.25 are exact in binary, so stepping from 1 lands exactly on both ends, 0.5 and 2,
  // and stays there.
  sensitivity = std::clamp(sensitivity + static_cast<float>(direction) * kSensitivityStep,
                           kMinSensitivity, kMaxSensitivity);
}

void PlayerSettings::StepRenderQuality() {
  switch (renderQuality) {
    case engine::RenderQuality::Automatic:
      renderQuality = engine::RenderQuality::High;
      break;
    case engine::RenderQuality::High:
      renderQuality = engine::RenderQuality::Low;
      break;
    case engine::RenderQuality::Low:
      renderQuality = engine::RenderQuality::Automatic;
      break;
  }
}

}  // namespace loftwing::game
