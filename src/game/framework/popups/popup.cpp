/*
 * Moves the popup through Hidden, Showing, Shown and Hidding, with animation callbacks setting the
 * two resting states. Show starts only from Hidden and Hide acts only from Showing or Shown, so
 * the close callback and OnHiding run at most once per showing. Both directions fade the same
 * object, so each start must first reset or discard what the other left behind.
 */
#include "game/framework/popups/popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/ui_animation.h"

namespace loftwing::game {

engine::RectTransform* Popup::animContainer() const {
  // A container that was set but has since been destroyed also falls back to the popup's own
  // rectangle.
  if (const engine::GameObject* container = animContainer_.get())
    return engine::RectTransform::Of(*container);
  return RectT();
}

void Popup::SetAnimContainer(engine::RectTransform* container) {
  animContainer_ = container != nullptr ? &container->gameObject() : nullptr;
}

void Popup::Initialize() {
  gameObject().SetActive(false);
  CG().alpha = 0.0f;
  state_ = State::Hidden;
}

bool Popup::Show(const PopupData& inData, PopupClosed callback) {
  callback_ = std::move(callback);
  if (state_ != State::Hidden)
    return false;
  state_ = State::Showing;
  gameObject().SetActive(true);
  CG();  // the fade works on the popup's own group, never on one it would add and remove

  UIAnimation& fade = UIAnimation::Alpha(gameObject(), 0.0f, 1.0f, animDuration);
  fade.style = UIAnimation::Style::EaseOut;
  fade.startOnFirstFrame = true;
  // The fade may be the one Hide used, whose old callback would deactivate the popup when the
  // fade-in ends.
  fade.OnAnimationFinished = nullptr;
  fade.Play();
  if (engine::RectTransform* container = animContainer()) {
    UIAnimation& scaleX = UIAnimation::ScaleX(container->gameObject(), 0.0f, 1.0f, animDuration);
    UIAnimation& scaleY = UIAnimation::ScaleY(container->gameObject(), 0.0f, 1.0f, animDuration);
    engine::Ref<Popup> self(this);
    for (UIAnimation* scale : {&scaleX, &scaleY}) {
      scale->style = UIAnimation::Style::Custom;
      scale->animationCurve = animCurve;
      scale->startOnFirstFrame = true;
      scale->OnAnimationFinished = nullptr;
    }
    // Both scales last animDuration, so one callback is enough to mark the end of showing. It
    // holds a Ref because the container can be another object that outlives the popup.
    scaleY.OnAnimationFinished = [self](engine::GameObject&) {
      if (Popup* popup = self.get())
        popup->state_ = State::Shown;
    };
    scaleX.Play();
    scaleY.Play();
  }
  OnShowing(inData);
  return true;
}

void Popup::Hide(bool cancelled, const PopupData& outData) {
  if (state_ == State::Hidden || state_ == State::Hidding)
    return;
  // Left running, the Y scale would finish later and set Shown over Hidding.
  if (state_ == State::Showing)
    DiscardShowAnimations();
  // Set before the callback runs, so a Hide call made inside it returns at once.
  state_ = State::Hidding;

  UIAnimation& fade = UIAnimation::Alpha(gameObject(), 1.0f, 0.0f, animDuration);
  fade.style = UIAnimation::Style::EaseOut;
  fade.startOnFirstFrame = true;
  engine::Ref<Popup> self(this);
  fade.OnAnimationFinished = [self](engine::GameObject& object) {
    if (Popup* popup = self.get())
      popup->state_ = State::Hidden;
    object.SetActive(false);
  };
  fade.Play();

  // A copy: the callback may show the popup again with a new callback.
  if (PopupClosed closed = callback_)
    closed(cancelled, outData);
  // Comes after the callback, so a popup opened there is already stacked above this one when the
  // manager removes it.
  OnHiding();
}

void Popup::DiscardShowAnimations() {
  if (UIAnimation* fade = UIAnimation::GetAnimation(gameObject(), UIAnimation::Type::Alpha))
    fade->Remove();
  if (engine::RectTransform* container = animContainer()) {
    for (UIAnimation::Type type : {UIAnimation::Type::ScaleX, UIAnimation::Type::ScaleY}) {
      if (UIAnimation* scale = UIAnimation::GetAnimation(container->gameObject(), type))
        scale->Remove();
    }
  }
}

void Popup::OnShowing(const PopupData& /*inData*/) {}

void Popup::OnHiding() {
  if (PopupManager* manager = PopupManager::Instance())
    manager->OnPopupHiding(*this);
}

}  // namespace loftwing::game
