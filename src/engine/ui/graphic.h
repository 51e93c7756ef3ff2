#pragma once
// Something a canvas draws in its object's rectangle: a colour, a tint that control transitions
// set (kept apart from the colour so colour tweens and transitions do not overwrite each other),
// and whether the pointer can hit it. Graphics need a rect transform on their object.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace loftwing::engine {

class Painter2D;
class RectTransform;
class SpriteCache;

struct GraphicPaint {
  Painter2D& painter;
  float alpha;  // the opacity of the canvas groups above
  SpriteCache& sprites;
};

class Graphic : public Component {
 public:
  Color color{1.0f};
  Color tint{1.0f};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // Colour times tint, with the groups' opacity in alpha.
  Color paintColor(float alpha) const;

  // Draws in the rectangle's local space (the painter's transform is the rectangle's).
  virtual void Draw(const GraphicPaint& paint) = 0;
  // Whether a point in the rectangle's local space hits this graphic.
  virtual bool HitLocal(glm::vec2 localPoint) const;

  void Awake() override;
};

}  // namespace loftwing::engine
