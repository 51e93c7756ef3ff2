#pragma once
// Runs a component hook so that an exception it throws is logged and ends only that call, never the
// frame.

#include <exception>

#include "engine/core/log.h"

namespace loftwing::engine {

template <class F>
void GuardedCall(F&& hook) {
  try {
    hook();
  } catch (const std::exception& e) {
    Log::Exception(e.what());
  } catch (...) {
    Log::Exception("unknown exception");
  }
}

}  // namespace loftwing::engine
