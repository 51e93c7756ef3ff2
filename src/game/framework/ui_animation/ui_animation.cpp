/*
 * Animates one property of an object, such as a position axis, the colour or the alpha, from a
 * start to an end value over time. The static builders configure a component, and Play then binds
 * the target, settles the start value and begins the run, at once or after a delay. Update
 * advances the clock and sends it through ApplyAt, Progress and Write. When the duration is
 * reached, EndRun finishes, repeats or reverses the run. The isPlaying flag links these steps:
 * clearing it anywhere, even inside ApplyAt, ends the run without a finish.
 */
#include "game/framework/ui_animation/ui_animation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/log/logger.h"
#include "game/framework/utilities/utilities.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "UIAnimation";

std::string_view TypeName(UIAnimation::Type type) {
  // Indexed by the enum's numeric value, so the names must stay in the order of UIAnimation::Type.
  static constexpr std::array<std::string_view, 9> kNames = {"PositionX", "PositionY", "ScaleX",
                                                             "ScaleY",    "RotationZ", "Width",
                                                             "Height",    "Color",     "Alpha"};
  return kNames[static_cast<std::size_t>(type)];
}

// Scale and rotation are absent because they are written to the plain transform, which needs no
// lookup.
bool NeedsRect(UIAnimation::Type type) {
  using Type = UIAnimation::Type;
  return type == Type::PositionX || type == Type::PositionY || type == Type::Width ||
         type == Type::Height;
}

}  // namespace

void UIAnimation::Start() {
  if (playOnStart)
    Play();
}

// Restarts from the beginning whatever the state: a run in progress or a pending delay is
// cancelled first, so two delays can never be waiting together.
void UIAnimation::Play() {
  isPlaying = false;
  StopRoutine(delay_);
  delay_ = {};
  // Must come before the start value is read, because CurrentValue uses rect_ without a null
  // check.
  if (!Bind())
    return;
  // Sampled now, before any delay, so movement of the object during startDelay does not change the
  // starting point.
  if (useCurrentFrom) {
    if (type == Type::Color) {
      fromColor = graphic_->color;
    } else {
      fromValue = CurrentValue();
    }
  }
  // Shows the start value during the delay as well, instead of leaving the object as it was until
  // the run begins.
  if (startOnFirstFrame)
    ApplyAt(0.0f);
  if (startDelay > 0.0f) {
    delay_ = StartRoutine(PlayAfterDelay());
    return;
  }
  isPlaying = true;
  elapsedTime = 0.0f;
}

engine::Routine UIAnimation::PlayAfterDelay() {
  co_await engine::WaitForSeconds(startDelay);
  // The wait is over, so the handle is cleared to keep a later Play or Stop from acting on this
  // routine.
  delay_ = {};
  isPlaying = true;
  elapsedTime = 0.0f;
}

// Leaves the property at its last written value and does not call OnAnimationFinished.
void UIAnimation::Stop() {
  isPlaying = false;
  StopRoutine(delay_);
  delay_ = {};
}

void UIAnimation::Remove() {
  if (isDestroyed)
    return;
  Stop();
  // Marks the component while its destruction is pending, so that Reuse passes over it and a
  // second Remove does nothing.
  isDestroyed = true;
  // Only a group that Bind added is taken away; one that was already on the object stays.
  if (canvasGroupAdded) {
    if (engine::CanvasGroup* group = canvasGroup_.get())
      runtime().Destroy(*group);
  }
  runtime().Destroy(*this);
}

