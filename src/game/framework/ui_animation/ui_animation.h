#pragma once
// The framework's own UI tween: one component per animated property of a UI object, advanced each
// frame with an easing style or a curve, after an optional delay, once, repeated or ping-ponged,
// with a finish callback. The factories configure the live component of a type on an object (or
// add one), so repeated calls retarget it instead of stacking animations:
//
//   UIAnimation& fade = UIAnimation::Alpha(panel, 0.0f, 1.0f, 0.3f);
//   fade.style = UIAnimation::Style::EaseOut;
//   fade.Play();

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/tween/animation_curve.h"

namespace loftwing::engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace loftwing::engine

namespace loftwing::game {

class UIAnimation : public engine::Component {
 public:
  enum class Type {
    PositionX = 0,  // anchored position
    PositionY = 1,
    ScaleX = 2,  // local scale
    ScaleY = 3,
    RotationZ = 4,  // local z angle, degrees
    Width = 5,      // size delta
    Height = 6,
    Color = 7,  // the object's graphic
    Alpha = 8,  // the object's canvas group
  };
  enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
  enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };
  using FinishedCallback = std::function<void(engine::GameObject&)>;

  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0.0f;
  float startDelay = 0.0f;
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  bool playOnStart = false;
  // The Custom easing, evaluated at the run's progress in [0, 1]; it may overshoot.
  engine::AnimationCurve animationCurve;
  float elapsedTime = 0.0f;
  float fromValue = 0.0f;
  float toValue = 0.0f;
  engine::Color fromColor{1.0f};
  engine::Color toColor{1.0f};
  bool isPlaying = false;
  bool destroyOnFinish = false;
  bool isDestroyed = false;
  bool canvasGroupAdded = false;
  // Called with the object when a run without looping ends.
  FinishedCallback OnAnimationFinished;

  // (Re)starts the run; an object without the part the type animates logs an error instead.
  void Play();
  // Freezes the property where it is.
  void Stop();
  // Takes the component off its object, with the canvas group it added for itself.
  void Remove();

  void Start() override;
  void Update() override;

  // Factories: the two-value forms start from the property's current value when played.
  static UIAnimation& PositionX(engine::GameObject& target, float to, float duration);
  static UIAnimation& PositionX(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& PositionY(engine::GameObject& target, float to, float duration);
  static UIAnimation& PositionY(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& ScaleX(engine::GameObject& target, float to, float duration);
  static UIAnimation& ScaleX(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& ScaleY(engine::GameObject& target, float to, float duration);
  static UIAnimation& ScaleY(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& RotationZ(engine::GameObject& target, float to, float duration);
  static UIAnimation& RotationZ(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& Width(engine::GameObject& target, float to, float duration);
  static UIAnimation& Width(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& Height(engine::GameObject& target, float to, float duration);
  static UIAnimation& Height(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& Alpha(engine::GameObject& target, float to, float duration);
  static UIAnimation& Alpha(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& Color(engine::GameObject& target, engine::Color to, float duration);
  static UIAnimation& Color(engine::GameObject& target, engine::Color from, engine::Color to,
                            float duration);

  static void DestroyAllAnimations(engine::GameObject& object);
  static UIAnimation* GetAnimation(const engine::GameObject& object, Type type);
  static std::vector<UIAnimation*> GetAnimationsById(const engine::GameObject& object,
                                                     std::string_view id);
  static void PlayAllById(const engine::GameObject& object, std::string_view id);
  static void StopAllById(const engine::GameObject& object, std::string_view id);

 private:
  // The live, not removed, component of `type` on the object, else a new one.
  static UIAnimation& Reuse(engine::GameObject& target, Type type, float duration);
  static UIAnimation& FromCurrent(engine::GameObject& target, Type type, float to, float duration);
  static UIAnimation& FromTo(engine::GameObject& target, Type type, float from, float to,
                             float duration);

  bool Bind();
  float CurrentValue() const;
  // The eased progress of a run at `time` seconds.
  float Progress(float time) const;
  void ApplyAt(float time);
  void Write(float value);
  void EndRun();
  engine::Routine PlayAfterDelay();

  // The object's own rect transform: it lives as long as the object, so as long as this component.
  engine::RectTransform* rect_ = nullptr;
  engine::Ref<engine::Graphic> graphic_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::RoutineHandle delay_;
};

}  // namespace loftwing::game
