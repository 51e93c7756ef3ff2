#pragma once
// The feature gauge: a card with the next feature's name, its icon filling up from the bottom in
// the primary colour over a grey silhouette, and the percent. At the end of the range the fill
// gives way to the icon itself, fading in. The fill is the icon's own glyph clipped by a rectangle
// that grows from the bottom, so the rising colour takes the icon's shape.

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/fwd.h"
#include "game/progression/feature_progress/feature_progress_view.h"

namespace loftwing::engine {
class RectTransform;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class FeatureProgressController;
enum class FeatureIconKind;

class FeatureProgressUI : public FeatureProgressView {
 public:
  static constexpr float kIconSize = 220.0f;

  void SetFeatureProgress(int index, const FeatureProgressModel& model) override;
  void PlayProgressAnimation(int startValue, int endValue, bool completed) override;
  void KillTheAnimation() override;

  void SetProgress(int percent);
  void SetImages(FeatureIconKind icon);
  void ActivateTexts(bool active);
  void PlayFeatureCompleted();

  int shownPercent() const { return shownPercent_; }

  // Set by the builder.
  engine::Ref<engine::Text> imgMask;     // the grey silhouette
  engine::Ref<engine::Text> imgPattern;  // the coloured icon inside the fill
  engine::Ref<engine::GameObject> fill;  // clips the pattern to the filled part
  engine::Ref<engine::Text> imgIcon;     // the icon revealed at the end
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textProgress;
  float animationDelay = 0.35f;

 private:
  int shownIndex_ = -1;
  int shownPercent_ = 0;
  engine::Ref<engine::Tween> progressTween_;
  engine::Ref<engine::Tween> fadeTween_;
};

// Builds the gauge centred at `center` in `parent`, hidden until it is refreshed with an active
// feature. Refreshes happen when it is shown (enabled) and on the host's call.
FeatureProgressController& BuildFeatureGauge(engine::RectTransform& parent, glm::vec2 center);

}  // namespace loftwing::game