// Finds the component that the type writes to, again on every Play. A missing rectangle or graphic
// is logged and prevents the run, whereas a missing canvas group is created, so Alpha does not
// fail here.
bool UIAnimation::Bind() {
  engine::GameObject& object = gameObject();
  std::string_view missing;
  if (NeedsRect(type)) {
    rect_ = engine::RectTransform::Of(object);
    if (rect_ == nullptr)
      missing = "RectTransform";
  } else if (type == Type::Color) {
    graphic_ = object.GetComponent<engine::Graphic>();
    if (!graphic_)
      missing = "Graphic";
  } else if (type == Type::Alpha) {
    canvasGroup_ = object.GetComponent<engine::CanvasGroup>();
    if (!canvasGroup_) {
      auto& added = object.AddComponent<engine::CanvasGroup>();
      added.blocksRaycasts = false;
      canvasGroup_ = &added;
      canvasGroupAdded = true;
    }
  }
  if (missing.empty())
    return true;
  Logger::LogError(kTag, "Cannot play " + std::string(TypeName(type)) + " on \"" + object.name() +
                             "\": it has no " + std::string(missing) + ".");
  return false;
}

// Relies on a successful Bind for the rectangle types. Color has no single float, so Play reads it
// separately and this returns 0 for it.
float UIAnimation::CurrentValue() const {
  const engine::Transform& own = transform();
  switch (type) {
    case Type::PositionX:
      return rect_->anchoredPosition().x;
    case Type::PositionY:
      return rect_->anchoredPosition().y;
    case Type::ScaleX:
      return own.localScale().x;
    case Type::ScaleY:
      return own.localScale().y;
    case Type::RotationZ:
      return own.localEulerAngles().z;
    case Type::Width:
      return rect_->sizeDelta().x;
    case Type::Height:
      return rect_->sizeDelta().y;
    case Type::Alpha:
      return canvasGroup_ ? canvasGroup_->alpha : 0.0f;
    case Type::Color:
      break;
  }
  return 0.0f;
}

float UIAnimation::Progress(float time) const {
  // Capped so the last step lands on the end: 0.6 seconds into a 0.5 second run gives 1, not 1.2.
  // A duration of zero or less also gives 1, which avoids the division.
  const float t = duration <= 0.0f ? 1.0f : std::min(time, duration) / duration;
  switch (style) {
    case Style::Linear:
      return t;
    case Style::EaseIn:
      return Utilities::EaseIn(t);
    case Style::EaseOut:
      return Utilities::EaseOut(t);
    case Style::Custom:
      return animationCurve.Evaluate(t);
  }
  return t;
}

void UIAnimation::ApplyAt(float time) {
  const float t = Progress(time);
  if (type != Type::Color) {
    // From 100 to 300 at progress 0.25 this writes 150. Progress is not clamped here, so a custom
    // curve may overshoot the end values; the colour branch below does clamp.
    Write(fromValue + (toValue - fromValue) * t);
    return;
  }
  if (engine::Graphic* graphic = graphic_.get()) {
    graphic->color = engine::Mix(fromColor, toColor, std::clamp(t, 0.0f, 1.0f));
  } else {
    // The graphic has gone since Bind, so the run ends quietly.
    isPlaying = false;
  }
}

// Changes one component and rereads the others on each call, so animations of different types,
// such as PositionX and PositionY, can run on the same object without undoing each other.
void UIAnimation::Write(float value) {
  engine::Transform& own = transform();
  switch (type) {
    case Type::PositionX:
      rect_->SetAnchoredPosition({value, rect_->anchoredPosition().y});
      return;
    case Type::PositionY:
      rect_->SetAnchoredPosition({rect_->anchoredPosition().x, value});
      return;
    case Type::ScaleX:
      own.SetLocalScale({value, own.localScale().y, own.localScale().z});
      return;
    case Type::ScaleY:
      own.SetLocalScale({own.localScale().x, value, own.localScale().z});
      return;
    case Type::RotationZ: {
      glm::vec3 angles = own.localEulerAngles();
      angles.z = value;
      own.SetLocalEulerAngles(angles);
      return;
    }
    case Type::Width:
      rect_->SetSizeDelta({value, rect_->sizeDelta().y});
      return;
    case Type::Height:
      rect_->SetSizeDelta({rect_->sizeDelta().x, value});
      return;
    case Type::Alpha:
      if (engine::CanvasGroup* group = canvasGroup_.get()) {
        group->alpha = value;
      } else {
        // Logged once: the run stops instead of reporting every frame.
        Logger::LogError(kTag, "Canvas Group Null: " + gameObject().name());
        isPlaying = false;
      }
      return;
    case Type::Color:
      return;
  }
}

