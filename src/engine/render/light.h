#pragma once
// The sun: a directional light shining along its object's forward axis, with an optional shadow.
// Enabled lights are listed in the runtime's LightRegistry, where the render system finds the sun
// each frame without a scan of the scenes.

#include <cstddef>

#include "engine/camera/scene_ordered_registry.h"
#include "engine/core/component.h"
#include "engine/core/frame_system.h"
#include "engine/render/color.h"

namespace loftwing::engine {

class Light : public Component {
 public:
  Color color = HexColor(0xFFF4E0);  // warm
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 0.55f;  // 0 no darkening, 1 black shadows

  void OnEnable() override;
  void OnDisable() override;
};

// The runtime's enabled lights, which join as they are enabled and leave as they are disabled or
// destroyed. It is a frame system only to live as long as the runtime.
class LightRegistry final : public FrameSystem {
 public:
  // The runtime's registry, added on first use.
  static LightRegistry& Of(Runtime& runtime);
  SystemOrder order() const override { return SystemOrder::Registries; }

  // The first enabled light in scene order whose object is live, or nullptr.
  Light* Sun(const SceneManager& scenes);
  std::size_t size() const { return lights_.size(); }

 private:
  friend class Light;
  SceneOrderedRegistry<Light> lights_;
};

}  // namespace loftwing::engine
