#pragma once
// Forward declarations of the engine layer, so headers include only what they name.

namespace loftwing::engine {

class Object;
class GameObject;
class Component;
class Transform;
class Scene;
class SceneManager;
class SceneLoadOperation;
class Templates;
class Runtime;
class Time;
class Clock;
class Random;
class Routine;
class RoutineScheduler;
class FrameSystem;
class Preferences;
class Resources;
template <class T>
class Ref;

// Defined by the physics module; components receive them in their contact callbacks.
class Collider;
class Collision;
class Joint;

}  // namespace loftwing::engine
