#pragma once
// A progress bar that fills in steps: each update counts the fill up 5 % every 0.01 s from where
// the last one stopped, showing the percentage, then runs the update's task. The last step may
// pass the target by up to one step.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace loftwing::engine {
class Image;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class ProgressContainer : public engine::Component {
 public:
  static constexpr float kStep = 0.05f;
  static constexpr float kStepSeconds = 0.01f;

  // Set on the scene object: the filled image and the percentage label.
  engine::Ref<engine::Image> maskImage;
  engine::Ref<engine::GameObject> progressTransform;
  engine::Ref<engine::Text> txtProgress;
  float progress = 0.0f;         // the target fill, 0 to 1
  float currentProgress = 0.0f;  // the fill shown

  void Start() override;

  // A new update replaces one still stepping; the replaced update's task is not run.
  void updateProgress(float newProgress, std::function<void()> task = {});
  void Restart();
  void ExecuteAfterTime(float time, std::function<void()> task);

 private:
  engine::Routine StepUp(std::function<void()> task);
  static engine::Routine RunAfter(float time, std::function<void()> task);
  void SetFill(float amount);

  engine::RoutineHandle stepping_;
};

}  // namespace loftwing::game
