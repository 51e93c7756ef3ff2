/*
 * Drives the real camera from whichever virtual camera wins the frame. LateUpdate picks the clock
 * and calls Drive, which has PickWinner update the candidates, starts or advances a blend, and
 * hands the result to Apply. The winner is remembered in active_, and a different one, or an empty
 * active_, starts a new transition from the pose shown at that moment.
 */
#include "engine/camera/camera_brain.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/camera_registry.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {

float CameraBrain::blendProgress() const {
  if (!blending_ || blendDuration_ <= 0.0f)
    return 1.0f;
  return std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
}

void CameraBrain::Awake() {
  awakeFrame_ = runtime().time().frameCount();
}

void CameraBrain::OnEnable() {
  // Whatever view it showed before being switched off, it takes over from the camera's pose now.
  active_.reset();
}

void CameraBrain::LateUpdate() {
  const Time& time = runtime().time();
  Drive(ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime());
}

VirtualCamera* CameraBrain::PickWinner(float deltaTime) {
  auto* registry = runtime().GetSystem<CameraRegistry>();
  if (registry == nullptr)
    return nullptr;
  VirtualCamera* best = nullptr;
  // Scene order, as the candidates always met: of equal priority and activation, the later wins.
  registry->virtualCameras().ForEachInSceneOrder(
      runtime().scenes(), [&best, deltaTime](VirtualCamera& candidate) {
        // The registry also holds members whose object is inactive or being destroyed, so Listed
        // has to filter them out.
        if (!candidate.isLive() || !SceneOrderedRegistry<VirtualCamera>::Listed(candidate))
          return;
        // Losing candidates are updated too, so their damping keeps up and a later winner starts
        // from a current pose.
        candidate.UpdateState(deltaTime);
        if (best == nullptr || candidate.priority > best->priority ||
            (candidate.priority == best->priority &&
             candidate.activationOrder() >= best->activationOrder())) {
          best = &candidate;
        }
      });
  return best;
}

CameraState CameraBrain::CurrentCameraState() const {
  CameraState state;
  state.position = transform().renderedPosition();
  state.rotation = transform().renderedRotation();
  if (const Camera* camera = gameObject().GetComponent<Camera>()) {
    state.lens = {camera->fieldOfView, camera->nearClipPlane, camera->farClipPlane};
  }
  return state;
}

void CameraBrain::Drive(float deltaTime) {
  VirtualCamera* winner = PickWinner(deltaTime);
  if (winner == nullptr) {
    // The camera stays where it is. With active_ empty, the next winner counts as new even if it
    // is the same one as before.
    active_.reset();
    blending_ = false;
    return;
  }
  if (active_.get() != winner) {
    // A brain awake in frame 10 that first drives in frame 10 or 11 cuts; from frame 12 on it
    // blends.
    const bool fromTheStart = !drivenYet_ && runtime().time().frameCount() <= awakeFrame_ + 1;
    const bool cut =
        fromTheStart || defaultBlend.style == CameraBlend::Style::Cut || defaultBlend.time <= 0.0f;
    // Must be read before Apply overwrites the pose. When a blend is interrupted, this is its
    // halfway view, so the next one begins there without a jump.
    blendFrom_ = CurrentCameraState();
    blending_ = !cut;
    blendElapsed_ = 0.0f;
    blendDuration_ = defaultBlend.time;
    blendStyle_ = defaultBlend.style;
    active_ = winner;
  } else if (blending_) {
    // The step that starts a blend adds no time, so its first output is exactly blendFrom_.
    blendElapsed_ += deltaTime;
  }
  drivenYet_ = true;

  CameraState output = winner->state();
  if (blending_) {
    const float t = blendProgress();
    // EaseInOut starts and ends at zero speed: t of 0.25 gives about 0.156, and 0.5 stays 0.5.
    const float eased =
        blendStyle_ == CameraBlend::Style::EaseInOut ? t * t * (3.0f - 2.0f * t) : t;
    // The end point is the winner's current state, so the blend follows a camera that is itself
    // moving.
    output = Blend(blendFrom_, winner->state(), eased);
    if (t >= 1.0f)
      blending_ = false;
  }
  Apply(output);
}

void CameraBrain::Apply(const CameraState& state) {
  transform().SetPositionAndRotation(state.position, state.rotation);
  if (Camera* camera = gameObject().GetComponent<Camera>()) {
    camera->fieldOfView = state.lens.fieldOfView;
    camera->nearClipPlane = state.lens.nearClipPlane;
    camera->farClipPlane = state.lens.farClipPlane;
  }
}

}  // namespace loftwing::engine
