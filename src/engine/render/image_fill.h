#pragma once
// The visible part of a partly filled image (see ImageFill), as a polygon in the image's unit
// square: a fan around points[0] for radial fills, a rectangle for linear ones.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/painter_2d.h"

namespace loftwing::engine {

// Clears `points`; leaves it empty when nothing shows. Without a fill, the whole square.
void FillPolygon(const ImageFill& fill, std::vector<glm::vec2>& points);

}  // namespace loftwing::engine
