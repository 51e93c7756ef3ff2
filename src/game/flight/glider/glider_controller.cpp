/*
 * Takes one glider from its launch field to a crash or the finish line, while GliderFlyingSystem
 * holds the physics and the launched and crashed states. A level start opens parts, loads stats,
 * sets the height and publishes the progress points, in that order. Ground contact and leaving the
 * course both mark the flying system crashed before GLIDER_CRASHED is raised. A ground crash then
 * waits for the body to settle, while a glider off the course is recorded at once. The flags
 * completeLevel, settleWaitStarted_ and settled_ are never cleared here, so a glider serves for
 * one flight.
 */
#include "game/flight/glider/glider_controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/flight/flight_area.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flow/game_stats_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/powerup_manager.h"
#include "game/world/course/course_builder.h"
#include "game/world/course/finish_line.h"
#include "game/world/effects/game_effects.h"

namespace loftwing::game {
namespace {

constexpr const char* kGliderControllerTag = "GliderController";
using Gameplay = GameConstants::GAMEPLAY_EVENTS;

#ifdef NDEBUG
// A constant rather than a macro around the code, so the keyboard controls are still compiled in
// builds where they can never run.
constexpr bool kKeyboardTestBuild = false;
#else
constexpr bool kKeyboardTestBuild = true;
#endif

// Upgrade steps per part stage: one part at steps 1 to 5, two at 6 to 10...
constexpr int kStepsPerStage = PowerupModel::kUpgradesPerStage;

// Draws points in the cube from -1 to 1 until one lies inside the unit ball, then stretches it to
// length 1. Scaling every cube point instead would crowd the directions towards the corners. The
// number of draws therefore varies from call to call.
glm::vec3 RandomUnitVector(engine::Random& random) {
  for (;;) {
    // One draw a statement: the order in which a call's arguments or an operator's operands are
    // worked out differs between compilers, and a seeded crash must scatter alike in every build.
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    const glm::vec3 candidate(x, y, z);
    const float length = glm::length(candidate);
    // The lower bound keeps the division away from a length near zero. A point (0.6, 0, 0.8) has
    // length 1 and passes; (1, 1, 0) has length 1.41 and is drawn again.
    if (length > 1e-3f && length <= 1.0f)
      return candidate / length;
  }
}

// Counts from zero and falls back to 0 without a level manager. The evolve manager's levels count
// from one, so callers add 1 to the result.
int CurrentLevelIndex() {
  LevelManager* levels = LevelManager::Instance();
  return levels != nullptr ? levels->levelIndex : 0;
}

bool IsGround(const engine::GameObject* object) {
  return object != nullptr && object->CompareTag(kGroundTag);
}

}  // namespace

void GliderController::Awake() {
  // A flying system assigned beforehand is kept; the lookup only fills an empty reference.
  if (!gliderFlyingSystem)
    gliderFlyingSystem = gameObject().GetComponent<GliderFlyingSystem>();
  flightBalanceManager_ = FlightBalanceManager::Instance();
  gliderEvolveManager_ = GliderEvolveManager::Instance();
  levelScreen_ = gameObject().GetComponentInParent<LevelScreen>();
  flightArea_ = gameObject().GetComponentInParent<FlightArea>();
  // The flight area may sit beside the glider instead of above it, so the second search goes down
  // from the level screen. If both fail the reference stays empty, and the launch height and
  // course bounds are then not applied.
  if (!flightArea_ && levelScreen_)
    flightArea_ = levelScreen_->gameObject().GetComponentInChildren<FlightArea>();
  flightBody_ = gameObject().GetComponent<engine::Rigidbody>();
  // A normal level and a challenge start with different events, and both must fit the glider in
  // the same way.
  for (const char* start : {GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                            GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED})
    subscriptions_.ListenWhileEnabled(*this, start, &GliderController::OnLevelStarted);
  subscriptions_.ListenWhileEnabled(*this, PowerupManager::Events::POWERUP_SET,
                                    &GliderController::OnPowerupSet);
  // This component also raises GLIDER_CRASHED. Hearing its own event is how CrashOnGround leads to
  // the settle wait without calling it.
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_CRASHED,
                                    &GliderController::OnGliderCrashed);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::CHARACTER_COLLIDED,
                                    &GliderController::OnCharacterCollided);
}

