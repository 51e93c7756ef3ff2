#pragma once
// The purchase states of a powerup button: whether it takes presses, which kind of buy control it
// shows, and what a press does. The factory holds one instance of each state under its class name;
// the machine leaves and enters them.

#include <map>
#include <memory>
#include <string>

namespace loftwing::game {

class PowerupBtn;

enum class UpgradeButtonType { Disabled = 0, Coin = 1, Gem = 2, RewardedAd = 3, Locked = 4 };

// Apart from the game's PowerupState enumeration, which names the same states for the screens.
namespace powerup_ui {

class PowerupStateData {
 public:
  explicit PowerupStateData(PowerupBtn& button) : powerupBtn(&button) {}
  PowerupBtn* powerupBtn;
};

class PowerupState {
 public:
  explicit PowerupState(PowerupStateData& data) : powerupStateData(&data) {}
  virtual ~PowerupState() = default;
  // Takes the button from the state data, then sets its interactable flag and buy control.
  virtual void EnterState();
  virtual void ExitState() {}
  virtual void OnClick() {}

 protected:
  struct Look {
    bool interactable;
    UpgradeButtonType upgradeButton;
  };
  virtual Look look() const = 0;

  PowerupStateData* powerupStateData;
  PowerupBtn* powerupBtn = nullptr;
};

// Not for this level (the glider is fully upgraded for it).
class PowerupDisabledForLevelState final : public PowerupState {
 public:
  static constexpr const char* kName = "PowerupDisabledForLevelState";
  using PowerupState::PowerupState;

 protected:
  Look look() const override { return {false, UpgradeButtonType::Disabled}; }
};

class PowerupLockedState final : public PowerupState {
 public:
  static constexpr const char* kName = "PowerupLockedState";
  using PowerupState::PowerupState;

 protected:
  Look look() const override { return {false, UpgradeButtonType::Locked}; }
};

class PowerupNotEnoughCoinState final : public PowerupState {
 public:
  static constexpr const char* kName = "PowerupNotEnoughCoinState";
  using PowerupState::PowerupState;

 protected:
  Look look() const override { return {false, UpgradeButtonType::Disabled}; }
};

// A press buys the next level with coins, if they are still there.
class PowerupPurchasableWithCoinsState final : public PowerupState {
 public:
  static constexpr const char* kName = "PowerupPurchasableWithCoinsState";
  using PowerupState::PowerupState;
  void OnClick() override;

 protected:
  Look look() const override { return {true, UpgradeButtonType::Coin}; }
};

// There is no gem currency: a press does nothing.
class PowerupPurchasableWithGemsState final : public PowerupState {
 public:
  static constexpr const char* kName = "PowerupPurchasableWithGemsState";
  using PowerupState::PowerupState;

 protected:
  Look look() const override { return {true, UpgradeButtonType::Gem}; }
};

// A press offers the next level for a rewarded advert.
class PowerupPurchasableWithRWState final : public PowerupState {
 public:
  static constexpr const char* kName = "PowerupPurchasableWithRWState";
  static constexpr const char* kPlacement = "powerup_rw";
  using PowerupState::PowerupState;
  void OnClick() override;

 protected:
  Look look() const override { return {true, UpgradeButtonType::RewardedAd}; }
};

class PowerupStateMachineFactory {
 public:
  using States = std::map<std::string, std::unique_ptr<PowerupState>>;

  void AddStates(States newStates) { states = std::move(newStates); }
  // The state of that name, now current; a name not registered leaves the current one.
  PowerupState* SetCurrState(const std::string& stateName);

  States states;
  PowerupState* currState = nullptr;
  std::string currStateName;
};

class PowerupStateMachine {
 public:
  explicit PowerupStateMachine(PowerupStateMachineFactory& factory) : machineFactory(&factory) {}

  void Initialize(PowerupState& state);
  // Leaves the current state and enters `newState`, unless it is current and not forced.
  void ChangeState(PowerupState& newState, bool forceReset);

  PowerupStateMachineFactory* machineFactory;
  PowerupState* CurrState = nullptr;
};

}  // namespace powerup_ui
}  // namespace loftwing::game
