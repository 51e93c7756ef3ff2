/*
 * Plays the game unattended by reading its log and answering with pointer events. A log listener
 * queues Info lines, and EndFrame hands them on: layout lines give the places of controls as
 * window fractions, flight lines report launch, crash, finish and distance. Together they move the
 * bot from the menus through upgrades, pull, flight and landing to the result, and then round
 * again. EndFrame must be called once a frame, since the upgrades, the steering and the stall
 * check run from it. Each finished attempt is printed and counted, and the run ends with a summary
 * once enough are played or nothing has happened for too long.
 */
#include "app/autoplay/autoplay_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <utility>

#include "app/autoplay/steering.h"
#include "app/autoplay/upgrade_choice.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flow/level_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::app::autoplay {
namespace {

// Frames between a control showing and the bot's finger on it, as a player's reaction.
constexpr int kReaction = 8;
// Frames between two purchases, so that the bar has taken the last one in.
constexpr int kBuyEvery = 12;
// Frames the edit phase waits for the powerup bar before flying without it.
constexpr int kBarWait = 60;
// Frames from tapping the fly control to touching the glider, and of the pull itself.
constexpr int kTapToPull = 30;
constexpr int kPullFrames = 20;
// Below the back limit of every launch field: the pull is as long as the field allows.
constexpr float kPullToY = 0.98f;
// Taps, the pull and the stick share this pointer, so one press has to be released before the next
// begins.
constexpr int kPointer = 0;

// The popups' buttons that lead on and cost nothing: consent, a tutorial's explanation, the
// challenges' unlock (declined), a prize, an advert's close.
constexpr std::array<std::string_view, 5> kLeadOn = {"buttonAccept", "overBtn", "buttonNoThanks",
                                                     "buttonOK", "buttonClose"};

constexpr std::array<game::PowerupType, 4> kBarOrder = {
    game::PowerupType::SlingShot, game::PowerupType::Glider, game::PowerupType::Income,
    game::PowerupType::Height};

std::int64_t Coins() {
  return game::CoinManager::Exists() ? game::CoinManager::Instance()->GetCoinCount() : 0;
}

// Levels count from one, index 0 giving 1, so a 0 in the report means there was no level manager.
int LevelNumber() {
  return game::LevelManager::Exists() ? game::LevelManager::Instance()->totalLevelIndex + 1 : 0;
}

bool Contains(std::string_view line, std::string_view what) {
  return line.find(what) != std::string_view::npos;
}

}  // namespace

AutoplayBot::AutoplayBot(engine::Runtime& runtime, engine::Input& input, BotOptions options,
                         std::ostream& out, std::shared_ptr<BotOutcome> outcome)
    : runtime_(runtime), input_(input), options_(options), out_(out), outcome_(std::move(outcome)) {
  // Carries on the numbering of earlier runs; played_ counts this run's attempts alone.
  attemptNumber_ = runtime_.preferences().GetInt(kAttemptsKey, 0);
  listener_ = engine::Log::AddListener(
      [this](engine::LogLevel level, std::string_view message, std::string_view) {
        // Layout and flight lines are read at Info level only, which also keeps the bot's own
        // warnings and errors out of the queue.
        if (level != engine::LogLevel::Info)
          return;
        std::lock_guard lock(linesMutex_);
        lines_.emplace_back(message);
      });
}

AutoplayBot::~AutoplayBot() {
  // The listener holds a pointer to this bot, so it has to go before the queue and its mutex are
  // destroyed.
  engine::Log::RemoveListener(listener_);
}

std::uint64_t AutoplayBot::frame() const {
  return runtime_.time().frameCount();
}

void AutoplayBot::Progress() {
  lastProgressFrame_ = frame();
}

// Pointer positions are pixels from the bottom-left corner; layout lines count from the top.
glm::vec2 AutoplayBot::Pixels(glm::vec2 fraction) const {
  const glm::vec2 screen = input_.screenSize();
  // In a window 1000 pixels high, a layout height of 0.98 becomes about 20 pixels above the
  // bottom.
  return {fraction.x * screen.x, (1.0f - fraction.y) * screen.y};
}

void AutoplayBot::Tap(glm::vec2 at, int framesAhead) {
  input_.PointerDown(kPointer, Pixels(at), framesAhead);
  // Released one frame after the press, so that the two fall on different frames.
  input_.PointerUp(kPointer, Pixels(at), framesAhead + 1);
}

void AutoplayBot::EndFrame() {
  if (done_)
    return;
  {
    std::lock_guard lock(linesMutex_);
    // The lock covers just the swap, so logging is not held up while lines are handled. A line
    // logged meanwhile waits for the next call. The swap relies on reading_ having been cleared,
    // or old lines would be handled again.
    reading_.swap(lines_);
  }
  for (const std::string& line : reading_)
    OnLine(line);
  reading_.clear();
  if (done_)
    return;
  // Runs after the lines have been read, so a level or launch reported this frame is acted on at
  // once, with the latest positions.
  if (phase_ == Phase::Edit)
    EditStep();
  else if (phase_ == Phase::Flying)
    Steer();
  if (frame() - lastProgressFrame_ > static_cast<std::uint64_t>(options_.stallFrames)) {
    engine::Log::Error("[Autoplay] nothing happened for " + std::to_string(options_.stallFrames) +
                       " frames: the run stops");
    // Set before Finish, which reads it to mark the summary as stalled.
    outcome_->stalled = true;
    Finish();
  }
}

