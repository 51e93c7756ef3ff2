#pragma once
// Builds and tears down the playable level: puts the current level's screen under the level
// container, announces the start, and turns the first result of each attempt into the level-end
// popup. Set-ups are serialised: a newer set-up, a return home or a system update cancels one still
// pending, so there is never more than one level screen and one LEVEL_STARTED per set-up. Results
// from a screen that is no longer the current one are ignored. With a home menu (the menu system
// link), the menu shows between levels and hides while a level is on stage; a won normal level
// earns stars by the attempts it took.

#include <set>
#include <string>

#include "engine/core/ref.h"
#include "game/flow/level_controller.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/world/mechanics/base_controller.h"

namespace loftwing::engine {
class Text;
}

namespace loftwing::game {

class LevelScreen;
class MenuSystemView;

class GameController : public BaseController, public ILevelController {
 public:
  static constexpr const char* kTag = "GameController";
  // Every level after the very first waits this long before the old screen is cleared.
  static constexpr float kClearDelay = 0.5f;
  static constexpr float kLevelScreenDelay = 0.15f;

  void Awake() override;
  void Start() override;

  void SetLevelManager(LevelManager& levelManager) override;
  void SetupGame(int index, LevelType levelType) override;
  void SetupMenuSystem(int levelIndex) override;
  void SystemUpdate() override;
  void ClearLevelCheck() override { levelCheck = false; }
  void ReturnToHome(bool isCompleted, LevelType levelType);

  LevelManager* levelManager() const;
  // The level screen on stage; nullptr between set-ups.
  LevelScreen* currentLevelScreen() const;
  // The home menu, when the scene has one (a component implementing MenuSystemView).
  MenuSystemView* menu() const;
  // Whether the home menu is on screen (no level is being played).
  bool MenuShown() const;

  // Set on the scene object.
  engine::Ref<engine::GameObject> levelContainer;
  engine::Ref<engine::Text> levelQuitPopupLevelTxt;
  engine::Ref<engine::Component> menuSystem;

  // True once the current attempt has a result; later results of the attempt are dropped.
  bool levelCheck = false;
  int currentLevel = 0;
  bool musicOn = false;
  // The stars of the last normal level won, until the home screen has flown them.
  int lastWonStars = 0;

 private:
  void onLevelCompleted(const EventParam& param);
  void onLevelFailed(const EventParam& param);
  void onPlayOn(const EventParam& param);
  // The side menus' items: the challenges and trophy items turn to their pages, settings opens
  // the settings popup.
  void onActionMenuClicked(const EventParam& param);
  // Sets up the challenge the list's play button names (paramInt, 0-based).
  void ChallengePlayClicked(const EventParam& param);

  // Whether a result comes from the screen on stage: senders that name their object must sit
  // under it, and there must be a screen that is not being torn down.
  bool FromCurrentScreen(const EventParam& param) const;
  void CancelPendingSetup();
  void ClearLevel();
  void StopLevel();
  engine::Routine CreateLevelScreen(int index, LevelType levelType);
  // Whether the result popup is registered; says once when it is not (the level then waits).
  bool PopupRegistered(PopupId popup);
  void ShowMenu(bool shown);
  void AwardStars();

  engine::Ref<LevelManager> levelManager_;
  engine::Ref<LevelScreen> currentLevelScreen_;
  // The clear delay, then the screen routine, of the set-up in progress.
  engine::RoutineHandle pendingSetup_;
  std::set<std::string> reportedMissingPopups_;
  // Set-ups of the normal level `attemptsLevel_` since it was last won.
  int attemptsLevel_ = -1;
  int attempts_ = 0;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
