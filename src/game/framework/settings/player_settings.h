#pragma once
// The player's control and reading choices beyond sound: how strongly the stick and the keys
// steer, whether pushing up lifts the nose instead of lowering it, larger text, and how sharp the
// 3D view is drawn. Kept in the preference store, so the flight reads them without knowing the
// screen that changes them.

#include <glm/vec2.hpp>

#include "engine/render/render_scale.h"
#include "game/framework/events/event_name.h"

namespace loftwing::engine {
class Preferences;
}

namespace loftwing::game {

struct PlayerSettings {
  struct Events {
    // Raised after a change was stored; readers load the record again.
    LOFTWING_EVENT(PLAYER_SETTINGS_CHANGED);
  };

  static constexpr const char* kSensitivityKey = "controlSensitivity";
  static constexpr const char* kInvertPitchKey = "invertPitch";
  static constexpr const char* kLargerTextKey = "largerText";
  static constexpr const char* kShowGhostKey = "showGhost";
  // "auto", "high" or "low" (see engine::RenderQuality).
  static constexpr const char* kRenderQualityKey = "renderQuality";
  static constexpr float kMinSensitivity = 0.5f;
  static constexpr float kMaxSensitivity = 2.0f;
  static constexpr float kSensitivityStep = 0.25f;
  static constexpr float kLargerTextScale = 1.2f;

  float sensitivity = 1.0f;
  bool invertPitch = false;
  bool largerText = false;
  engine::RenderQuality renderQuality = engine::RenderQuality::Automatic;

  // A stored sensitivity that is not a number, or out of range, is logged and replaced by the
  // default or the nearest end of the range; an unknown render quality by the automatic one.
  static PlayerSettings Load(const engine::Preferences& preferences);
  void Store(engine::Preferences& preferences) const;
  // Stores the record and tells the readers.
  void Apply(engine::Preferences& preferences) const;

  // Whether a level's best flight flies beside the player as a ghost (on unless switched off). Kept
  // apart from the record above, so that a view holding an older record never undoes it.
  static bool GhostShown(const engine::Preferences& preferences);
  // Stores the choice and tells the readers.
  static void ShowGhost(engine::Preferences& preferences, bool shown);

  // Pitch and roll commands from the stick's or the keys' axes (x roll, y pitch).
  glm::vec2 Steer(glm::vec2 axes) const;
  float textScale() const { return largerText ? kLargerTextScale : 1.0f; }
  // One step up (+1) or down (-1), kept in range.
  void StepSensitivity(int direction);
  // The next quality in the settings' order: automatic, high, low, then automatic again.
  void StepRenderQuality();
};

}  // namespace loftwing::game
