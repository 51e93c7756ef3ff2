#pragma once
// What the two contact listeners share: the callback lists a level designer fills, the tag and
// layer filters, the quiet first second (60 frames plus `activatingLatency`) before contacts count,
// and the actions they are wired to. A win or a loss names the listener's own object as its
// sender, so the game controller takes it only from a listener on the level screen it put up.

#include <cstdint>
#include <string>

#include "game/pickups/callback_list.h"
#include "game/world/mechanics/base_controller.h"

namespace loftwing::game {

class ContactListener : public BaseController {
 public:
  static constexpr float kQuietFrames = 60.0f;

  void Start() override;
  void Update() override;

  // Callback actions.
  void WinLevel();
  void LoseLevel();
  void CompleteObjective(int objectives);
  void FailObjective(int objectives);
  bool TagRestriction() const { return tagRestriction; }
  bool LayerRestriction() const { return layerRestriction; }

  // Set with the scene.
  CallbackList onCollisionEnter;
  CallbackList oCollisionExit;
  bool tagRestriction = false;
  // The own object's tag when empty at start.
  std::string requiredTag;
  bool layerRestriction = false;
  std::uint32_t requiredLayer = 0;
  float activatingLatency = 0.0f;
  // Frames since the listener started.
  float count = 0.0f;

 protected:
  // Whether a contact with `other` counts: past the quiet frames and through both filters.
  bool Accepts(const engine::GameObject& other) const;
};

}  // namespace loftwing::game
