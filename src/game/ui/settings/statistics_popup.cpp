/*
 * Fills the statistics popup from the statistics manager on each show. OnShowing takes the record,
 * Show writes the totals and lays the levels out over the fixed rows, and unset labels are
 * skipped; the layout log is started last.
 */
#include "game/ui/settings/statistics_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/statistics/statistics_manager.h"

namespace loftwing::game {
namespace {

std::string Count(std::int64_t number) {
  return GameManager::AbbreviateNumber(static_cast<float>(number));
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.get())
    shown->text = text;
}

}  // namespace

std::string StatisticsPopup::DistanceText(std::int64_t metres) {
  return Count(metres) + " m";
}

void StatisticsPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  const StatisticsManager* manager =
      StatisticsManager::Exists() ? StatisticsManager::Instance() : nullptr;
  // Without a manager the popup shows a default record rather than failing.
  Show(manager != nullptr ? manager->statistics() : PlayerStatistics{});
  StartRoutine(
      LogLayoutWhenShown(*this, {{"buttonBack", buttonBack}, {"buttonClose", buttonClose}}));
}

void StatisticsPopup::Show(const PlayerStatistics& statistics) {
  SetText(flightsTxt, Count(statistics.flights));
  SetText(totalDistanceTxt, DistanceText(statistics.totalDistance));
  SetText(coinsEarnedTxt, Count(statistics.coinsEarned));
  SetText(upgradesBoughtTxt, Count(statistics.upgradesBought));
  // Walks the levels from the highest down. With levels 1 to 7 the five rows show 7, 6, 5, 4 and
  // 3; with two levels the last three rows are hidden.
  auto best = statistics.bestDistanceByLevel.rbegin();
  for (const LevelRow& row : levelRows) {
    const bool shown = best != statistics.bestDistanceByLevel.rend();
    for (const engine::Ref<engine::Text>& label : {row.caption, row.distance}) {
      if (engine::Text* text = label.get())
        text->gameObject().SetActive(shown);
    }
    // best is at the end here and must not be read.
    if (!shown)
      continue;
    SetText(row.caption, "Level " + std::to_string(best->first));
    SetText(row.distance, DistanceText(best->second));
    ++best;
  }
  if (engine::Text* none = noFlightsTxt.get())
    none->gameObject().SetActive(statistics.bestDistanceByLevel.empty());
}

}  // namespace loftwing::game