GliderEvolveManager* GliderController::evolve() {
  return CachedInstance(gliderEvolveManager_);
}

FlightBalanceManager* GliderController::balance() {
  return CachedInstance(flightBalanceManager_);
}

engine::Rigidbody* GliderController::flightBody() const {
  return flightBody_.get();
}

bool GliderController::Launched() const {
  const GliderFlyingSystem* flight = gliderFlyingSystem.get();
  return flight != nullptr && flight->Launched();
}

bool GliderController::IsCrashed() const {
  const GliderFlyingSystem* flight = gliderFlyingSystem.get();
  return flight != nullptr && flight->IsCrashed();
}

// completeLevel needs its own test: finishing clears the launched flag without setting the crashed
// one, so a finished glider would otherwise look as if it were still waiting.
bool GliderController::CanTakeOff() const {
  return gliderFlyingSystem && !Launched() && !IsCrashed() && !completeLevel;
}

void GliderController::Launch(float strength) {
  TakeOff(strength);
}

void GliderController::TakeOff(float takeOffSpeed) {
  if (!CanTakeOff()) {
    Logger::LogWarning(kGliderControllerTag, "Take-off ignored: the glider has already flown");
    return;
  }
  GliderFlyingSystem* flight = gliderFlyingSystem.get();
  // Must come before Launch, which copies mass and drag to the rigid body. In the other order the
  // custom values would not reach it.
  flight->ApplyCustomFlightSettings();
  flight->Launch(takeOffSpeed);
}

float GliderController::GetFlyingSpeed() const {
  const GliderFlyingSystem* flight = gliderFlyingSystem.get();
  return flight != nullptr ? flight->GetFlyingSpeed() : 0.0f;
}

float GliderController::GetDistanceTraveled() const {
  const GliderFlyingSystem* flight = gliderFlyingSystem.get();
  return flight != nullptr ? flight->GetDistanceTraveled() : 0.0f;
}

// Returns the first body entry in list order, open or not. Null means that no live entry has that
// name, and callers have to handle it.
GliderPart* GliderController::GetBodyPart() const {
  for (const engine::Ref<GliderPart>& part : gliderParts) {
    if (GliderPart* found = part.get();
        found != nullptr && found->PartModel().gliderPartName == GliderPartName::Body) {
      return found;
    }
  }
  return nullptr;
}

bool GliderController::IsPartActive(GliderPartName name) const {
  return std::any_of(gliderParts.begin(), gliderParts.end(), [name](const auto& part) {
    const GliderPart* found = part.get();
    return found != nullptr && found->PartModel().gliderPartName == name && found->IsOpened();
  });
}

// Gives 1 when only the right wing is open, -1 when only the left is, and 0 when they match or the
// level has no separate wings. Launch uses the sign as the direction of its roll impulse.
int GliderController::CheckWingBalance() {
  GliderEvolveManager* manager = evolve();
  if (manager == nullptr || !manager->LevelUsesSeparateWings(CurrentLevelIndex() + 1))
    return 0;
  const bool right = IsPartActive(GliderPartName::RightWing);
  const bool left = IsPartActive(GliderPartName::LeftWing);
  if (right == left)
    return 0;
  return right ? 1 : -1;
}

// Opens at most one part: the first entry with this name that is still closed. If the list holds
// several parts of one name, repeated calls open them one after another, and a call does nothing
// once all are open.
void GliderController::TryOpenPart(GliderPartName partName) {
  for (const engine::Ref<GliderPart>& part : gliderParts) {
    GliderPart* found = part.get();
    if (found == nullptr || found->PartModel().gliderPartName != partName || found->IsOpened())
      continue;
    found->gameObject().SetActive(true);
    found->PlayOpenEffect();
    return;
  }
}

