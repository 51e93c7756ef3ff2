/*
 * Moves a panel between its resting height and a point offsetY above it with tweens, and pulses
 * its label on request. Start must run before Show or Hide, because both aim at heights computed
 * from the position it records.
 */
#include "game/flow/tutorials/feedback.h"

#include "engine/core/game_object.h"
#include "engine/tween/punch_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace loftwing::game {
namespace {
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 1.0f;
}  // namespace

void Feedback::Start() {
  initialPosition_ = transform().localPosition();
  transform().SetLocalPosition(initialPosition_);
}

void Feedback::Show() {
  // The goal is absolute, so repeated calls do not add up: resting at y = -100 with an offset of
  // 150, it is 50 each time.
  engine::tweens::LocalMoveY(transform(), initialPosition_.y + offsetY, animationDuration)
      .SetEase(engine::Ease::OutBack);
}

void Feedback::Hide(std::function<void()> callback) {
  engine::tweens::LocalMoveY(transform(), initialPosition_.y, animationDuration)
      .SetEase(engine::Ease::InOutBack)
      .OnComplete([callback = std::move(callback)] {
        // Calling an empty std::function would throw.
        if (callback)
          callback();
      });
}

void Feedback::setText(const std::string& value) {
  if (engine::Text* label = text.get())
    label->text = value;
}

void Feedback::Highlight() {
  engine::Text* label = text.get();
  if (label == nullptr || highlight_.alive())
    return;
  highlight_ = &engine::tweens::PunchScale(label->transform(), glm::vec3(kPunch), kPunchSeconds)
                    .SetLoops(engine::Tween::kLoopForever);
}

}  // namespace loftwing::game
