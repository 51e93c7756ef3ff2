/*
 * Sets the main camera on the canvas in each Update, so a change of main camera is followed.
 */
#include "game/flight/camera/canvas_camera_updater.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace loftwing::game {

void CanvasCameraUpdater::Start() {
  // Looked up once; without a canvas at this point, Update does nothing.
  canvas_ = gameObject().GetComponent<engine::Canvas>();
}

void CanvasCameraUpdater::Update() {
  if (engine::Canvas* canvas = canvas_.get())
    canvas->SetWorldCamera(engine::Camera::main());
}

}  // namespace loftwing::game