void GliderController::OpenAllUnlockedParts(int currLevelIndex, int localLevel) {
  GliderEvolveManager* manager = evolve();
  if (manager == nullptr)
    return;
  // Integer division turns upgrade steps into stages. With five steps a stage, step 5 gives 4 / 5
  // + 1 = 1 and step 6 gives 5 / 5 + 1 = 2. A stage without a progression entry is skipped.
  const int stages = (localLevel - 1) / kStepsPerStage + 1;
  for (int partIndex = 1; partIndex <= stages; ++partIndex) {
    if (const GliderPartProgression* stage = manager->GetPartProgression(currLevelIndex, partIndex))
      TryOpenPart(stage->gliderPartName);
  }
}

// Loads the current part's values at every step, but opens a part only on the first step of a new
// stage. It opens no earlier stages; OpenAllUnlockedParts does that.
void GliderController::UpdateGliderStats(int currLevelIndex, int localLevel) {
  GliderEvolveManager* manager = evolve();
  const GliderPartItemSO* item = manager != nullptr ? manager->GetCurrPartSO() : nullptr;
  if (item == nullptr) {
    Logger::LogWarning(kGliderControllerTag,
                       "[UpdateGliderStats] Could not find current GliderPartItemSO for "
                       "level " +
                           std::to_string(currLevelIndex) + ", localLevel " +
                           std::to_string(localLevel));
    return;
  }
  if (GliderFlyingSystem* flight = gliderFlyingSystem.get())
    flight->SetStats(*item);
  // With five steps a stage, step 6 passes (5 % 5 is 0) and step 7 stops here (6 % 5 is 1). Step 1
  // would pass the remainder test too, so it is excluded by the first condition.
  if (localLevel < 2 || (localLevel - 1) % kStepsPerStage != 0)
    return;
  const int partIndex = (localLevel - 1) / kStepsPerStage + 1;
  // The manager cannot be null here, because the item found above came from it.
  if (const GliderPartProgression* stage = manager->GetPartProgression(currLevelIndex, partIndex)) {
    TryOpenPart(stage->gliderPartName);
  } else {
    Logger::LogWarning(kGliderControllerTag,
                       "[UpdateGliderStats] Could not find progression for partIndex " +
                           std::to_string(partIndex) + " in level " +
                           std::to_string(currLevelIndex));
  }
}

void GliderController::InitGliderPowerup() {
  PowerupManager* powerups = PowerupManager::Instance();
  PowerupModel* model = powerups != nullptr ? powerups->GetModel(PowerupType::Glider) : nullptr;
  if (model == nullptr) {
    Logger::LogWarning(kGliderControllerTag, "Glider PowerupModel not found.");
    return;
  }
  const int level = CurrentLevelIndex() + 1;
  OpenAllUnlockedParts(level, model->localLevel);
  UpdateGliderStats(level, model->localLevel);
}

// Stores both points together or neither. When the body, screen or finish line is missing, the
// earlier values stay, so hasLevelProgress() remains false if no call has succeeded yet.
void GliderController::InitLevelProgress() {
  GliderPart* body = GetBodyPart();
  if (body == nullptr) {
    Logger::LogError(kGliderControllerTag, "Glider body part not found.");
    return;
  }
  LevelScreen* screen = levelScreen_.get();
  if (screen == nullptr) {
    Logger::LogError(kGliderControllerTag, "LevelScreen is not assigned.");
    return;
  }
  FinishLine* finish = screen->finishLine();
  if (finish == nullptr) {
    Logger::LogError(kGliderControllerTag, "FinishLine is not assigned.");
    return;
  }
  // Stored before the event is raised, so a listener that reads startPoint() or endPoint() while
  // handling it gets the new values.
  startPoint_ = body->transform().position();
  endPoint_ = finish->transform().position();
  EventManager::TriggerEvent(
      Gameplay::LEVEL_PROGRESS_INIT,
      EventParam({.paramObj = &body->gameObject(),
                  .paramDictionary = {{"startPoint", startPoint_}, {"endPoint", *endPoint_}}}));
}

void GliderController::FitForLevel() {
  InitGliderPowerup();
  RaiseToLaunchHeight();
  // Comes last because the start point is the body part's position, which has to be read after the
  // glider has been raised.
  InitLevelProgress();
}

