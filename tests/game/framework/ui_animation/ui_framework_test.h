#pragma once
// A headless runtime with the event bus and a 1080 x 1920 canvas, for the framework's UI kit:
// animations, popups and pools are driven through whole frames as a player would see them.

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/framework/events/event_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {

class UiFrameworkTest : public HeadlessTest {
 protected:
  UiFrameworkTest() {
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    engine::Canvas& made = engine::Canvas::Create(runtime(), "Canvas");
    made.gameObject().AddComponent<engine::CanvasScaler>();
    canvas_ = made.rectTransform();
  }

  engine::RectTransform& canvas() { return *canvas_; }
  engine::Input& input() { return *runtime().GetSystem<engine::Input>(); }

  // A rectangle of `size` centred `center` canvas units from its parent's centre.
  engine::RectTransform& Box(const std::string& name, engine::Transform& parent,
                             glm::vec2 center = {0, 0}, glm::vec2 size = {200, 100}) {
    engine::RectTransform& rect = engine::RectTransform::Create(runtime(), name, &parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return rect;
  }
  engine::GameObject& Object(const std::string& name = "panel") {
    return Box(name, canvas()).gameObject();
  }
  // Taps a point given from the canvas centre, on the reference-sized headless screen.
  void Tap(glm::vec2 fromCenter) {
    RunFrames(engine::ScriptTap(input(), fromCenter + glm::vec2(540.0f, 960.0f)) + 1);
  }

 private:
  engine::RectTransform* canvas_ = nullptr;
};

}  // namespace loftwing::testing
