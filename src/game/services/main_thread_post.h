#pragma once
// Work that another thread hands back to the main thread for a component: it runs through the
// main-thread queue, and only if that component is still alive then (a scene change or quitting
// drops it instead of running it against what is gone).

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {

// Safe from any thread.
void PostToMainThread(engine::Ref<engine::Component> owner, std::function<void()> action);

}  // namespace loftwing::game
