/*
 * Validates the size and buffer, creates the target folder, then hands the pixels to
 * stb_image_write.
 */
#include "engine/render/png_writer.h"

#include <stb_image_write.h>

namespace loftwing::engine {

Status WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba,
                glm::ivec2 size) {
  const auto needed = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
  // Negative sizes can wrap in the product above, so the sign tests come before the length
  // comparison.
  if (size.x <= 0 || size.y <= 0 || rgba.size() < needed) {
    return Status::Fail("no pixels to write to " + file.string());
  }
  if (file.has_parent_path()) {
    std::error_code ignored;
    // The error is dropped because a missing folder makes the write below fail.
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  if (stbi_write_png(file.string().c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) == 0) {
    return Status::Fail("cannot write " + file.string());
  }
  return Status::Ok();
}

}  // namespace loftwing::engine
