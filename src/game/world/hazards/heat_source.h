#pragma once
// A flame: it lights every flammable object that comes into it and needs no more than its `heat`,
// and puts a fire on it (the object's own, or a copy of this flame that burns on with the same
// heat), so that fire passes on from object to object.
//
// The physics world never pairs two objects that do not move, so a flame would never feel the
// crate it was put on. When it is lit, a flame therefore also looks round its `reach` once, after
// the next physics step has placed it, and lights what it finds there; later arrivals come in
// through its trigger.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace loftwing::game {

class Flammable;

class HeatSource : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Lights `flammable` when it is not burning and `heat` meets its required heat.
  void Heat(Flammable& flammable);

  // Set with the scene.
  float heat = 0.0f;
  // The template that builds this flame, for the copy put on a flammable without a fire of its own.
  std::string copyTemplate;
  // Radius, metres, of the look round when the flame is lit.
  float reach = 1.0f;

 private:
  engine::Routine LightNeighbours();

  std::vector<engine::Ref<engine::Collider>> found_;
};

}  // namespace loftwing::game
