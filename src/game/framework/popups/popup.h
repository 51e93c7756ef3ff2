#pragma once
// A dialog: a screen-space panel hidden until asked for, that fades in while its container scales
// in, reads the data it was shown with, and fades out when closed, reporting to whoever opened it
// through the close callback. The PopupManager opens and stacks popups by id; popups may also hide
// themselves (their own buttons), and the manager hears of it through OnHiding.

#include <any>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/fwd.h"
#include "game/framework/ui_animation/ui_panel_base.h"

namespace loftwing::game {

using PopupData = std::vector<std::any>;
// `cancelled` is true when the popup was dismissed rather than confirmed.
using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

class Popup : public UIPanelBase {
 public:
  enum class State { Shown = 0, Hidden = 1, Showing = 2, Hidding = 3 };

  // Seconds of the show and hide animations.
  float animDuration = 0.3f;
  // The shape of the container's scale-in over [0, 1].
  engine::AnimationCurve animCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Whether the device's back button (Escape on a desktop) may close the popup when it is on top.
  bool canAndroidBackClose = true;

  float GetAnimDuration() const { return animDuration; }
  bool CanAndroidBackClose() const { return canAndroidBackClose; }
  State state() const { return state_; }

  // The child panel that scales in; the popup's own rectangle when unset.
  engine::RectTransform* animContainer() const;
  void SetAnimContainer(engine::RectTransform* container);

  // Puts the popup in its hidden resting state: inactive and transparent.
  virtual void Initialize();
  // Stores the callback in any state; starts showing and returns true only from Hidden.
  bool Show(const PopupData& inData = {}, PopupClosed callback = {});
  // Fades out from Showing or Shown, calling the stored callback at once.
  void Hide(bool cancelled, const PopupData& outData = {});

  // The button the Enter key presses while the popup is on top; none unless the popup names one.
  virtual engine::Button* MainButton() const { return nullptr; }
  // The back key on the popup on top, where CanAndroidBackClose allows: hides it as cancelled.
  // A popup whose answer pays or leads on answers the way its main button does instead.
  virtual void BackPressed() { Hide(true); }

 protected:
  // The popup starts showing with this data (maybe empty).
  virtual void OnShowing(const PopupData& inData);
  // The popup starts hiding; overrides call the base, which tells the manager.
  virtual void OnHiding();

 private:
  void DiscardShowAnimations();

  State state_ = State::Hidden;
  PopupClosed callback_;
  engine::Ref<engine::GameObject> animContainer_;
};

}  // namespace loftwing::game
