/*
 * Prepares the home screen's widgets for the current level and moves them on as levels end.
 * Setting up creates the leaderboard and the challenge list, while later calls update them. The
 * star counter is derived: the game manager's total less the stars in flight, so each change to
 * the number in flight is followed by a redraw. The widgets are held in references that may be
 * empty, and an empty one skips its step.
 */
#include "game/ui/menu/menu_system.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/framework/log/logger.h"
#include "game/progression/challenges/challenge_controller.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "game/progression/powerup_ui/powerup_ui_controller.h"
#include "game/ui/game_widgets.h"
#include "game/ui/maps/level_progress_controller.h"
#include "game/ui/menu/btn_play.h"
#include "game/ui/menu/level_bar.h"
#include "game/ui/menu/menu_system_ui_controller.h"
#include "game/ui/top_bar/coin_container.h"

namespace loftwing::game {
namespace {

constexpr float kStarSize = 90.0f;
constexpr float kCoinSize = 70.0f;

}  // namespace

void MenuSystem::OnEnable() {
  for (const engine::Ref<SettingsContainer>& bar : levelBars) {
    if (SettingsContainer* shown = bar.get())
      shown->SetShown(false);
  }
  if (PowerupUIController* bar = powerupBar.get())
    bar->HideTheBar(0.0f, engine::Ease::Linear);
  for (const engine::Ref<engine::GameObject>& piece : hiddenAtHome) {
    if (engine::GameObject* shown = piece.get())
      shown->SetActive(false);
  }
  RefreshTopBar();
  // Selecting the page already in view turns nothing; it marks that page's button and starts the
  // layout log afresh.
  if (MenuSystemUIController* ui = menuSystemUIController.get())
    ui->SelectPage(ui->currentPage());
}

void MenuSystem::SetupSystem(int levelIndex) {
  currentLevel = levelIndex;
  MenuSystemUIController* ui = menuSystemUIController.get();
  if (ui != nullptr) {
    if (BtnPlay* play = ui->btnPlay.get())
      play->SetLevelIndex(currentLevel);
    if (LevelProgressController* map = ui->levelProgressController.get())
      map->Refresh();
    // Creates the board, where RefreshLevelPages only updates it; the challenges below are
    // likewise created here and updated in SetCurrentLevel.
    if (LeaderboardController* board = ui->leaderboardController.get())
      board->CreateBoard(currentLevel, kLeaderboardEntries);
    if (ChallengeController* challenges = ui->challengeController.get())
      challenges->CreateChallenges(currentLevel);
    // A session opens on the level map.
    ui->ShowPage(ScreenID::Home);
  }
  RefreshTopBar();
}

// Leaves the challenges out, since SetCurrentLevel updates them whether or not it calls this.
void MenuSystem::RefreshLevelPages() {
  MenuSystemUIController* ui = menuSystemUIController.get();
  if (ui == nullptr)
    return;
  if (BtnPlay* play = ui->btnPlay.get())
    play->SetLevelIndex(currentLevel);
  if (LevelProgressController* map = ui->levelProgressController.get())
    map->Refresh();
  if (LeaderboardController* board = ui->leaderboardController.get())
    board->UpdateBoard(currentLevel);
}

void MenuSystem::UpdateSystem(int level) {
  Logger::Log(kTag, "Update System: " + std::to_string(level));
  // Stored first, because RefreshLevelPages takes the level from currentLevel and not from a
  // parameter.
  currentLevel = level;
  RefreshLevelPages();
  RefreshTopBar();
}

void MenuSystem::SetCurrentLevel(int level, LevelType levelType, bool isCompleted) {
  Logger::Log(kTag, "MenuSystem SetCurrentLevel: " + std::to_string(level) +
                        " LevelType: " + std::string(Name(levelType)) +
                        " Completed: " + (isCompleted ? "True" : "False"));
  currentLevel = level;
  // Only a completed normal level refreshes the play button, map, board and top bar. Any other
  // result still stores the level and updates the challenges below.
  if (levelType == LevelType::Normal && isCompleted) {
    RefreshLevelPages();
    RefreshTopBar();
  }
  if (MenuSystemUIController* ui = menuSystemUIController.get()) {
    if (ChallengeController* challenges = ui->challengeController.get())
      challenges->UpdateChallenges(currentLevel);
  }
}

void MenuSystem::ShowPage(ScreenID page) {
  if (MenuSystemUIController* ui = menuSystemUIController.get())
    ui->ShowPage(page);
}

void MenuSystem::RefreshTopBar() {
  Logger::Log(kTag, "UpdateTopbar Infos");
  ShowStars();
  MenuSystemUIController* ui = menuSystemUIController.get();
  CoinContainer* coins = ui != nullptr ? ui->coinContainer.get() : nullptr;
  if (coins == nullptr)
    return;
  // The level manager hides the counter as it sets a level up; the home screen shows it.
  if (engine::GameObject* counter = coins->container.get())
    counter->SetActive(true);
  coins->CheckCoinCount();
  // The slide is played only while currInScreenInfo is false, so refreshing with it set doesn't
  // replay the animation.
  if (!coins->currInScreenInfo)
    coins->PlaySlideAnimation(false, coins->slideDuration);
}

void MenuSystem::ShowStars() {
  // Existence is checked before Instance is used; without a game manager the counter reads 0.
  const int stars = GameManager::Exists() ? GameManager::Instance()->NumStars : 0;
  // With a total of 12 and 3 stars in flight the label reads 9. The clamp keeps it from going
  // below zero when the total is smaller than the number in flight.
  if (engine::Text* label = starCount.get())
    label->text = std::to_string(std::max(0, stars - flyingStars_));
}

void MenuSystem::PlayStarAndCoinAnimation(int stars) {
  // A win without stars sends no coins either.
  if (stars <= 0)
    return;
  // The counter shows the stars before this win and counts up as each one lands.
  flyingStars_ += stars;
  // The game manager's total must already include this win: at 12 with 3 new stars the label drops
  // to 9, then reads 10, 11 and 12 as they land. The number in flight is added to, not replaced,
  // so stars of an earlier win still on their way stay counted.
  ShowStars();
  MenuSystemUIController* ui = menuSystemUIController.get();
  CoinContainer* coins = ui != nullptr ? ui->coinContainer.get() : nullptr;
  engine::GameObject* coinTarget = coins != nullptr ? coins->coinPos.get() : nullptr;
  // Three stars leave at 0, 0.18 and 0.36 s.
  for (int i = 0; i < stars; ++i) {
    if (engine::GameObject* target = starTarget.get())
      Fly(widgets::icons::kStar, *target, kFlightGap * static_cast<float>(i), [this] {
        --flyingStars_;
        ShowStars();
      });
  }
  // The half gap puts the coins between the stars: they leave at 0.09, 0.27, 0.45 and 0.63 s.
  // Their landing callback is empty because only stars are held back from a counter here.
  for (int i = 0; i < kFlyingCoins && coinTarget != nullptr; ++i)
    Fly(nullptr, *coinTarget, kFlightGap * static_cast<float>(i) + kFlightGap * 0.5f, {});
}

// Flies one piece from the play button to `to`: a star label when `what` holds a glyph, a coin
// when it is null. The piece is created on the flight layer, and `landed`, if given, runs once it
// arrives.
void MenuSystem::Fly(const char* what, engine::GameObject& to, float delay,
                     std::function<void()> landed) {
  MenuSystemUIController* ui = menuSystemUIController.get();
  BtnPlay* play = ui != nullptr ? ui->btnPlay.get() : nullptr;
  engine::GameObject* layerObject = flightLayer.get();
  engine::RectTransform* layer =
      layerObject != nullptr ? engine::RectTransform::Of(*layerObject) : nullptr;
  if (play == nullptr || layer == nullptr)
    return;
  engine::RectTransform& piece =
      what != nullptr
          ? *widgets::Label(*layer, "FlyingStar", what, {0.0f, 0.0f}, {kStarSize, kStarSize},
                            engine::fonts::kIcons, kStarSize * 0.8f, widgets::palette::kCoin,
                            engine::TextAnchor::MiddleCenter, true)
                 .rectTransform()
          : widgets::Coin(*layer, {0.0f, 0.0f}, kCoinSize);
  // The widget was created at the layer's origin, so it is moved onto the play button before the
  // tween starts.
  piece.SetPosition(play->transform().position());
  // The pieces fly over the home screen's controls without taking their touches.
  std::vector<engine::Graphic*> graphics;
  piece.gameObject().GetComponentsInChildren<engine::Graphic>(graphics, true);
  for (engine::Graphic* graphic : graphics)
    graphic->raycastTarget = false;
  // The callback keeps a reference and not a bare pointer, because the piece may be destroyed by
  // other means before it arrives; `get` then gives null and the piece isn't destroyed twice.
  engine::Ref<engine::GameObject> flying(piece.gameObject());
  // A delayed piece waits on the play button until its turn. The third star, delayed by 0.36 s,
  // lands after 1.06 s.
  engine::tweens::Move(piece, to.transform().position(), kFlightSeconds)
      .SetEase(engine::Ease::InSine)
      .SetDelay(delay)
      .OnComplete([flying, landed = std::move(landed)] {
        if (engine::GameObject* done = flying.get())
          done->runtime().Destroy(*done);
        if (landed)
          landed();
      });
}

}  // namespace loftwing::game
