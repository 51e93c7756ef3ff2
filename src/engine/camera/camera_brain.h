#pragma once
// The driver on the real camera: each frame it updates the live virtual cameras, picks the one of
// highest priority (of equal ones, the latest to go live) and applies its pose and lens to the
// camera, blending over defaultBlend when the winner changes. Switched off (disabled), it leaves
// the camera where it is; switched on again, it blends from there to the winner.

#include <cstdint>

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {

class Camera;
class VirtualCamera;

struct CameraBlend {
  enum class Style { Cut, Linear, EaseInOut };
  Style style = Style::EaseInOut;
  float time = 2.0f;  // seconds
};

class CameraBrain : public Component {
 public:
  CameraBlend defaultBlend;
  // Damping and blends follow unscaled time when set (a paused game still moves its camera).
  bool ignoreTimeScale = false;

  VirtualCamera* activeVirtualCamera() const { return active_.get(); }
  bool isBlending() const { return blending_; }
  // 0 at the start of the current blend, 1 when done (1 when not blending).
  float blendProgress() const;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  // Runs one step of the driver; LateUpdate calls it with the frame time.
  void Drive(float deltaTime);

 private:
  VirtualCamera* PickWinner(float deltaTime);
  CameraState CurrentCameraState() const;
  void Apply(const CameraState& state);

  Ref<VirtualCamera> active_;
  CameraState blendFrom_;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  CameraBlend::Style blendStyle_ = CameraBlend::Style::Cut;
  bool blending_ = false;
  // A brain that drives from the scene's first frame cuts to its first view; one switched on
  // later blends from wherever the camera was left.
  std::uint64_t awakeFrame_ = 0;
  bool drivenYet_ = false;
};

}  // namespace loftwing::engine
