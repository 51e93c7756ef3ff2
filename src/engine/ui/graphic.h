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
class TextLocalizer;

struct GraphicPaint {
  Painter2D& painter;
  float alpha;  // the opacity of the canvas groups above
  SpriteCache& sprites;
  float textScale;  // the player's text size over the sizes the labels were laid out with
  const TextLocalizer* localizer = nullptr;  // none: labels show their text as written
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
  // Whether a point in the rectangle's local space hits this graphic. Hits lie inside the
  // rectangle: the pointer's hit test looks only at graphics whose rectangle holds the point.
  virtual bool HitLocal(glm::vec2 localPoint) const;

  void Awake() override;
  // An enabled graphic is among the UI's raycast targets (raycast_targets.h).
  void OnEnable() final;
  void OnDisable() final;
};

}  // namespace loftwing::engine
