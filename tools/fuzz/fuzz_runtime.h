#pragma once
// What every content fuzzer shares: one headless runtime over the shipped assets with the level
// screen and glider templates, and a log hook that turns what must never happen while loading (an
// exception caught at a frame boundary, a failed engine check) into a crash the fuzzer keeps.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/fwd.h"

namespace loftwing::fuzz {

engine::Runtime& FuzzRuntime();

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A refused file must say why, on one line (the glider part data's fixed heading aside).
void CheckReason(std::string_view reason);

}  // namespace loftwing::fuzz
