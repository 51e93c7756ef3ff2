#pragma once
// An engine module that takes part in the frame (physics, tweens, input, rendering). The runtime
// owns the systems and calls them at their places in the frame order; at each place they run in
// their declared SystemOrder, whatever order they were added in.

namespace loftwing::engine {

// Lower runs first. Systems of the same order run in the order they were added. The gaps leave room
// for a new module between two others.
enum class SystemOrder : int {
  // Registries that have no work of their own in the frame.
  Registries = 0,
  // Platform and pointer events first, so that everything after sees this frame's input.
  Input = 100,
  Audio = 200,
  Haptics = 300,
  Physics = 400,
  // State machines pose their objects before the tweens move them on.
  Animators = 450,
  Tweens = 500,
  // The 3D view is drawn before the canvases that go over it.
  Render = 600,
  Ui = 700,
  // Takes no frame step of its own: requests run on their threads and report through callbacks.
  Network = 800,
};

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;

  virtual SystemOrder order() const = 0;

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
