/*
 * Works out what one more purchase would change and puts it into a short line for the card.
 * NextPurchaseText picks a builder by powerup type; each builder evaluates the game's own rule for
 * the present and the next step and formats the difference. Nothing is stored, and the model
 * passed in is never changed.
 */
#include "game/progression/powerup_ui/powerup_effect_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/data/level_glider_data.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/powerup_manager.h"
#include "game/progression/powerup_model.h"

namespace loftwing::game {
namespace {

// Purchases still to make before the current stage completes: 5 on a fresh stage, 1 on its last.
int PurchasesToStage(const PowerupModel& model) {
  // TierLevel counts from 1 within the stage, hence the subtraction: with 5 upgrades per stage,
  // tier level 3 leaves 5 - 2 = 3 purchases.
  return PowerupModel::kUpgradesPerStage - (model.TierLevel() - 1);
}

// Going from 1.2 to 1.5 gives 25. The result is rounded, not cut off, so a tiny floating-point
// shortfall does not lose a whole percent. A starting value of 0 or less gives 0 instead of a
// division by it.
int PercentGain(double before, double after) {
  return before > 0.0 ? static_cast<int>(std::nearbyint((after / before - 1.0) * 100.0)) : 0;
}

// The piece a glider stage adds, as the player sees it on the glider.
const char* PieceName(GliderPartName part) {
  // Left and right pieces share one word, and a part without a case falls through to the general
  // word at the end.
  switch (part) {
    case GliderPartName::Body:
      return "body";
    case GliderPartName::LeftWing:
    case GliderPartName::RightWing:
    case GliderPartName::TopWing:
    case GliderPartName::BottomWing:
      return "wings";
    case GliderPartName::LeftEngine:
    case GliderPartName::RightEngine:
    case GliderPartName::DualEngine:
      return "engines";
    case GliderPartName::Propeller:
      return "propeller";
    case GliderPartName::Stabilizer:
      return "tail";
    case GliderPartName::MainChute:
    case GliderPartName::Parachute:
      return "chute";
  }
  return "part";
}

// Text beyond 47 characters is cut off by snprintf. The arguments must match the pattern's types
// exactly, so strings go in as C strings and wide integers are cast.
template <class... Args>
std::string Format(const char* pattern, Args... args) {
  char text[48];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

// The launch multiplier depends on completed stages, not on single levels, so the text pairs the
// gain of the next stage with the purchases still needed to reach it.
std::string LaunchText(const PowerupModel& model) {
  const int stages = model.UpgradeStage();
  const int bonus = PercentGain(PowerupManager::LaunchMultiplier(stages),
                                PowerupManager::LaunchMultiplier(stages + 1));
  return Format("%d more: +%d %% launch", PurchasesToStage(model), bonus);
}

std::string GliderText(const PowerupModel& model, const LevelGliderData* glider) {
  if (model.disabledForLevel)
    return "Fully upgraded";
  // The next stage's number is used directly as an index into the glider's parts: at stage 2 the
  // text names parts[3], provided the table is that long.
  const std::size_t next = static_cast<std::size_t>(model.UpgradeStage()) + 1;
  if (glider == nullptr)
    return Format("%d more: next stage", PurchasesToStage(model));
  if (next < glider->parts.size())
    return Format("%d more: %s", PurchasesToStage(model),
                  PieceName(glider->parts[next].gliderPartName));
  // The last stage brings no piece: what is left is the way to the fully upgraded glider.
  const auto left = GliderEvolveManager::FullyUpgradedLocalLevel(*glider) - model.localLevel;
  // With full upgrade at local level 23 and the model at 20, this reads "3 more". The lower bound
  // of 1 keeps the count from reaching zero or going negative.
  return Format("%lld more: top glider", static_cast<long long>(std::max<std::int64_t>(left, 1)));
}

std::string IncomeText(const PowerupModel& model) {
  // Raises the level on a copy, so asking for the text does not grant the upgrade. Both
  // multipliers use level number 1, which leaves the powerup's level as the only difference.
  PowerupModel next = model;
  ++next.level;
  const int gain = PercentGain(PowerupManager::GetIncomeMultiplier(model, 1),
                               PowerupManager::GetIncomeMultiplier(next, 1));
  return Format("+%d %% coins", gain);
}

std::string HeightText(const PowerupModel& model) {
  PowerupModel next = model;
  ++next.level;
  const float gain =
      PowerupManager::LaunchHeightGain(next) - PowerupManager::LaunchHeightGain(model);
  // When another level adds no height, the card says so instead of showing a gain of zero.
  if (gain <= 0.0f)
    return "Top height";
  return Format("+%.1f m height", static_cast<double>(gain));
}

}  // namespace

std::string NextPurchaseText(const PowerupModel& model, const LevelGliderData* glider) {
  switch (model.type) {
    case PowerupType::SlingShot:
      return LaunchText(model);
    case PowerupType::Glider:
      return GliderText(model, glider);
    case PowerupType::Income:
      return IncomeText(model);
    case PowerupType::Height:
      return HeightText(model);
  }
  // Reached only if the type matches none of the cases above.
  return {};
}

}  // namespace loftwing::game
