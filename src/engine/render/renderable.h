#pragma once
// Base of the components the renderer draws (meshes, particles, trails). While live they are
// registered with the runtime's RenderSystem, which asks each for its draws once per frame. The
// RenderSystem must be added to the runtime before such components go live.

#include "engine/core/component.h"

namespace loftwing::engine {

class RenderCollector;

class Renderable : public Component {
 public:
  virtual void Collect(RenderCollector& collector) = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  virtual void OnRenderableEnable() {}
  virtual void OnRenderableDisable() {}
};

}  // namespace loftwing::engine
