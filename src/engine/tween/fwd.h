#pragma once
// Forward declarations of the tween module.

namespace loftwing::engine {

struct Keyframe;
class AnimationCurve;
class CatmullRomPath;
class Tween;
class Sequence;
class TweenManager;
template <class T>
class ValueTween;

}  // namespace loftwing::engine
