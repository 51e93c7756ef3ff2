#pragma once
// A manager whose state lives in one section of the save file.

#include <string>

#include "game/framework/save/save_map.h"

namespace loftwing::game {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  // The section id: the key of this manager's section in the file.
  virtual std::string SaveId() const = 0;
  // A new map of the manager's current state.
  virtual SaveMap Save() = 0;
};

}  // namespace loftwing::game
