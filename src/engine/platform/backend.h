#pragma once
// What a platform gives the app loop: its events (pause, resume, quit, input) and the frame time.

namespace loftwing::engine {

class Runtime;

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  // Pumps the platform's events into the runtime; a quit event calls Runtime::RequestQuit.
  virtual void PollEvents(Runtime& runtime) = 0;
  // Real seconds the frame about to run stands for.
  virtual float NextFrameTime() = 0;
  // Shows the frame just rendered, and waits for the frame pace where the platform does.
  virtual void Present() {}
};

}  // namespace loftwing::engine