void UIAnimation::Update() {
  if (!isPlaying)
    return;
  elapsedTime += runtime().time().deltaTime();
  // Applied before the end test so that the end value is always written: with a duration of 0.3
  // and frames of 0.2, the second frame reaches 0.4, writes progress 1 and then finishes.
  ApplyAt(elapsedTime);
  // ApplyAt may have cleared isPlaying because its target is gone; such a run must not reach
  // EndRun and its callback.
  if (!isPlaying || elapsedTime < duration)
    return;
  // Cleared before EndRun, which may call Play for the next round; clearing it afterwards would
  // cancel that round.
  isPlaying = false;
  EndRun();
}

void UIAnimation::EndRun() {
  switch (loopType) {
    case LoopType::None: {
      // Removal precedes the callback so that a callback starting the same type of animation gets
      // a fresh component from Reuse, not this one. Reading the callback afterwards relies on
      // Destroy being deferred.
      if (destroyOnFinish)
        Remove();
      // A copy: the callback may configure this component again, replacing its own callback.
      if (FinishedCallback finished = OnAnimationFinished)
        finished(gameObject());
      return;
    }
    case LoopType::Repeat:
      // Goes through the whole of Play, so startDelay is waited again before each round, and
      // OnAnimationFinished is not called between rounds.
      Play();
      return;
    case LoopType::Reverse:
      // Otherwise Play would overwrite the swapped start with the value on the object. A run from
      // 0 to 1 is followed by 1 to 0, then 0 to 1 again.
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      Play();
      return;
  }
}

// Gives back the live animation of this type if there is one, so two do not compete for the same
// property. Only the duration and destroyOnFinish are set here: a reused component keeps its
// earlier style, loop, delay and callback, and Play is left to the caller.
UIAnimation& UIAnimation::Reuse(engine::GameObject& target, Type type, float duration) {
  UIAnimation* found = nullptr;
  for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
    if (animation->type == type && !animation->isDestroyed) {
      found = animation;
      break;
    }
  }
  if (found == nullptr) {
    found = &target.AddComponent<UIAnimation>();
    found->type = type;
  }
  found->duration = duration;
  found->destroyOnFinish = true;
  return *found;
}

// Only records the wish to start from the current value; Play reads that value when it is called.
UIAnimation& UIAnimation::FromCurrent(engine::GameObject& target, Type type, float to,
                                      float duration) {
  UIAnimation& animation = Reuse(target, type, duration);
  animation.toValue = to;
  animation.useCurrentFrom = true;
  return animation;
}

UIAnimation& UIAnimation::FromTo(engine::GameObject& target, Type type, float from, float to,
                                 float duration) {
  UIAnimation& animation = Reuse(target, type, duration);
  animation.fromValue = from;
  animation.toValue = to;
  // Reset explicitly, since a reused component may still have it set from an earlier FromCurrent.
  animation.useCurrentFrom = false;
  return animation;
}

