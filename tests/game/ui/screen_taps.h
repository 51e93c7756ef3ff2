#pragma once
// What the screen tests share: a finger's tap where a control is drawn, and powerup records.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/powerup_model.h"

namespace loftwing::testing {

// Scripts a tap on the middle of the object's rectangle; returns the frames it takes.
inline int TapOn(engine::Runtime& runtime, const engine::GameObject& control) {
  auto* rect = engine::RectTransform::Of(control);
  const auto corners = rect->worldCorners();
  return engine::ScriptTap(*runtime.GetSystem<engine::Input>(), (corners[0] + corners[2]) * 0.5f);
}

inline game::PowerupModel TestPowerup(std::string title, game::PowerupType type,
                                      bool unlocked = true) {
  game::PowerupModel model;
  model.title = std::move(title);
  model.type = type;
  model.unlocked = unlocked;
  return model;
}

}  // namespace loftwing::testing
