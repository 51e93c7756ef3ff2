#pragma once
// A tester's shortcut on a level screen: releasing one key completes the level, another fails it.

#include "engine/core/component.h"
#include "engine/input/key.h"

namespace loftwing::game {

class LevelDebug : public engine::Component {
 public:
  void Update() override;

  engine::Key keyComplete = engine::Key::C;
  engine::Key keyFail = engine::Key::F;
};

}  // namespace loftwing::game
