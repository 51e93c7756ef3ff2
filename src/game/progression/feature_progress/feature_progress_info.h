#pragma once
// The features the progress gauge leads to, as authored in "Features/FeatureProgress": each spans a
// range of 1-based level numbers and is known by its position in the file (docs/content.md).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/framework/events/base_model.h"

namespace loftwing::game {

// The icon the gauge fills and reveals.
enum class FeatureIconKind { Gift, Trophy, Star, Plane, Heart, Flag, Film };

struct FeatureProgressInfoSO {
  std::string FeatureName;
  FeatureIconKind FeatureIcon = FeatureIconKind::Star;
  int FeatureStartLevel = 1;
  int FeatureEndLevel = 2;
};

class FeatureProgressModel : public BaseModel {
 public:
  FeatureProgressInfoSO FeatureInfo;
  bool FeatureCompleted = false;
};

inline constexpr int kMaxFeatureLevel = 100'000;
inline constexpr std::size_t kMaxFeatures = 256;

// Refuses the whole file, with the reason, when an entry is out of place: a range must start at
// level 1 or later and end no earlier than it starts.
engine::Result<std::vector<FeatureProgressInfoSO>> ParseFeatureProgress(std::string_view text,
                                                                        std::string source);

}  // namespace loftwing::game
