#pragma once
// The statistics popup ("statistics"), opened from the settings: the player's flights, their total
// distance, coins earned, upgrades bought and the best distance of the latest levels flown, read
// from the statistics manager on every show.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "game/framework/popups/popup.h"

namespace loftwing::engine {
class Button;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

struct PlayerStatistics;

class StatisticsPopup : public Popup {
 public:
  static constexpr const char* kPopupId = "statistics";
  // Levels listed with their best distance, the highest numbers first.
  static constexpr std::size_t kLevelRows = 5;

  struct LevelRow {
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Text> distance;
  };

  // Set on the scene object.
  engine::Ref<engine::Text> flightsTxt;
  engine::Ref<engine::Text> totalDistanceTxt;
  engine::Ref<engine::Text> coinsEarnedTxt;
  engine::Ref<engine::Text> upgradesBoughtTxt;
  std::array<LevelRow, kLevelRows> levelRows;
  // Shown instead of the level rows before the first flight.
  engine::Ref<engine::Text> noFlightsTxt;
  engine::Ref<engine::Button> buttonBack;
  engine::Ref<engine::Button> buttonClose;

  // A distance as the panel shows it ("84 m", "1.20K m").
  static std::string DistanceText(std::int64_t metres);

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void Show(const PlayerStatistics& statistics);
};

}  // namespace loftwing::game
