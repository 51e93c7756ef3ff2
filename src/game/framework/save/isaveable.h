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
  // Whether a write keeps the keys of the loaded section that no saveable wrote. By default it
  // does, so saveables sharing a section keep each other's keys even in a run that has only one of
  // them. A saveable whose set of keys shrinks (one key per list entry) says no, or the keys of
  // entries it dropped would come back at the next load.
  virtual bool KeepsUnwrittenKeys() const { return true; }
};

}  // namespace loftwing::game
