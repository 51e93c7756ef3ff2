/*
 * Steps a fill image and its percentage label toward a target in a timed routine, then calls the
 * update's task. updateProgress sets the target and starts StepUp, which reads that target afresh
 * on each pass; both share currentProgress, which carries over between updates until Restart
 * zeroes it.
 */
#include "game/ui/widgets/progress_container.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/data/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "ProgressContainer";

}  // namespace

void ProgressContainer::Start() {
  // 0 at first, unless an update came while the object was still held back.
  SetFill(currentProgress);
}

void ProgressContainer::SetFill(float amount) {
  if (engine::Image* fill = maskImage.get())
    fill->fillAmount = amount;
}

void ProgressContainer::updateProgress(float newProgress, std::function<void()> task) {
  Logger::Log(kTag, "current progress = " + engine::FormatFloat(currentProgress));
  Logger::Log(kTag, "new progress = " + engine::FormatFloat(newProgress));
  if (engine::Text* label = txtProgress.get())
    label->text.clear();
  progress = newProgress;
  // StepUp adds to the image's own fill, so the image must first match currentProgress, which
  // Restart may have changed.
  SetFill(currentProgress);
  StopRoutine(stepping_);
  stepping_ = StartRoutine(StepUp(std::move(task)));
}

engine::Routine ProgressContainer::StepUp(std::function<void()> task) {
  // From 0 to 0.12 this steps 0.05, 0.10, 0.15; a target at or below the current fill takes no
  // step, leaves the label empty and goes straight to the task.
  while (progress > currentProgress) {
    currentProgress += kStep;
    if (engine::Image* fill = maskImage.get())
      fill->fillAmount += kStep;
    const int percent = std::min(static_cast<int>(std::nearbyint(currentProgress * 100.0f)), 100);
    if (engine::Text* label = txtProgress.get())
      label->text = std::to_string(percent) + "%";
    if (progress == currentProgress)
      SetFill(progress);
    co_await engine::WaitForSeconds(kStepSeconds);
  }
  if (task)
    task();
}

// Only the numbers are reset: the image keeps its old fill until the next update.
void ProgressContainer::Restart() {
  progress = 0.0f;
  currentProgress = 0.0f;
}

void ProgressContainer::ExecuteAfterTime(float time, std::function<void()> task) {
  StartRoutine(RunAfter(time, std::move(task)));
}

engine::Routine ProgressContainer::RunAfter(float time, std::function<void()> task) {
  co_await engine::WaitForSeconds(time);
  if (task)
    task();
}

}  // namespace loftwing::game
