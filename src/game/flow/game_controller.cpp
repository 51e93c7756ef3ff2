/*
 * Runs a level from set-up to result. SetupGame raises the loading overlay, clears the old screen
 * and starts CreateLevelScreen, which builds the new one and announces it. The result handlers
 * then accept one result per attempt, guarded by levelCheck, save progress and open a popup.
 * pendingSetup_ holds whichever stage of a set-up is waiting, so cancelling that one handle stops
 * the set-up, and currentLevelScreen_ decides whose results count.
 */
#include "game/flow/game_controller.h"

#include <utility>

#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/flow/cut_scene_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_result.h"
#include "game/flow/level_screen.h"
#include "game/flow/level_screen_template.h"
#include "game/flow/level_stars.h"
#include "game/flow/menu_system_view.h"
#include "game/flow/system_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/logger.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/services/analytics_manager.h"

namespace loftwing::game {
namespace {

constexpr const char* kLevelCompletedSound = "level_completed";
constexpr const char* kInGameMusic = "ingame-bgmusic";

// The walk starts at the object itself, so the root counts as being under itself. It ends with
// false when the parents run out.
bool IsUnder(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (&t->gameObject() == &root)
      return true;
  }
  return false;
}

}  // namespace

void GameController::Awake() {
  using Events = GameConstants::LEVEL_EVENTS;
  subscriptions_.ListenWhileEnabled(*this, Events::LEVEL_COMPLETED,
                                    &GameController::onLevelCompleted);
  subscriptions_.ListenWhileEnabled(*this, Events::LEVEL_FAILED, &GameController::onLevelFailed);
  subscriptions_.ListenWhileEnabled(*this, Events::LEVEL_PLAY_ON, &GameController::onPlayOn);
  subscriptions_.ListenWhileEnabled(*this,
                                    GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_PLAY_CLICKED,
                                    &GameController::ChallengePlayClicked);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::MENU_EVENTS::ACTION_MENU_CLICKED,
                                    &GameController::onActionMenuClicked);
}

void GameController::Start() {
  runtime().time().setTargetFrameRate(GameManager::kTargetFrameRate);
  levelCheck = false;
}

void GameController::SetLevelManager(LevelManager& manager) {
  levelManager_ = &manager;
}

LevelManager* GameController::levelManager() const {
  return levelManager_.get();
}

LevelScreen* GameController::currentLevelScreen() const {
  return currentLevelScreen_.get();
}

// The link holds a plain Component, so the interface is reached by a cast. The result is null when
// the link is empty or its component is no MenuSystemView; MenuShown and ShowMenu use the link
// directly and need no such cast.
MenuSystemView* GameController::menu() const {
  return dynamic_cast<MenuSystemView*>(menuSystem.get());
}

bool GameController::MenuShown() const {
  const engine::Component* shown = menuSystem.get();
  return shown != nullptr && shown->gameObject().activeSelf();
}

void GameController::ShowMenu(bool shown) {
  if (engine::Component* object = menuSystem.get())
    object->gameObject().SetActive(shown);
}

// Starts a set-up in two stages: the follow-up clears the stage and the routine it starts builds
// the new screen. With totalLevelIndex at 0 the follow-up runs at once; otherwise it waits 0.5 s,
// which with the routine's own 0.15 s puts the new screen about 0.65 s after the call. levelCheck
// is left as it is, so callers that begin a new attempt clear it themselves.
void GameController::SetupGame(int index, LevelType levelType) {
  CancelPendingSetup();
  // Captures index and type by value, because the follow-up may run after SetupGame has returned.
  auto followUp = [this, index, levelType] {
    // A challenge's overlay names the challenge: the level manager still holds the normal level.
    EventParam loading({.paramBool = true});
    if (levelType == LevelType::Challenge) {
      loading.paramInt = index + 1;
      loading.paramStr = CutSceneController::kChallengeCaption;
    }
    EventManager::TriggerEvent(GameConstants::GameEvents::CUT_SCENE_SET, loading);
    ClearLevel();
    ShowMenu(false);
    // Replaces the handle of the finished clear delay, so that CancelPendingSetup now stops the
    // screen routine.
    pendingSetup_ = StartRoutine(CreateLevelScreen(index, levelType));
  };
  const LevelManager* levels = levelManager();
  if (levels != nullptr && levels->totalLevelIndex == 0) {
    followUp();
  } else {
    pendingSetup_ = ExecuteAfterTime(kClearDelay, followUp);
  }
}

