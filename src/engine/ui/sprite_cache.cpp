#include "engine/ui/sprite_cache.h"

namespace loftwing::engine {

ImageId SpriteCache::Get(Painter2D& painter, std::string_view resourcePath) {
  if (resourcePath.empty())
    return {};
  // Image ids belong to the painter that made them.
  if (&painter != painter_) {
    images_.clear();
    painter_ = &painter;
  }
  const auto found = images_.find(resourcePath);
  if (found != images_.end())
    return found->second;
  const ImageId image = painter.LoadImage(resourcePath);
  images_.emplace(std::string(resourcePath), image);
  return image;
}

}  // namespace loftwing::engine
