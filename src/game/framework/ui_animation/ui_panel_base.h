#pragma once
// The base of panels and popups: their rectangle and the canvas group that fades them, the one on
// the object or, when it has none, one added on first use and kept.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class CanvasGroup;
class RectTransform;
}  // namespace loftwing::engine

namespace loftwing::game {

class UIPanelBase : public engine::Component {
 public:
  // Null when the object was made without a rect transform.
  engine::RectTransform* RectT() const;
  engine::CanvasGroup& CG();

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace loftwing::game