void AutoplayBot::OnLine(const std::string& line) {
  if (std::optional<LayoutLine> layout = ParseLayoutLine(line)) {
    OnLayout(*layout);
    return;
  }
  if (Contains(line, "[Flight] "))
    OnFlightLine(line);
}

void AutoplayBot::OnLayout(const LayoutLine& layout) {
  if (layout.stick) {
    stick_ = layout.at;
    stickRadius_ = layout.radius;
    return;
  }
  // A control logged again replaces its earlier place, so taps go to where it was last seen.
  buttons_[layout.name] = layout.at;
  if (layout.name == "glider") {
    glider_ = layout.at;
  } else if (layout.name == "tap_to_fly") {
    tapToFly_ = layout.at;
    LevelReady();
  } else if (layout.name == "btnPlay") {
    // Once the phase is Starting, a repeated line for this button is ignored and cannot cause a
    // second tap.
    if (phase_ != Phase::Menus && phase_ != Phase::Result)
      return;
    // Reports the previous attempt first; if that was the last one wanted, the game is quitting
    // and no new level is started.
    FinishAttempt();
    if (done_)
      return;
    phase_ = Phase::Starting;
    Tap(layout.at, kReaction);
    Progress();
  } else if (layout.name == "buttonTryAgain" || layout.name == "buttonClaim") {
    if (phase_ != Phase::Landed)
      return;
    phase_ = Phase::Result;
    Tap(layout.at, kReaction);
    Progress();
  } else if (std::find(kLeadOn.begin(), kLeadOn.end(), layout.name) != kLeadOn.end()) {
    Tap(layout.at, kReaction);
    Progress();
  }
}

void AutoplayBot::OnFlightLine(const std::string& line) {
  if (Contains(line, "launched frame")) {
    if (phase_ != Phase::Pulling)
      return;
    phase_ = Phase::Flying;
    // Read after the upgrades are paid for, so it separates what was spent before the flight from
    // what was earned after it.
    attempt_.coinsAtLaunch = Coins();
    flying_ = runtime_.scenes().FindFirstObjectOfType<game::GliderFlyingSystem>();
    Progress();
    return;
  }
  const bool finished = Contains(line, "crossed the finish line");
  if (Contains(line, "crashed frame") || finished) {
    // Let go whatever the phase, so that the finger is up before a result button is tapped.
    if (stickHeld_)
      input_.PointerUp(kPointer, Pixels(stick_), 1);
    stickHeld_ = false;
    if (phase_ != Phase::Flying)
      return;
    phase_ = Phase::Landed;
    if (finished) {
      attempt_.completed = true;
      const game::GliderFlyingSystem* flying = flying_.get();
      // Whole metres as the game shows them: halves to even.
      attempt_.distance =
          flying != nullptr ? static_cast<int>(std::nearbyint(flying->GetDistanceTraveled())) : 0;
      // A finish is ready to report at once, while a crash has to wait for its "settled at" line
      // to give the distance.
      attemptPending_ = true;
    }
    Progress();
    return;
  }
  int metres = 0;
  const std::size_t at = line.find("settled at ");
  // A completed attempt keeps the distance taken at the finish line, even if a settled line
  // follows.
  if (at != std::string::npos && std::sscanf(line.c_str() + at, "settled at %d m", &metres) == 1 &&
      phase_ == Phase::Landed && !attempt_.completed) {
    attempt_.distance = metres;
    attemptPending_ = true;
    Progress();
  }
}

void AutoplayBot::LevelReady() {
  // Comes before attempt_ is reset, because a level can come up without the play button and the
  // last result would be lost.
  FinishAttempt();
  if (done_)
    return;
  phase_ = Phase::Edit;
  attempt_ = Attempt{};
  attempt_.level = LevelNumber();
  attempt_.coinsAtReady = Coins();
  // The powerup bar logs its buttons as it finishes rising, after the level's lines.
  nextActionFrame_ = frame() + kReaction;
  // Also the moment from which EditStep counts its wait for the powerup bar.
  lastProgressFrame_ = frame();
  stickHeld_ = false;
}

