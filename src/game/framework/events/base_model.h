#pragma once
// Empty base of the game's data records, so that any record can travel in an event's `model`.

namespace loftwing::game {

class BaseModel {
 public:
  virtual ~BaseModel() = default;
};

}  // namespace loftwing::game
