#pragma once
// Tweens of UI properties, built on the generic tween (engine/tween): a rectangle's anchored
// position and size, a graphic's colour and opacity, a canvas group's opacity and an image's fill.
// Each belongs to the object or component it animates and starts from the property's value when
// it starts.

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/tween/value_tween.h"

namespace loftwing::engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace tweens {

ValueTween<glm::vec2>& AnchorPos(RectTransform& rect, glm::vec2 to, float duration);
ValueTween<float>& AnchorPosX(RectTransform& rect, float to, float duration);
ValueTween<float>& AnchorPosY(RectTransform& rect, float to, float duration);
ValueTween<Color>& ColorTo(Graphic& graphic, Color to, float duration);
ValueTween<float>& Fade(Graphic& graphic, float alpha, float duration);
ValueTween<float>& Fade(CanvasGroup& group, float alpha, float duration);
ValueTween<float>& FillAmount(Image& image, float amount, float duration);

}  // namespace tweens
}  // namespace loftwing::engine
