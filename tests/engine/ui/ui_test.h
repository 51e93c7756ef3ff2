#pragma once
// A headless runtime with the UI system and a canvas at the reference resolution, plus builders
// for the rectangles, images and controls the UI tests put on it.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/headless_test.h"

namespace loftwing::testing {

class UiTest : public HeadlessTest {
 protected:
  UiTest() {
    engine::Canvas& made = engine::Canvas::Create(runtime(), "canvas");
    made.gameObject().AddComponent<engine::CanvasScaler>();
    canvas_ = made.rectTransform();
  }

  engine::UiSystem& ui() { return engine::UiSystem::Of(runtime()); }
  engine::Input& input() { return *runtime().GetSystem<engine::Input>(); }
  engine::RectTransform& canvas() { return *canvas_; }

  // A rectangle of `size` with its centre at `center`, in canvas units from the parent's centre.
  engine::RectTransform& Box(const std::string& name, engine::Transform& parent, glm::vec2 center,
                             glm::vec2 size) {
    engine::RectTransform& rect = engine::RectTransform::Create(runtime(), name, &parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return rect;
  }
  // The same with an image that takes the pointer.
  engine::Image& Panel(const std::string& name, engine::Transform& parent, glm::vec2 center,
                       glm::vec2 size) {
    return Box(name, parent, center, size).gameObject().AddComponent<engine::Image>();
  }
  // Canvas units from the canvas centre to screen pixels, at scale 1 on the default screen.
  static glm::vec2 Screen(glm::vec2 fromCenter) { return fromCenter + glm::vec2(540.0f, 960.0f); }

  void Tap(glm::vec2 fromCenter) { RunFrames(engine::ScriptTap(input(), Screen(fromCenter)) + 1); }
  void Drag(glm::vec2 from, glm::vec2 to, int moveFrames) {
    RunFrames(engine::ScriptDrag(input(), Screen(from), Screen(to), moveFrames) + 1);
  }

 private:
  engine::RectTransform* canvas_ = nullptr;
};

}  // namespace loftwing::testing
