/*
 * Turns a haptic preset into one timed pulse on a controller's two motors. The constructor starts
 * SDL's controller subsystem and the destructor stops it. In between, Play makes sure a controller
 * is open, looks up the preset's strengths and sends them. The open handle is kept from one Play
 * to the next and replaced once its controller is gone.
 */
#include "engine/audio/sdl_rumble_device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace loftwing::engine {
namespace {

struct Rumble {
  float low;   // strength of the low-frequency motor, 0..1
  float high;  // strength of the high-frequency motor, 0..1
  Uint32 milliseconds;
};

// Phone presets have no controller equivalent; these are short pulses of matching weight.
Rumble rumbleOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Success:
      return {0.5f, 0.8f, 180};
    case HapticPreset::LightImpact:
      return {0.15f, 0.3f, 40};
    case HapticPreset::MediumImpact:
      return {0.4f, 0.55f, 60};
    case HapticPreset::Selection:
      return {0.0f, 0.2f, 20};
  }
  // A preset without a case gives zero strengths, which SDL takes as an order to stop rumbling.
  return {0.0f, 0.0f, 0};
}

// Scales to SDL's 16-bit range and drops the fraction: 0.5 gives 32767. The strength must stay
// within 0..1, or the result would not fit in Uint16.
Uint16 motor(float strength) {
  return static_cast<Uint16>(strength * 0xFFFF);
}

class SdlRumbleDevice final : public HapticsDevice {
 public:
  SdlRumbleDevice() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!initialised_)
      Log::Warning(std::string("No game controller support: ") + SDL_GetError());
  }

  ~SdlRumbleDevice() override {
    if (controller_ != nullptr)
      SDL_GameControllerClose(controller_);
    // SDL counts subsystem starts, so only a start that succeeded is undone, and only after the
    // controller is closed.
    if (initialised_)
      SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  void Play(HapticPreset preset) override {
    if (!initialised_ || !Attach())
      return;
    const Rumble rumble = rumbleOf(preset);
    SDL_GameControllerRumble(controller_, motor(rumble.low), motor(rumble.high),
                             rumble.milliseconds);
  }

 private:
  bool Attach() {
    if (controller_ != nullptr && SDL_GameControllerGetAttached(controller_))
      return true;
    if (controller_ != nullptr)
      SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    // Joysticks that SDL has no controller mapping for are skipped, and one that fails to open
    // passes the search on to the next.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_IsGameController(index)) {
        controller_ = SDL_GameControllerOpen(index);
        if (controller_ != nullptr)
          break;
      }
    }
    return controller_ != nullptr;
  }

  bool initialised_ = false;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace

std::unique_ptr<HapticsDevice> OpenSdlRumbleDevice() {
  return std::make_unique<SdlRumbleDevice>();
}

}  // namespace loftwing::engine
