#pragma once
// Shows a registry text on its object's label, localised again whenever the registry changes.

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace loftwing::game {

class LocalizedText : public engine::Component {
 public:
  std::string key;

  void Start() override { Refresh(); }
  void LateUpdate() override;

 private:
  void Refresh();

  std::uint64_t shownRevision_ = 0;
};

}  // namespace loftwing::game
