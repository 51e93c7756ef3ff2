#pragma once
// The root of a UI tree: the canvas fits its rect transform to the screen (scaled by a
// CanvasScaler on the same object, if any), so that everything below is laid out in canvas units
// and maps to screen pixels. Canvases are drawn after the 3D view, lowest sorting order first,
// and the topmost one takes the pointer first.
//
// A camera-space canvas keeps the camera it is shown with, for code that converts between the
// canvas and the world; it is laid out, drawn and hit like a screen overlay, which is what a canvas
// facing its camera shows.

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // Metres in front of the camera for camera-space canvases.
  float planeDistance = 100.0f;

  // A new root object with a rect transform and a canvas.
  static Canvas& Create(Runtime& runtime, std::string name);

  Camera* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(Camera* camera);
  // Canvas units to screen pixels, as of the last layout pass.
  float scaleFactor() const { return scaleFactor_; }
  // Null when the object was given no rect transform (an error, logged at creation).
  RectTransform* rectTransform() const;
  // False for a canvas inside another canvas: it is then drawn as part of that one.
  bool isRootCanvas() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  void FitToScreen(glm::vec2 screenSize);

  Ref<Camera> worldCamera_;
  float scaleFactor_ = 1.0f;
};

}  // namespace loftwing::engine
