#pragma once
// An engine module that takes part in the frame (physics, tweens, input, rendering). The runtime
// owns the systems and calls them at their places in the frame order, in the order they were added.

namespace loftwing::engine {

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;

  // Start of the frame, before any fixed step: platform and pointer events.
  virtual void BeginFrame() {}
  // After FixedUpdate of every component: integrate, then report contacts.
  virtual void FixedStep(float /*fixedDeltaTime*/) {}
  // After Update and the routines: tweens and other per-frame animation.
  virtual void Animate(float /*deltaTime*/) {}
  // After LateUpdate.
  virtual void Render() {}
  // After the end-of-frame routines: clear one-frame flags.
  virtual void EndFrame() {}
  // The app went to the background (true) or came back (false), after the components heard it.
  virtual void ApplicationPaused(bool /*paused*/) {}
};

}  // namespace loftwing::engine
