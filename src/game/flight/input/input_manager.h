#pragma once
// The scene's touch input for the flight: sits on a full-screen, invisible touch layer under the
// level's other UI, receives the engine's pointer events there and turns them into flags and
// positions that the player controller reads once per frame. The one-frame flags (down, up, click,
// drag begin, drag end) are cleared after every component's frame step, so each reader sees them
// for exactly the frame they happened in. The mouse reaches it as a finger does.

#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"
#include "game/flight/input/player_controls.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::engine {
class Camera;
class Canvas;
}  // namespace loftwing::engine

namespace loftwing::game {

class InputManager : public SingletonComponent<InputManager>,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  // A drag that has not moved for longer than this is paused.
  float dragPauseThreshold = 0.1f;

  InputManager();
  ~InputManager() override;

  void Awake() override;
  void Update() override;
  // After every component's frame step: the one-frame flags end.
  void LateUpdate() override;

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void OnPointerClick(const engine::PointerEventData& event) override;
  void OnBeginDrag(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnEndDrag(const engine::PointerEventData& event) override;

  // The camera rays are cast with; binds the touch layer's canvas to it and announces it
  // (CAMERA_UPDATED).
  void SetCamera(engine::Camera* mainCam);

  bool IsPointerDown() const { return isPointerDown_; }
  bool IsPointerUp() const { return isPointerUp_; }
  bool isPointerClick() const { return isPointerClick_; }
  bool IsDragBegin() const { return isDragBegin_; }
  bool IsDrag() const { return isDrag_; }
  bool IsDragEnd() const { return isDragEnd_; }
  bool IsDragPaused() const { return isDragPaused_; }
  // Screen pixels of the last pointer event, origin bottom-left.
  glm::vec2 PointerPos() const { return pointerPos_; }
  glm::vec2 DeltaPos() const { return deltaPos_; }
  PlayerControls* controls() const { return controls_.get(); }
  engine::Camera* MainCam() const;
  float dragPauseTimer() const { return dragPauseTimer_; }

  void IsPointerDown(bool value) { isPointerDown_ = value; }
  void IsPointerUp(bool value) { isPointerUp_ = value; }
  void isPointerClick(bool value) { isPointerClick_ = value; }
  void IsDragBegin(bool value) { isDragBegin_ = value; }
  void IsDrag(bool value) { isDrag_ = value; }
  void IsDragEnd(bool value) { isDragEnd_ = value; }
  void IsDragPaused(bool value) { isDragPaused_ = value; }
  void PointerPos(glm::vec2 value) { pointerPos_ = value; }
  void DeltaPos(glm::vec2 value) { deltaPos_ = value; }

 private:
  void CopyPosition(const engine::PointerEventData& event);

  bool isPointerDown_ = false;
  bool isPointerUp_ = false;
  bool isPointerClick_ = false;
  bool isDragBegin_ = false;
  bool isDrag_ = false;
  bool isDragEnd_ = false;
  bool isDragPaused_ = false;
  float dragPauseTimer_ = 0.0f;
  glm::vec2 pointerPos_{0.0f};
  glm::vec2 deltaPos_{0.0f};
  std::unique_ptr<PlayerControls> controls_;
  engine::Ref<engine::Camera> mainCam_;
  engine::Ref<engine::Canvas> canvas_;
};

}  // namespace loftwing::game
