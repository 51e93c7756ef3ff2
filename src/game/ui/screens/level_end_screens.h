#pragma once
// The level-end screens, drawn from the game's widgets: the completed popup, both failed popups,
// the quit and feedback popups and the end-game panel; and the templates of the reward line and
// of the flying reward coin.

namespace loftwing::engine {
class Templates;
class Text;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {

class CoinContainer;
class EndGameCanvas;
class FeedbackPopup;
class LevelCompletedPopup;
class LevelFailedPopup;
class LevelFailedRewardPopup;
class LevelQuitPopup;
class RewardPopup;

inline constexpr const char* kRewardItemTemplate = "RewardItem";
inline constexpr const char* kRewardCoinTemplate = "RewardCoin";

void RegisterRewardTemplates(engine::Templates& templates);

LevelCompletedPopup& BuildLevelCompletedPopup(engine::Transform& popupCanvas, CoinContainer& coins);
LevelFailedRewardPopup& BuildLevelFailedRewardPopup(engine::Transform& popupCanvas,
                                                    CoinContainer& coins);
LevelFailedPopup& BuildLevelFailedPopup(engine::Transform& popupCanvas);
// The quit popup and its caption naming the level, which the game controller writes.
struct LevelQuitScreen {
  LevelQuitPopup* popup = nullptr;
  engine::Text* levelCaption = nullptr;
};

LevelQuitScreen BuildLevelQuitPopup(engine::Transform& popupCanvas);
FeedbackPopup& BuildFeedbackPopup(engine::Transform& popupCanvas);
RewardPopup& BuildRewardPopup(engine::Transform& popupCanvas);
EndGameCanvas& BuildEndGamePanel(engine::Transform& canvas);

}  // namespace loftwing::game
