#pragma once
// Runs frames until the app quits (or a frame budget is spent), then shuts the runtime down the
// way quitting the app does.

#include <optional>

namespace loftwing::engine {

class Runtime;
class PlatformBackend;

void RunAppLoop(Runtime& runtime, PlatformBackend& backend, std::optional<long> frameBudget);

}  // namespace loftwing::engine
