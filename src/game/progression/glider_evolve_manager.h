#pragma once
// Holds every level's glider table and answers what the glider is made of now: the upgrade step in
// force for the glider powerup's count on the current level, a stage's progression, whether the
// glider is fully upgraded and whether a level has separate left and right wings.

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "game/data/level_glider_data.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class LevelManager;
class PowerupManager;

class GliderEvolveManager : public SingletonComponent<GliderEvolveManager> {
 public:
  // The packaged table, written by the glider import tool.
  static constexpr const char* kTablePath = "GliderParts/GliderTable";

  // Loads the packaged table; when it is missing or broken, logs why and keeps the scene's table.
  void Awake() override;
  void Start() override;

  // The step of the current level selected by the glider powerup's localLevel: five steps per
  // stage. Null, with a warning naming what is missing, when the table has no such step.
  const GliderPartItemSO* GetCurrPartSO();
  const GliderPartItemSO* CurrentPartSO() const {
    return currentPartSO ? &*currentPartSO : nullptr;
  }
  const GliderPartProgression* GetPartProgression(int levelIndex, int partIndex) const;
  const LevelGliderData* GetCurrentLevelData();
  // The current step's launch force; empty until a lookup found one.
  bool IsGliderFullyUpgraded(int levelIndex, int localLevel) const;
  // The glider powerup's localLevel at which the level's glider is fully upgraded: its stages
  // times the first stage's steps (five when it lists none); 0 for a level without stages.
  static std::int64_t FullyUpgradedLocalLevel(const LevelGliderData& level);
  bool LevelUsesSeparateWings(int levelIndex) const;

  std::vector<LevelGliderData> levelGliderDatas;
  std::optional<GliderPartItemSO> currentPartSO;
  engine::Ref<LevelManager> levelManager;
  engine::Ref<PowerupManager> powerupManager;

 private:
  const LevelGliderData* FindLevel(int levelIndex) const;
  LevelManager* levels();
  PowerupManager* powerups();
};

}  // namespace loftwing::game
