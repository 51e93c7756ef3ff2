/*
 * Builds tweens for UI properties from a getter, a setter, an end value and a duration. Each
 * public function picks the property and passes through Make, which creates the tween in the
 * runtime's TweenManager and sets its target. The returned reference is to the manager's tween, so
 * callers can go on configuring it.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::engine::tweens {
namespace {

template <class T>
ValueTween<T>& Make(const Object& owner, Runtime& runtime, typename ValueTween<T>::Getter getter,
                    typename ValueTween<T>::Setter setter, T to, float duration) {
  ValueTween<T>& tween =
      TweenManager::Of(runtime).To<T>(std::move(getter), std::move(setter), to, duration);
  // The target is the game object for rectangle tweens, but the component itself for graphics,
  // groups and images.
  tween.SetTarget(owner);
  return tween;
}

template <class T>
ValueTween<T>& OfRect(RectTransform& rect, typename ValueTween<T>::Getter getter,
                      typename ValueTween<T>::Setter setter, T to, float duration) {
  GameObject& object = rect.gameObject();
  return Make<T>(object, object.runtime(), std::move(getter), std::move(setter), to, duration);
}

// The setter reads the position afresh and replaces one axis, so an X and a Y tween can run on the
// same rectangle together. With the position at (10, 20), an X step to 50 writes (50, 20).
ValueTween<float>& AnchorPosAxis(RectTransform& rect, int axis, float to, float duration) {
  RectTransform* r = &rect;
  return OfRect<float>(
      rect, [r, axis] { return r->anchoredPosition()[axis]; },
      [r, axis](const float& value) {
        glm::vec2 p = r->anchoredPosition();
        p[axis] = value;
        r->SetAnchoredPosition(p);
      },
      to, duration);
}

// A plain field of a component, such as a canvas group's alpha.
template <class C, class T, class Owner>
ValueTween<T>& OfField(C& component, T Owner::*field, T to, float duration) {
  // The lambdas outlive this call, so they copy a pointer to the component and must not run once
  // it is gone. Owner is deduced apart from C so that the field may be declared in a base class of
  // the component.
  C* c = &component;
  return Make<T>(
      component, component.runtime(), [c, field] { return c->*field; },
      [c, field](const T& value) { c->*field = value; }, to, duration);
}

}  // namespace

ValueTween<glm::vec2>& AnchorPos(RectTransform& rect, glm::vec2 to, float duration) {
  RectTransform* r = &rect;
  return OfRect<glm::vec2>(
      rect, [r] { return r->anchoredPosition(); },
      [r](const glm::vec2& p) { r->SetAnchoredPosition(p); }, to, duration);
}

ValueTween<float>& AnchorPosX(RectTransform& rect, float to, float duration) {
  return AnchorPosAxis(rect, 0, to, duration);
}

ValueTween<float>& AnchorPosY(RectTransform& rect, float to, float duration) {
  return AnchorPosAxis(rect, 1, to, duration);
}

ValueTween<Color>& ColorTo(Graphic& graphic, Color to, float duration) {
  return OfField(graphic, &Graphic::color, to, duration);
}

// Writes opacity alone and leaves red, green and blue as they are. ColorTo writes the whole
// colour, opacity included, so running both on one graphic makes them compete for its alpha.
ValueTween<float>& Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return Make<float>(
      graphic, graphic.runtime(), [g] { return g->color.a; },
      [g](const float& a) { g->color.a = a; }, alpha, duration);
}

ValueTween<float>& Fade(CanvasGroup& group, float alpha, float duration) {
  return OfField(group, &CanvasGroup::alpha, alpha, duration);
}

ValueTween<float>& FillAmount(Image& image, float amount, float duration) {
  return OfField(image, &Image::fillAmount, amount, duration);
}

}  // namespace loftwing::engine::tweens