// Builds the screen and announces it. Each early return comes before the start event, so
// LEVEL_STARTED or CHALLENGE_STARTED is sent only when a screen was built.
engine::Routine GameController::CreateLevelScreen(int index, LevelType levelType) {
  co_await engine::WaitForSeconds(kLevelScreenDelay);
  LevelManager* levels = levelManager();
  if (levels == nullptr) {
    Logger::LogError(kTag, "No level manager to take the level from");
    co_return;
  }
  // Both fields must be set before GetLevelScreen, which takes no argument and answers for the
  // level they name.
  levels->currLevelType = levelType;
  levels->currLevelIndex = index;
  if (levelType == LevelType::Challenge && levels->GetLevelScreen() == nullptr) {
    // A challenge the list does not hold (its data was refused): the normal level goes on instead.
    Logger::LogError(kTag, "Challenge " + std::to_string(index + 1) +
                               " has no level screen; setting up the current level instead");
    // The local values change along with the manager's, so that the attempt count, the caption and
    // the start event below all treat this as a normal level.
    levelType = LevelType::Normal;
    index = levels->totalLevelIndex;
    levels->currLevelType = levelType;
    levels->currLevelIndex = index;
  }
  const bool challenge = levelType == LevelType::Challenge;
  if (!challenge) {
    currentLevel = index;
    // Counts the set-ups of one normal level in a row. Index 4 set up three times gives 1, 2, 3;
    // setting up index 5 then starts again at 1. Challenges skip this block, so playing one
    // between two tries keeps the count.
    if (attemptsLevel_ != index) {
      attemptsLevel_ = index;
      attempts_ = 0;
    }
    ++attempts_;
  }
  const LevelScreenTemplate* screen = levels->GetLevelScreen();
  if (screen == nullptr) {
    Logger::LogError(kTag, "The current level has no level screen");
    co_return;
  }
  engine::GameObject* container = levelContainer.get();
  LevelScreen* built = InstantiateLevelScreen(
      runtime(), *screen, container != nullptr ? &container->transform() : nullptr);
  if (built == nullptr)
    co_return;
  built->transform().SetPosition(glm::vec3(0.0f));
  built->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Stored before the start event goes out, because FromCurrentScreen refuses results until a
  // current screen is known.
  currentLevelScreen_ = built;

  // Players and events see numbers from 1, while indices count from 0: index 0 is announced as 1.
  const int number = index + 1;
  if (engine::Text* caption = levelQuitPopupLevelTxt.get())
    caption->text = (challenge ? "Challenge" : "Level ") + std::to_string(number);
  if (challenge) {
    EventManager::TriggerEvent(GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
                               EventParam({.paramInt = number, .paramStr = "Challenge"}));
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
      analytics->SendEvent("challenge", number, "started", std::string("NULL"));
  } else {
    EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                               EventParam({.paramInt = number, .paramStr = "Level"}));
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
      analytics->SendLevelStartEvent(number);
  }
  if (!musicOn && GameManager::MusicOn())
    musicOn = true;
}

void GameController::CancelPendingSetup() {
  StopRoutine(pendingSetup_);
  pendingSetup_ = {};
}

// Empties the stage. The container's children go first, then the current screen by its own
// reference, which also covers a screen built without a container. Resetting the reference makes
// later results from the old screen count as foreign at once.
void GameController::ClearLevel() {
  if (engine::GameObject* container = levelContainer.get()) {
    for (engine::Transform* child : container->transform().children())
      runtime().Destroy(child->gameObject());
  }
  if (LevelScreen* screen = currentLevelScreen_.get())
    runtime().Destroy(screen->gameObject());
  currentLevelScreen_.reset();
}

// Takes the level off stage for good. The set-ups waiting here and in the level manager are
// cancelled before the clearing, as either could otherwise put a new level on the emptied stage.
void GameController::StopLevel() {
  levelCheck = false;
  CancelPendingSetup();
  if (LevelManager* levels = levelManager())
    levels->CancelPendingSetup();
  ClearLevel();
  if (SoundManager::Exists())
    SoundManager::Instance()->Stop(kInGameMusic);
  musicOn = false;
}

void GameController::SystemUpdate() {
  StopLevel();
  MenuSystemView* home = menu();
  const LevelManager* levels = levelManager();
  if (home != nullptr && levels != nullptr && SystemManager::Exists() &&
      SystemManager::Instance()->MenuSystemActive)
    home->UpdateSystem(levels->totalLevelIndex);
}

void GameController::SetupMenuSystem(int levelIndex) {
  MenuSystemView* home = menu();
  if (home == nullptr) {
    // Without the home menu the game goes straight into the level, so that a session goes on.
    Logger::LogWarning(kTag, "This scene has no home menu; setting up the level instead");
    SetupGame(levelIndex, LevelType::Normal);
    return;
  }
  ShowMenu(true);
  home->SetupSystem(levelIndex);
}

// Stops the level, then shows the menu before it is asked to animate or turn pages. Without a home
// menu the current normal level is set up instead, whatever type was just played.
void GameController::ReturnToHome(bool isCompleted, LevelType levelType) {
  StopLevel();
  const LevelManager* levels = levelManager();
  MenuSystemView* home = menu();
  if (home == nullptr) {
    Logger::LogWarning(kTag, "This scene has no home menu; setting up the current level instead");
    if (levels != nullptr)
      SetupGame(levels->totalLevelIndex, LevelType::Normal);
    return;
  }
  ShowMenu(true);
  const bool won = isCompleted && levelType == LevelType::Normal;
  // The exchange hands over the stars and zeroes them, so a second return home does not play the
  // same stars again. A loss or a challenge plays 0 and leaves lastWonStars untouched.
  home->PlayStarAndCoinAnimation(won ? std::exchange(lastWonStars, 0) : 0);
  home->SetCurrentLevel(levels != nullptr ? levels->totalLevelIndex : 0, levelType, isCompleted);
  if (levelType == LevelType::Challenge)
    home->ShowPage(ScreenID::Challenge);
}

