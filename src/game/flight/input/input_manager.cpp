/*
 * Pointer handlers record what happened in flags and a shared position, which other components
 * poll. Update only times how long a running drag has stood still, and LateUpdate wipes the
 * one-frame flags, so readers must poll before then. The camera is set separately and announced by
 * an event.
 */
#include "game/flight/input/input_manager.h"

#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

InputManager::InputManager() = default;
InputManager::~InputManager() = default;

void InputManager::Awake() {
  SingletonComponent<InputManager>::Awake();
  controls_ = std::make_unique<PlayerControls>(*this);
}

engine::Camera* InputManager::MainCam() const {
  return mainCam_.get();
}

void InputManager::SetCamera(engine::Camera* mainCam) {
  mainCam_ = mainCam;
  // The canvas is looked up on first use and kept for later camera changes.
  if (!canvas_)
    canvas_ = gameObject().GetComponent<engine::Canvas>();
  if (engine::Canvas* layer = canvas_.get()) {
    layer->renderMode = engine::RenderMode::ScreenSpaceCamera;
    layer->SetWorldCamera(mainCam);
  }
  EventParam param;
  param.paramObject = mainCam;
  EventManager::TriggerEvent(GameConstants::CAMERA_SYSTEM_EVENTS::CAMERA_UPDATED, param);
}

void InputManager::CopyPosition(const engine::PointerEventData& event) {
  pointerPos_ = event.position;
  deltaPos_ = event.delta;
}

void InputManager::OnPointerDown(const engine::PointerEventData& event) {
  CopyPosition(event);
  isPointerDown_ = true;
}

void InputManager::OnPointerUp(const engine::PointerEventData& event) {
  CopyPosition(event);
  isDrag_ = false;
  isDragPaused_ = false;
  dragPauseTimer_ = 0.0f;
  isPointerUp_ = true;
}

void InputManager::OnPointerClick(const engine::PointerEventData& event) {
  CopyPosition(event);
  isPointerClick_ = true;
}

// The position is not copied here, so the next OnDrag still measures its move from the event
// before.
void InputManager::OnBeginDrag(const engine::PointerEventData&) {
  isDragPaused_ = false;
  isDragBegin_ = true;
  dragPauseTimer_ = 0.0f;
}

void InputManager::OnDrag(const engine::PointerEventData& event) {
  const glm::vec2 moved = event.position - pointerPos_;
  // Compares squared lengths, so the limit is a move of 0.00001 pixels. A still finger leaves here
  // without resetting the timer, which lets the pause come about.
  if (glm::dot(moved, moved) < 1e-10f)
    return;
  dragPauseTimer_ = 0.0f;
  CopyPosition(event);
  isDrag_ = true;
  isDragPaused_ = false;
}

void InputManager::OnEndDrag(const engine::PointerEventData& event) {
  CopyPosition(event);
  isDrag_ = false;
  isDragPaused_ = false;
  dragPauseTimer_ = 0.0f;
  isDragEnd_ = true;
}

void InputManager::Update() {
  if (!isDrag_)
    return;
  dragPauseTimer_ += runtime().time().deltaTime();
  // With the default threshold and frames of 0.04 s, the timer reads 0.04, 0.08, then 0.12, so the
  // third still frame pauses the drag.
  if (dragPauseTimer_ > dragPauseThreshold)
    isDragPaused_ = true;
}

void InputManager::LateUpdate() {
  // The drag and pause flags are left out because they are states that last over frames; the drag
  // handlers and the release end them.
  isPointerDown_ = false;
  isPointerUp_ = false;
  isPointerClick_ = false;
  isDragBegin_ = false;
  isDragEnd_ = false;
}

}  // namespace loftwing::game