void GliderController::RaiseToLaunchHeight() {
  const FlightArea* area = flightArea_.get();
  if (area == nullptr || !CanTakeOff())
    return;
  glm::vec3 at = transform().position();
  // Worked out from the pad's height and not from the current one, so repeated calls do not add
  // up: a pad at 2 with a gain of 3 gives 5 every time. Sideways and forward position are kept.
  at.y = area->gliderSpawnPosition.y + PowerupManager::CurrentLaunchHeightGain();
  transform().SetPosition(at);
}

void GliderController::OnLevelStarted(const EventParam&) {
  FitForLevel();
}

void GliderController::OnPowerupSet(const EventParam& param) {
  // The cast gives null for an event that carries some other model or none, and such an event
  // changes nothing. A Height model is dealt with first and then leaves at the type test below.
  const auto* model = dynamic_cast<const PowerupModel*>(param.model);
  if (model != nullptr && model->type == PowerupType::Height)
    RaiseToLaunchHeight();
  if (model == nullptr || model->type != PowerupType::Glider)
    return;
  // A purchase reaches the glider only while it waits on the launch field: values bought in the
  // air wait for the next glider.
  if (!CanTakeOff())
    return;
  UpdateGliderStats(CurrentLevelIndex() + 1, model->localLevel);
}

void GliderController::OnCharacterCollided(const EventParam&) {
  if (GliderFlyingSystem* flight = gliderFlyingSystem.get())
    flight->CanControlGlider(false);
}

void GliderController::Update() {
  if (kKeyboardTestBuild && activated)
    KeyboardTestControls();
  // Finishing clears the launched flag, so this also stops the propellers and the bounds check
  // after the finish line, not just after a crash.
  if (Launched() && !IsCrashed()) {
    SpinPropellers();
    CheckCourseBounds();
  }
}

void GliderController::KeyboardTestControls() {
  const engine::Input* keys = runtime().GetSystem<engine::Input>();
  GliderFlyingSystem* flight = gliderFlyingSystem.get();
  if (keys == nullptr || flight == nullptr)
    return;
  if (!flight->IsCrashed()) {
    // With both keys of a pair held, the first one tested wins: Q over E, and Z over C.
    if (keys->GetKey(engine::Key::Q)) {
      flight->AddPitchInput(-1.0f);
    } else if (keys->GetKey(engine::Key::E)) {
      flight->AddPitchInput(1.0f);
    }
    if (keys->GetKey(engine::Key::Z)) {
      flight->AddRollInput(-1.0f);
    } else if (keys->GetKey(engine::Key::C)) {
      flight->AddRollInput(1.0f);
    }
  }
  // Only the press itself takes off. Space held during flight is the brake, read separately in the
  // flying system's fixed step.
  if (!keys->GetKeyDown(engine::Key::Space) || !CanTakeOff())
    return;
  const FlightBalanceManager* settings = balance();
  const float speed = settings != nullptr && settings->UseCustomFlightSettings()
                          ? static_cast<float>(settings->LaunchForce())
                          : kKeyboardTakeOffSpeed;
  TakeOff(speed);
  // TakeOff raises no event itself. Raising it afterwards lets listeners find a glider that has
  // already launched.
  EventManager::TriggerEvent(Gameplay::GLIDER_LAUNCHED,
                             EventParam({.paramGliderController = this}));
}

void GliderController::SpinPropellers() {
  // At 20 m/s and a frame of 0.02 s this is -(20 * 100 * 0.02) = -40 degrees. Flying backwards
  // makes the speed negative and reverses the spin.
  const float degrees = -(GetFlyingSpeed() * kPropellerSpin * runtime().time().deltaTime());
  for (const engine::Ref<engine::GameObject>& propeller : propellers) {
    engine::GameObject* spinning = propeller.get();
    if (spinning != nullptr && spinning->activeInHierarchy())
      spinning->transform().Rotate({0.0f, 0.0f, degrees});
  }
}