// In these pairs the number of floats decides the meaning: (target, 100, 0.5f) goes from the
// current value to 100 in half a second, while (target, 20, 100, 0.5f) starts at 20.
UIAnimation& UIAnimation::PositionX(engine::GameObject& target, float to, float duration) {
  return FromCurrent(target, Type::PositionX, to, duration);
}
UIAnimation& UIAnimation::PositionX(engine::GameObject& target, float from, float to,
                                    float duration) {
  return FromTo(target, Type::PositionX, from, to, duration);
}
UIAnimation& UIAnimation::PositionY(engine::GameObject& target, float to, float duration) {
  return FromCurrent(target, Type::PositionY, to, duration);
}
UIAnimation& UIAnimation::PositionY(engine::GameObject& target, float from, float to,
                                    float duration) {
  return FromTo(target, Type::PositionY, from, to, duration);
}
UIAnimation& UIAnimation::ScaleX(engine::GameObject& target, float to, float duration) {
  return FromCurrent(target, Type::ScaleX, to, duration);
}
UIAnimation& UIAnimation::ScaleX(engine::GameObject& target, float from, float to, float duration) {
  return FromTo(target, Type::ScaleX, from, to, duration);
}
UIAnimation& UIAnimation::ScaleY(engine::GameObject& target, float to, float duration) {
  return FromCurrent(target, Type::ScaleY, to, duration);
}
UIAnimation& UIAnimation::ScaleY(engine::GameObject& target, float from, float to, float duration) {
  return FromTo(target, Type::ScaleY, from, to, duration);
}
UIAnimation& UIAnimation::RotationZ(engine::GameObject& target, float to, float duration) {
  return FromCurrent(target, Type::RotationZ, to, duration);
}
UIAnimation& UIAnimation::RotationZ(engine::GameObject& target, float from, float to,
                                    float duration) {
  return FromTo(target, Type::RotationZ, from, to, duration);
}
UIAnimation& UIAnimation::Width(engine::GameObject& target, float to, float duration) {
  return FromCurrent(target, Type::Width, to, duration);
}
UIAnimation& UIAnimation::Width(engine::GameObject& target, float from, float to, float duration) {
  return FromTo(target, Type::Width, from, to, duration);
}
UIAnimation& UIAnimation::Height(engine::GameObject& target, float to, float duration) {
  return FromCurrent(target, Type::Height, to, duration);
}
UIAnimation& UIAnimation::Height(engine::GameObject& target, float from, float to, float duration) {
  return FromTo(target, Type::Height, from, to, duration);
}
UIAnimation& UIAnimation::Alpha(engine::GameObject& target, float to, float duration) {
  return FromCurrent(target, Type::Alpha, to, duration);
}
UIAnimation& UIAnimation::Alpha(engine::GameObject& target, float from, float to, float duration) {
  return FromTo(target, Type::Alpha, from, to, duration);
}

// Colours have their own end fields, so both overloads configure the component directly instead of
// through FromCurrent and FromTo.
UIAnimation& UIAnimation::Color(engine::GameObject& target, engine::Color to, float duration) {
  UIAnimation& animation = Reuse(target, Type::Color, duration);
  animation.toColor = to;
  animation.useCurrentFrom = true;
  return animation;
}

UIAnimation& UIAnimation::Color(engine::GameObject& target, engine::Color from, engine::Color to,
                                float duration) {
  UIAnimation& animation = Reuse(target, Type::Color, duration);
  animation.fromColor = from;
  animation.toColor = to;
  animation.useCurrentFrom = false;
  return animation;
}

void UIAnimation::DestroyAllAnimations(engine::GameObject& object) {
  for (UIAnimation* animation : object.GetComponents<UIAnimation>())
    animation->Remove();
}

// Returns the first match when several animations share the type, and null when there is none.
UIAnimation* UIAnimation::GetAnimation(const engine::GameObject& object, Type type) {
  for (UIAnimation* animation : object.GetComponents<UIAnimation>()) {
    if (animation->type == type)
      return animation;
  }
  return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(const engine::GameObject& object,
                                                         std::string_view id) {
  std::vector<UIAnimation*> result = object.GetComponents<UIAnimation>();
  std::erase_if(result, [id](const UIAnimation* animation) { return animation->id != id; });
  return result;
}

void UIAnimation::PlayAllById(const engine::GameObject& object, std::string_view id) {
  // Walks a separate list of pointers, so a canvas group added by Play does not disturb the loop.
  for (UIAnimation* animation : GetAnimationsById(object, id))
    animation->Play();
}

void UIAnimation::StopAllById(const engine::GameObject& object, std::string_view id) {
  for (UIAnimation* animation : GetAnimationsById(object, id))
    animation->Stop();
}

}  // namespace loftwing::game