void AutoplayBot::EditStep() {
  if (frame() < nextActionFrame_)
    return;
  const bool barUp = buttons_.count("powerup_SlingShot") != 0;
  if (!barUp && frame() < lastProgressFrame_ + kBarWait)
    return;
  if (barUp && game::PowerupManager::Exists()) {
    game::PowerupManager* powerups = game::PowerupManager::Instance();
    std::array<UpgradeOffer, kBarOrder.size()> offers;
    for (std::size_t i = 0; i < kBarOrder.size(); ++i) {
      const game::PowerupModel* model = powerups->GetModel(kBarOrder[i]);
      const auto button = buttons_.find("powerup_" + std::string(game::Name(kBarOrder[i])));
      offers[i].type = kBarOrder[i];
      if (model == nullptr || button == buttons_.end())
        continue;
      offers[i].price = model->priceInCoins;
      offers[i].buyable = model->unlocked && !model->disabledForLevel;
    }
    // One purchase a pass: prices, unlocks and coins are read afresh after each, until nothing is
    // chosen and the pull begins.
    if (std::optional<game::PowerupType> choice = ChooseUpgrade(offers, Coins())) {
      const std::string name(game::Name(*choice));
      Tap(buttons_["powerup_" + name], 1);
      // For the balance report, which counts the upgrades bought on each level.
      engine::Log::Info("[Autoplay] attempt " + std::to_string(attemptNumber_ + 1) + " buys " +
                        name);
      nextActionFrame_ = frame() + kBuyEvery;
      return;
    }
  }
  PullAndRelease();
}

void AutoplayBot::PullAndRelease() {
  phase_ = Phase::Pulling;
  Tap(tapToFly_, 1);
  // The whole gesture is queued at once, in frames from now: the tap is down at 1 and up at 2, the
  // glider is touched at 31, the moves run from 32 to 51 and the release comes at 52.
  const int start = 1 + kTapToPull;
  input_.PointerDown(kPointer, Pixels(glider_), start);
  const glm::vec2 back(glider_.x, kPullToY);
  for (int i = 1; i <= kPullFrames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kPullFrames);
    input_.PointerMove(kPointer, Pixels(glider_ + (back - glider_) * t), start + i);
  }
  input_.PointerUp(kPointer, Pixels(back), start + kPullFrames + 1);
  Progress();
}

void AutoplayBot::Steer() {
  // Without steering the stick is never pressed and the glider flies on its own.
  if (!options_.steer || stickRadius_ <= 0.0f)
    return;
  const game::GliderFlyingSystem* flying = flying_.get();
  const engine::Rigidbody* body =
      flying != nullptr ? flying->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
  if (body == nullptr)
    return;
  // The first frame only puts the finger on the stick's centre; deflection starts with the next,
  // as a drag from there.
  if (!stickHeld_) {
    input_.PointerDown(kPointer, Pixels(stick_), 1);
    stickHeld_ = true;
    return;
  }
  const engine::Transform& transform = flying->transform();
  const glm::vec2 stick = SteerStick({body->velocity(), body->angularVelocity(),
                                      transform.forward(), transform.up(), transform.right()});
  // The radius is in window widths.
  const float reach = stickRadius_ * input_.screenSize().x;
  // The width scales both axes, so the reach is the same in every direction. With a radius of 0.1
  // in a window 1000 pixels wide, a stick of (0.5, -0.5) puts the finger 50 pixels right of the
  // centre and 50 below it.
  const glm::vec2 at = Pixels(stick_) + stick * reach;
  input_.PointerMove(kPointer, at, 1);
}

void AutoplayBot::FinishAttempt() {
  // Called both from the play button and from a new level; the flag makes sure an attempt is
  // reported once.
  if (!attemptPending_)
    return;
  attemptPending_ = false;
  ++attemptNumber_;
  ++played_;
  // Coins are counted now, not at landing, so a reward claimed on the result screen is included.
  // With 500 at ready, 380 at launch and 450 now, the line shows coins=70 and spent=120.
  const std::int64_t coins = Coins() - attempt_.coinsAtLaunch;
  const std::int64_t spent = attempt_.coinsAtReady - attempt_.coinsAtLaunch;
  out_ << "attempt=" << attemptNumber_ << " level=" << attempt_.level
       << " result=" << (attempt_.completed ? "completed" : "failed")
       << " distance=" << attempt_.distance << " coins=" << coins << " spent=" << spent
       << std::endl;
  completed_ += attempt_.completed ? 1 : 0;
  coinsTotal_ += coins;
  spentTotal_ += spent;
  distanceTotal_ += attempt_.distance;
  // Saved after each attempt, so a run cut short keeps its count; a failed save only warns.
  runtime_.preferences().SetInt(kAttemptsKey, attemptNumber_);
  if (const engine::Status saved = runtime_.preferences().Save(); !saved)
    engine::Log::Warning("[Autoplay] the attempt count was not kept: " + saved.error());
  if (played_ >= options_.attempts)
    Finish();
}

void AutoplayBot::Finish() {
  done_ = true;
  out_ << "summary attempts=" << played_ << " completed=" << completed_
       << " failed=" << (played_ - completed_) << " level=" << LevelNumber()
       << " distance=" << distanceTotal_ << " coins=" << coinsTotal_ << " spent=" << spentTotal_
       << (outcome_->stalled ? " stalled" : "") << std::endl;
  runtime_.RequestQuit();
}

}  // namespace loftwing::app::autoplay
