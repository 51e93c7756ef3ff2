#pragma once
// Writes RGBA8 pixels (rows top to bottom) as a PNG file, for screenshots.

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/result.h"

namespace loftwing::engine {

Status WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba,
                glm::ivec2 size);

}  // namespace loftwing::engine