// Turns the glider's sideways position into yaw and bank, both going from the positive maximum at
// minX, through zero in the middle, to the negative maximum at maxX. With a range of -2 to 2 and x
// at 1, t is 0.75, so the default yaw is 15 * (1 - 1.5) = -7.5 and the bank is -10.
void GliderController::HandleTilt(float minX, float maxX) {
  const float x = transform().localPosition().x;
  // Equal bounds would divide by zero, so t is then 0, the same as standing at minX.
  const float t = minX == maxX ? 0.0f : std::clamp((x - minX) / (maxX - minX), 0.0f, 1.0f);
  const float yaw = maxYawAngle * (1.0f - 2.0f * t);
  const float bank = enableTilt ? maxTiltAngle * (1.0f - 2.0f * t) : 0.0f;
  // A positive turn about x lowers the nose, so the rest pitch is negated to point it up.
  const glm::quat target = engine::QuatFromEuler({-restPitch, yaw, bank});
  // The share of the remaining turn made in this frame: 0.02 s at the default 6 gives 12 percent.
  // The cap at 1 keeps a long frame from swinging past the target.
  const float factor = std::min(runtime().time().deltaTime() * tiltSmoothSpeed, 1.0f);
  transform().SetLocalRotation(glm::slerp(transform().localRotation(), target, factor));
}

void GliderController::MobilePointUp() {
  if (GliderFlyingSystem* flight = gliderFlyingSystem.get())
    flight->AddPitchInput(-1.0f);
}

void GliderController::MobilePointDown() {
  if (GliderFlyingSystem* flight = gliderFlyingSystem.get())
    flight->AddPitchInput(1.0f);
}

void GliderController::MobileRollLeft() {
  if (GliderFlyingSystem* flight = gliderFlyingSystem.get())
    flight->AddRollInput(-1.0f);
}

void GliderController::MobileRollRight() {
  if (GliderFlyingSystem* flight = gliderFlyingSystem.get())
    flight->AddRollInput(1.0f);
}

void GliderController::OnCollisionEnter(const engine::Collision& collision) {
  const engine::Collider* other = collision.collider();
  // The ground tag may be on the object that was hit or on the object that owns the collider, so
  // either one counts.
  if (!IsGround(collision.gameObject()) && !(other != nullptr && IsGround(&other->gameObject()))) {
    return;
  }
  // Contact before launch is the glider standing on its field, and contact after the finish is no
  // crash, as the launched flag is then clear. Further hits after a crash must not scatter the
  // parts again.
  if (!Launched() || IsCrashed())
    return;
  CrashOnGround();
}

void GliderController::CrashOnGround() {
  // Has to precede the event, since OnGliderCrashed ignores it unless the flying system already
  // reports a crash. The pointer is valid because Launched() has just returned true through it.
  gliderFlyingSystem->Crashed();
  if (GliderPart* body = GetBodyPart())
    PlayEffect(GameEffects::kCrashDust, body->gameObject());
  // Also before the event: the settle wait looks for a rigid body on the body part, and this is
  // where one is added if the part has none.
  ScatterParts();
  EventManager::TriggerEvent(Gameplay::GLIDER_CRASHED, EventParam());
}

void GliderController::ScatterParts() {
  engine::Random& random = runtime().random();
  for (const engine::Ref<GliderPart>& part : gliderParts) {
    GliderPart* piece = part.get();
    // Closed parts were never on the glider in this flight, so they are not thrown.
    if (piece == nullptr || !piece->IsOpened())
      continue;
    engine::GameObject& object = piece->gameObject();
    engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>();
    if (body == nullptr)
      body = &object.AddComponent<engine::Rigidbody>();
    // With a mass of 1, an impulse of 5 to 15 changes the part's speed by that many metres per
    // second.
    body->setMass(1.0f);
    body->setUseGravity(true);
    const glm::vec3 pushDirection = RandomUnitVector(random);
    const float push = random.Range(5.0f, 15.0f);
    const glm::vec3 spinAxis = RandomUnitVector(random);
    const float spin = random.Range(10.0f, 40.0f);
    body->AddForce(pushDirection * push, engine::ForceMode::Impulse);
    body->AddTorque(spinAxis * spin, engine::ForceMode::Impulse);
  }
  // Every collider went with its part: the empty root stays where it was.
  if (engine::Rigidbody* root = flightBody_.get())
    root->setIsKinematic(true);
}