bool GameController::FromCurrentScreen(const EventParam& param) const {
  const LevelScreen* screen = currentLevelScreen_.get();
  if (screen == nullptr || screen->gameObject().destroyRequested())
    return false;
  // An event that names no object is accepted as long as a screen is on stage. One that names an
  // object since destroyed has an id but no pointer, and is refused below.
  if (param.paramObj.id() == engine::ObjectId{})
    return true;
  const engine::GameObject* sender = param.paramObj.get();
  return sender != nullptr && IsUnder(*sender, screen->gameObject());
}

// Handles a win once per attempt: feedback first, then stars and level progress, then the save,
// then the popup. Saving follows the awards so that it sees the new star count and position.
void GameController::onLevelCompleted(const EventParam& param) {
  if (levelCheck || !FromCurrentScreen(param))
    return;
  levelCheck = true;
  engine::Haptics::Of(runtime()).Play(engine::HapticPreset::Success);
  if (SoundManager::Exists())
    SoundManager::Instance()->Play(kLevelCompletedSound);
  // The reward of the level that was won, taken before the level manager moves on to the next: a
  // challenge's own reward. A challenge never moves the player's position on.
  LevelResult won;
  if (LevelManager* levels = levelManager()) {
    won = LevelResult::OnScreen(*levels);
    if (won.levelType == LevelType::Normal) {
      // Stars come before LevelCompleted so that they are worked out from the attempts at the
      // level just won, before the manager moves on.
      AwardStars();
      levels->LevelCompleted();
    } else {
      EventManager::TriggerEvent(GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_COMPLETED,
                                 EventParam({.paramInt = won.levelIndex}));
    }
  }
  SaveProgress();
  if (!PopupRegistered(PopupId::level_completed))
    return;
  const std::string id(Name(PopupId::level_completed));
  // The event carries a pointer to the local result, which ends with this call, so a listener that
  // needs it later must copy it. The challenge branch opens its popup directly and passes the
  // result itself.
  if (won.levelType == LevelType::Normal) {
    // The reward manager opens the popup with its reward lines.
    EventManager::TriggerEvent(GameConstants::GameEvents::OPEN_POPUP,
                               EventParam({.model = &won, .paramStr = id}));
  } else {
    PopupManager::Instance()->Show(id, {won});
  }
}

// Shares levelCheck with the win handler, so whichever result comes first decides the attempt: a
// crash reported after a win changes nothing.
void GameController::onLevelFailed(const EventParam& param) {
  if (levelCheck || !FromCurrentScreen(param))
    return;
  levelCheck = true;
  SaveProgress();
  if (PopupRegistered(PopupId::level_failed))
    PopupManager::Instance()->Show(std::string(Name(PopupId::level_failed)), {param.paramObj});
}

void GameController::onPlayOn(const EventParam&) {
  // Playing on reopens the same attempt, so its next win or failure is accepted. The attempt count
  // does not rise, because no set-up takes place.
  levelCheck = false;
}

void GameController::AwardStars() {
  lastWonStars = StarsForAttempts(attempts_);
  // No level has index -1, so the next normal set-up starts counting at 1 again, even for the
  // level just won.
  attemptsLevel_ = -1;
  if (GameManager* game = GameManager::Instance())
    game->NumStars += lastWonStars;
}

void GameController::onActionMenuClicked(const EventParam& param) {
  MenuSystemView* home = menu();
  if (param.paramStr == "challenge" && home != nullptr) {
    home->ShowPage(ScreenID::Challenge);
  } else if (param.paramStr == "trophy" && home != nullptr) {
    home->ShowPage(ScreenID::Leaderboard);
  } else if (param.paramStr == "settings" && PopupRegistered(PopupId::settings)) {
    PopupManager::Instance()->Show(std::string(Name(PopupId::settings)));
  }
}

void GameController::ChallengePlayClicked(const EventParam& param) {
  ShowMenu(false);
  // A new attempt at another level: its play-ons are priced from the first again.
  if (GameManager* game = GameManager::Instance())
    game->CurrentLevelResetFunction();
  // SetupGame does not clear this; left true from the last level, it would make the challenge's
  // result be dropped.
  levelCheck = false;
  SetupGame(param.paramInt, LevelType::Challenge);
}

bool GameController::PopupRegistered(PopupId popup) {
  if (PopupManager::Exists() && PopupManager::Instance()->GetPopupById(Name(popup)) != nullptr)
    return true;
  const std::string id(Name(popup));
  // insert reports true only for an id not yet in the set, which limits the warning to one per
  // popup.
  if (reportedMissingPopups_.insert(id).second)
    Logger::LogWarning(kTag, "No popup \"" + id + "\" is registered");
  return false;
}

}  // namespace loftwing::game
