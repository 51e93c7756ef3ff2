#pragma once
// The images that UI sprites name, loaded through the painter once each (a missing one is reported
// once by the painter and then drawn as a flat shape).

#include <map>
#include <string>
#include <string_view>

#include "engine/render/painter_2d.h"

namespace loftwing::engine {

class SpriteCache {
 public:
  ImageId Get(Painter2D& painter, std::string_view resourcePath);

 private:
  Painter2D* painter_ = nullptr;
  std::map<std::string, ImageId, std::less<>> images_;
};

}  // namespace loftwing::engine