void GliderController::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kFinishLineTag) || completeLevel || IsCrashed())
    return;
  // Set before CompleteLevel raises its events, so listeners already see IsFinished() as true and
  // a second finish trigger is turned away above.
  completeLevel = true;
  PlayFinishConfetti(other.gameObject());
  if (GliderFlyingSystem* flight = gliderFlyingSystem.get())
    flight->CompleteLevel();
}

void GliderController::CheckCourseBounds() {
  const FlightArea* area = flightArea_.get();
  const GliderPart* body = GetBodyPart();
  if (area == nullptr || body == nullptr || area->InCourse(body->transform().position()))
    return;
  Logger::LogWarning(kGliderControllerTag,
                     "The glider left the course; the flight ends where it is");
  // The parts stay attached here, unlike in a ground crash. Crashed() switches gravity on, so it
  // is the kinematic root set next that keeps the glider from falling further.
  gliderFlyingSystem->Crashed();
  if (engine::Rigidbody* root = flightBody_.get())
    root->setIsKinematic(true);
  // Must be set before the event, or OnGliderCrashed would start a settle wait for a flight that
  // is recorded directly below.
  settleWaitStarted_ = true;
  EventManager::TriggerEvent(Gameplay::GLIDER_CRASHED, EventParam());
  RecordSettled();
}

void GliderController::OnGliderCrashed(const EventParam&) {
  // The event does not say which glider crashed, so IsCrashed() tells whether it was this one. The
  // flag keeps a repeated event from starting a second wait.
  if (!IsCrashed() || settleWaitStarted_)
    return;
  settleWaitStarted_ = true;
  StartRoutine(SettleWait());
}

// Checks the body part once a frame and records the flight when it has rested long enough, has
// moved for too long or has left the course. It follows the part and not the root, which
// ScatterParts leaves behind.
engine::Routine GliderController::SettleWait() {
  GliderPart* bodyPart = GetBodyPart();
  engine::Ref<engine::Rigidbody> body =
      bodyPart != nullptr ? bodyPart->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
  if (!body)
    co_return;
  float still = 0.0f;
  float waited = 0.0f;
  for (;;) {
    // Fetched again every frame, because the part can be destroyed while the routine is suspended.
    engine::Rigidbody* settling = body.get();
    if (settling == nullptr)
      co_return;
    const float frame = runtime().time().deltaTime();
    // Both speeds count, since a part can spin on the spot without travelling.
    const bool resting = glm::length(settling->velocity()) < kSettleSpeed &&
                         glm::length(settling->angularVelocity()) < kSettleSpeed;
    // The rest has to be unbroken: after 0.4 s of stillness, one moving frame puts the count back
    // to 0.
    still = resting ? still + frame : 0.0f;
    const FlightArea* area = flightArea_.get();
    const bool lost = area != nullptr && !area->InCourse(settling->transform().position());
    if (still >= kSettleTime || waited >= kSettleTimeout || lost) {
      if (!resting)
        Logger::LogWarning(kGliderControllerTag,
                           "The crashed glider did not come to rest; the flight ends here");
      RecordSettled();
      co_return;
    }
    waited += frame;
    co_await engine::NextFrame();
  }
}

void GliderController::RecordSettled() {
  // Guards against a second record, so the distance is stored and the settled event raised at most
  // once per glider.
  if (settled_)
    return;
  settled_ = true;
  // In the default rounding mode halves go to the even number: 12.5 becomes 12 and 13.5 becomes
  // 14. The value is stored and passed to the statistics before the event, so listeners can read
  // it there.
  settledDistance_ = static_cast<int>(std::nearbyint(GetDistanceTraveled()));
  if (GameStatsManager* stats = GameStatsManager::Instance())
    stats->SetLastFlightDistance(settledDistance_);
  const GliderPart* body = GetBodyPart();
  const glm::vec3 where = body != nullptr ? body->transform().position() : transform().position();
  EventManager::TriggerEvent(Gameplay::GLIDER_BODY_SETTLED, EventParam({.paramVec = where}));
}

}  // namespace loftwing::game
