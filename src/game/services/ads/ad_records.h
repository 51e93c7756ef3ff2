#pragma once
// What the mediation service reports about its adverts: advert info, errors, rewards and the
// per-impression revenue record.

#include <optional>
#include <string>

namespace loftwing::game {

struct AdInfo {
  std::string adUnitId;
};

struct AdError {
  std::string message;
};

struct AdReward {
  std::string name;
  int amount = 0;
};

// One paid impression. The revenue is absent when the service could not tell it.
struct ImpressionData {
  std::optional<double> revenue;
  std::string mediationAdUnitId;
};

}  // namespace loftwing::game
