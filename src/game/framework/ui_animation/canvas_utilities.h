#pragma once
// The small helpers that need the UI canvas: finding the canvas of a UI object and its camera, and
// placing one rectangle over another that lives in a different part of the tree (a coin flying from
// a popup to the top bar). Kept apart from Utilities so the core framework library needs no UI.

#include <glm/vec2.hpp>

namespace loftwing::engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {

struct CanvasUtilities {
  // The first canvas on the object or its ancestors, walking up; null when there is none.
  static engine::Canvas* GetCanvas(const engine::Transform& transform);
  // The camera of the object's canvas; null without a canvas or for a screen-overlay canvas.
  static engine::Camera* GetCanvasCamera(const engine::Transform& canvasChild);
  // The anchored position for `to` that puts its pivot over the pivot of `from`.
  static glm::vec2 SwitchToRectTransform(engine::RectTransform& from, engine::RectTransform& to);
};

}  // namespace loftwing::game
