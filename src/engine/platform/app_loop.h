#pragma once
// The app's frame, written once for every platform: the platform's events, the runtime's frame and
// the present. The desktop calls it in a loop; the browser calls it from the page's animation
// frames, so there the loop and the runtime it owns outlive main.

#include <memory>
#include <optional>

namespace loftwing::engine {

class Runtime;
class PlatformBackend;

class AppLoop {
 public:
  // The runtime is destroyed before the backend, so the window and its GL context outlive the
  // renderer. With a frame budget the app quits after that many frames.
  AppLoop(std::unique_ptr<PlatformBackend> backend, std::unique_ptr<Runtime> runtime,
          std::optional<long> frameBudget);
  ~AppLoop();
  AppLoop(const AppLoop&) = delete;
  AppLoop& operator=(const AppLoop&) = delete;

  // Runs one frame. Once the app quits (or the budget is spent) it shuts the runtime down the way
  // quitting the app does and gives false, then and on every later call.
  bool Frame();

 private:
  std::unique_ptr<PlatformBackend> backend_;
  std::unique_ptr<Runtime> runtime_;
  std::optional<long> frameBudget_;
  long frames_ = 0;
  bool over_ = false;
};

// Runs the loop until the app is over. The desktop returns then; the browser hands the loop to the
// page and returns at once, the loop living on until the app quits.
void RunAppLoop(std::unique_ptr<AppLoop> loop);

}  // namespace loftwing::engine
