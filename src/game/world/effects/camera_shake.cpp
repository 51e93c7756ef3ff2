/*
 * Each running shake has a tween that writes its offset into a slot, and LateUpdate adds the sum
 * of the slots to the camera's position. A single routine restores the saved position at the end
 * of each frame while shakes run.
 */
#include "game/world/effects/camera_shake.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace loftwing::game {

void CameraShake::ShakeMain(const engine::ShakeSettings& settings) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr)
    return;
  CameraShake* shake = camera->gameObject().GetComponent<CameraShake>();
  if (shake == nullptr)
    shake = &camera->gameObject().AddComponent<CameraShake>();
  shake->Shake(settings);
}

void CameraShake::Shake(const engine::ShakeSettings& settings) {
  // The tweens' callbacks hold slot indexes, so the lists may be emptied only when no shake is
  // running.
  if (runningShakes() == 0) {
    offsets_.clear();
    running_.clear();
  }
  const std::size_t slot = offsets_.size();
  offsets_.emplace_back(0.0f);
  running_.push_back(true);
  engine::Ref<CameraShake> self(this);
  engine::tweens::Shake(runtime(), settings,
                        [self, slot](const glm::vec3& offset) {
                          if (CameraShake* shake = self.get())
                            shake->offsets_[slot] = offset;
                        })
      .SetTarget(gameObject())
      .OnComplete([self, slot] {
        if (CameraShake* shake = self.get()) {
          shake->offsets_[slot] = glm::vec3(0.0f);
          shake->running_[slot] = false;
        }
      });
  if (!takingOff_) {
    takingOff_ = true;
    StartRoutine(TakeOffAtEndOfFrame());
  }
}

int CameraShake::runningShakes() const {
  return static_cast<int>(std::count(running_.begin(), running_.end(), true));
}

void CameraShake::LateUpdate() {
  glm::vec3 sum(0.0f);
  for (const glm::vec3& offset : offsets_)
    sum += offset;
  clean_ = transform().position();
  applied_ = true;
  transform().SetPosition(clean_ + sum);
}

// Its routine stops with it.
void CameraShake::OnDisable() {
  TakeOff();
  // Lets the next Shake start a new routine.
  takingOff_ = false;
}

void CameraShake::TakeOff() {
  // The flag keeps a second call, or one before any LateUpdate, from moving the camera to an
  // outdated position.
  if (applied_)
    transform().SetPosition(clean_);
  applied_ = false;
}

engine::Routine CameraShake::TakeOffAtEndOfFrame() {
  // Tests after the wait, so the offset of the last frame is taken off even if the last shake has
  // just ended.
  do {
    co_await engine::WaitForEndOfFrame();
    TakeOff();
  } while (runningShakes() > 0);
  takingOff_ = false;
}

}  // namespace loftwing::game
