/*
 * On start, triggers CUT_SCENE_SET and then, if onStartInitialize is set, passes the camera on its
 * own object to the input manager.
 */
#include "game/flight/camera/camera_controller.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "game/flight/input/input_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void CameraController::Start() {
  EventManager::TriggerEvent(GameConstants::GameEvents::CUT_SCENE_SET, EventParam());
  if (onStartInitialize)
    SetInputManagerCamera();
}

// Can also be called directly when onStartInitialize is off. The camera found is kept for later
// calls, and without an input manager nothing is handed over.
void CameraController::SetInputManagerCamera() {
  if (!cam_)
    cam_ = gameObject().GetComponent<engine::Camera>();
  if (InputManager* input = CachedInstance(inputManager_))
    input->SetCamera(cam_.get());
}

}  // namespace loftwing::game
