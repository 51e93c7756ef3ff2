#pragma once
// Tweens of a transform's position, scale and rotation, owned by the transform's object. Each
// starts from the value the property has when the tween starts (ValueTween::From overrides it).
// Rect transforms are moved by their anchored position instead (engine/ui/ui_tweens.h).

#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/value_tween.h"

namespace loftwing::engine {

class Transform;

enum class RotateMode {
  Fast,           // the shortest way to the end angles
  FastBeyond360,  // the angles as given, so 720 turns twice
};

namespace tweens {

ValueTween<glm::vec3>& Move(Transform& transform, glm::vec3 to, float duration);
ValueTween<glm::vec3>& LocalMove(Transform& transform, glm::vec3 to, float duration);
ValueTween<float>& LocalMoveX(Transform& transform, float to, float duration);
ValueTween<float>& LocalMoveY(Transform& transform, float to, float duration);
ValueTween<glm::vec3>& Scale(Transform& transform, glm::vec3 to, float duration);
ValueTween<glm::vec3>& Scale(Transform& transform, float to, float duration);
// Euler angles in degrees, in the engine's convention (transform.h).
ValueTween<glm::vec3>& Rotate(Transform& transform, glm::vec3 to, float duration,
                              RotateMode mode = RotateMode::Fast);
ValueTween<glm::vec3>& LocalRotate(Transform& transform, glm::vec3 to, float duration,
                                   RotateMode mode = RotateMode::Fast);
// Flies the world position along a Catmull-Rom curve through `points`, starting from where the
// transform is when the tween starts (that position is left out when it is the first point).
Tween& Path(Transform& transform, std::vector<glm::vec3> points, float duration,
            int resolution = CatmullRomPath::kDefaultResolution);

}  // namespace tweens
}  // namespace loftwing::engine
