/*
 * Opens an SDL2 window with an OpenGL context and turns SDL's events into calls on the engine's
 * Input and Runtime. Create makes the window and context and hands them to the backend, which
 * frees them in its destructor. After that a frame passes through PollEvents, NextFrameTime and
 * Present, with the Runtime seen by the last PollEvents kept for Present and the background call.
 * Until AttachInput is called, input events are dropped, while window, quit and controller plug
 * events are still handled. A pending screenshot ties PollEvents to Present, since closing the
 * window may wait for one more frame.
 */
#include "engine/platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"

namespace loftwing::engine {
namespace {

// The three range cases add an offset to a first key, so Key must list A to Z, Num1 to Num9 and F1
// to F12 consecutively and in SDL's order. SDL_SCANCODE_C, for instance, is A plus 2 on both
// sides. Scancodes name physical positions, so the result doesn't follow the keyboard layout.
Key KeyFromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  }
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  }
  // SDL places the 0 key after 9, outside the range above, so it needs its own case. The keypad's
  // Enter and the Android back key share a Key with their main counterparts.
  switch (code) {
    case SDL_SCANCODE_0:
      return Key::Num0;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightControl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    default:
      return Key::Unknown;
  }
}

// An axis the engine has no name for gives nullopt, and the caller then drops the event.
std::optional<GamepadAxis> AxisFromSdl(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

// Face buttons are named by position, so SDL's A, at the bottom of its Xbox-style layout, becomes
// South whatever is printed on the pad.
std::optional<GamepadButton> ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

// SDL's stick axes run -32768..32767 with y down; the engine's run -1..1 with y up.
float AxisValue(GamepadAxis axis, Sint16 raw) {
  // The negative side reaches one step further than the positive, so -32768 / 32767 falls just
  // below -1 and is clamped. A left stick at raw -32768 on Y therefore gives exactly 1 after the
  // flip. Triggers report 0 to 32767 and come out as 0 to 1.
  const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -value : value;
}

// SDL reads these attributes when the window and the context are created, so this must run before
// both. They are global and persist, hence the reset first: a second attempt must not inherit
// values from the one before.
void SetContextAttributes(bool gles, bool multisample, bool alpha) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha ? 8 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
}

}  // namespace

// Holds raw handles and has no destructor: SdlBackend's destructor closes them in the order SDL
// needs. As a nested type it may reach the backend's private members, which the static handlers
// rely on.
struct SdlBackend::Native {
  Native(SDL_Window* nativeWindow, SDL_GLContext glContext)
      : window(nativeWindow), context(glContext) {}

  static void HandleWindowEvent(SdlBackend& backend, const SDL_WindowEvent& event,
                                Runtime& runtime);
  static void HandleControllerEvent(SdlBackend& backend, const SDL_Event& event);
  static void CloseController(SdlBackend& backend, SDL_JoystickID instance);
  int FingerSlot(SDL_FingerID finger, bool assign);
  void OpenController(int deviceIndex);

  SDL_Window* window;
  SDL_GLContext context;
  // Maps SDL's finger ids to small pointer slots, holding an entry only from a finger's touch to
  // its lift.
  std::unordered_map<SDL_FingerID, int> fingers;
  // Keyed by instance id, which stays with a controller while it is connected, unlike the device
  // index used to open it.
  std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers;
};

Result<std::unique_ptr<SdlBackend>> SdlBackend::Create(const SdlWindowOptions& options) {
  using Created = Result<std::unique_ptr<SdlBackend>>;
  // Stops SDL from making touch events out of the mouse and mouse events out of touch; otherwise
  // one press would reach Input twice, as two pointers.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return Created::Fail(std::string("SDL video could not start: ") + SDL_GetError());
  }
  // A platform without desktop GL gets an ES context even when the options don't ask for one.
  const bool gles = options.gles || !OffersDesktopGl();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Smooth edges where the driver offers them; plain buffers otherwise.
  for (const bool multisample : {WantsMultisampling(), false}) {
    // Attributes are set again on each try because the window's pixel format depends on them.
    // Where the platform wants no multisampling, both tries ask for the same plain buffers.
    SetContextAttributes(gles, multisample, ShowsLayerBelow());
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags);
    if (window == nullptr)
      continue;
    context = SDL_GL_CreateContext(window);
    if (context != nullptr)
      break;
    // The window was made for the failed attributes, so it goes too, and the next try starts with
    // a new one. Clearing the pointer lets the check after the loop see the failure.
    SDL_DestroyWindow(window);
    window = nullptr;
  }
  if (window == nullptr || context == nullptr) {
    // The error text is copied before the subsystems shut down, as later SDL calls may replace it.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return Created::Fail("no OpenGL " + std::string(gles ? "ES 3.0" : "3.3 core") +
                         " window: " + reason);
  }
  // Game controllers are optional: without the subsystem the game plays by touch and keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Warning(std::string("Game controllers are unavailable: ") + SDL_GetError());
  // From here the backend owns the window and context, and its destructor releases them.
  auto backend =
      std::make_unique<SdlBackend>(std::make_unique<Native>(window, context), options, gles);
  return Created::Ok(std::move(backend));
}

SdlBackend::SdlBackend(std::unique_ptr<Native> native, const SdlWindowOptions& options, bool gles)
    : native_(std::move(native)), options_(options), gles_(gles) {
  // The context must be current before StartPlatform, because the desktop part sets the swap
  // interval, which applies to the current context.
  SDL_GL_MakeCurrent(native_->window, native_->context);
  StartPlatform();
  lastCounter_ = SDL_GetPerformanceCounter();
}

// Order matters: the platform part stops first, so that the page can no longer call into a backend
// being torn down. Controllers close before their subsystem quits, and the context goes before its
// window.
SdlBackend::~SdlBackend() {
  StopPlatform();
  for (const auto& [instance, controller] : native_->controllers)
    SDL_GameControllerClose(controller);
  native_->controllers.clear();
  // The controller subsystem may have failed to start in Create, so it is quit only when it is
  // running.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0)
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_GL_DeleteContext(native_->context);
  SDL_DestroyWindow(native_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void* SdlBackend::GetProcAddress(const char* name) {
  return SDL_GL_GetProcAddress(name);
}

// Size in pixels, not window units: on a display of density 2, a 540 by 960 window gives 1080 by
// 1920.
glm::ivec2 SdlBackend::drawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(native_->window, &width, &height);
  return {width, height};
}

// Keeps a plain pointer, so the Input must outlive the backend's use of it.
void SdlBackend::AttachInput(Input& input) {
  input_ = &input;
  input_->SetScreenSize(glm::vec2(drawableSize()));
  // Touch slop scales with the pixel density, so a drag feels the same on every screen.
  int windowWidth = 0;
  SDL_GetWindowSize(native_->window, &windowWidth, nullptr);
  // With 1080 pixels across a 540-unit window the density is 2, and the drag threshold doubles. A
  // window of zero width counts as density 1, which avoids a division by zero.
  const float density = windowWidth > 0 ? static_cast<float>(drawableSize().x) / windowWidth : 1.0f;
  input_->setDragThreshold(Input::kDefaultDragThreshold * density);
}

// A new request replaces a pending one. The renderer is kept by pointer and must live until the
// picture is written in Present.
void SdlBackend::RequestScreenshot(std::filesystem::path file, Renderer& renderer,
                                   std::optional<long> frame) {
  screenshot_ = Screenshot{std::move(file), &renderer, frame};
}

// Takes window units and returns pixels. With a 540 by 960 window over 1080 by 1920 pixels, (100,
// 200) becomes (200, 1920 - 400), that is (200, 1520).
glm::vec2 SdlBackend::MouseToScreen(int x, int y) const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(native_->window, &windowWidth, &windowHeight);
  const glm::vec2 drawable(drawableSize());
  const glm::vec2 scale(windowWidth > 0 ? drawable.x / static_cast<float>(windowWidth) : 1.0f,
                        windowHeight > 0 ? drawable.y / static_cast<float>(windowHeight) : 1.0f);
  // SDL counts rows from the top; the engine's screen has y up.
  return {static_cast<float>(x) * scale.x, drawable.y - static_cast<float>(y) * scale.y};
}

// Returns the finger's slot, or -2 for an unknown finger when assign is false, which makes the
// caller drop the event.
int SdlBackend::Native::FingerSlot(SDL_FingerID finger, bool assign) {
  if (const auto found = fingers.find(finger); found != fingers.end())
    return found->second;
  if (!assign)
    return -2;
  // Takes the lowest free slot, so numbers stay small and are reused: with fingers in 0 and 1,
  // lifting the first lets the next touch have 0 again.
  int slot = 0;
  while (std::any_of(fingers.begin(), fingers.end(),
                     [slot](const auto& entry) { return entry.second == slot; })) {
    ++slot;
  }
  fingers.emplace(finger, slot);
  return slot;
}

// Takes a device index, valid for the added event, and stores the controller under its instance
// id, which later events carry. Joysticks SDL has no controller mapping for are ignored.
void SdlBackend::Native::OpenController(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex) == SDL_FALSE)
    return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
    return;
  }
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts opens of the same controller, so the extra one is closed again and the stored
  // handle stays valid.
  if (controllers.contains(instance)) {
    SDL_GameControllerClose(controller);
    return;
  }
  controllers.emplace(instance, controller);
  const char* name = SDL_GameControllerName(controller);
  Log::Info(std::string("Game controller connected: ") + (name != nullptr ? name : "unnamed"));
}

void SdlBackend::Native::CloseController(SdlBackend& backend, SDL_JoystickID instance) {
  auto& controllers = backend.native_->controllers;
  const auto found = controllers.find(instance);
  if (found == controllers.end())
    return;
  SDL_GameControllerClose(found->second);
  controllers.erase(found);
  // Whatever it held goes back to rest; no release will come from it.
  if (backend.input_ != nullptr)
    backend.input_->ReleaseGamepad();
}

// The two device events carry different numbers in the same field: a device index when added, an
// instance id when removed. Axis and button calls pass no controller id, so all pads feed one
// gamepad state.
void SdlBackend::Native::HandleControllerEvent(SdlBackend& backend, const SDL_Event& event) {
  Input* input = backend.input_;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      backend.native_->OpenController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(backend, event.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto axis = AxisFromSdl(event.caxis.axis); axis && input != nullptr)
        input->GamepadAxisMoved(*axis, AxisValue(*axis, event.caxis.value));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto button = ButtonFromSdl(event.cbutton.button); button && input != nullptr) {
        if (event.type == SDL_CONTROLLERBUTTONDOWN) {
          input->GamepadButtonDown(*button);
        } else {
          input->GamepadButtonUp(*button);
        }
      }
      break;
    default:
      break;
  }
}

// Several events can report the same change, such as minimising and losing focus, so a repeat does
// nothing. Held input is released before the runtime pauses, since the matching key or button
// releases may never arrive while the app is away.
void SdlBackend::SetPaused(Runtime& runtime, bool paused) {
  if (paused_ == paused)
    return;
  paused_ = paused;
  if (paused && input_ != nullptr)
    input_->ReleaseAll();
  runtime.SetPaused(paused);
}

// Can be called outside PollEvents, so it uses the remembered runtime; before the first PollEvents
// there is none and the call does nothing.
void SdlBackend::SetInBackground(bool background) {
  if (runtime_ != nullptr)
    SetPaused(*runtime_, background);
}

void SdlBackend::Native::HandleWindowEvent(SdlBackend& backend, const SDL_WindowEvent& event,
                                           Runtime& runtime) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      backend.minimised_ = true;
      backend.SetPaused(runtime, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      backend.SetPaused(runtime, true);
      break;
    // Restoring ends only the sleep in PollEvents; the pause lasts until focus returns.
    case SDL_WINDOWEVENT_RESTORED:
      backend.minimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      backend.minimised_ = false;
      backend.SetPaused(runtime, false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (backend.input_ != nullptr)
        backend.input_->SetScreenSize(glm::vec2(backend.drawableSize()));
      break;
    default:
      break;
  }
}

void SdlBackend::PollEvents(Runtime& runtime) {
  runtime_ = &runtime;
  const glm::vec2 drawable(drawableSize());
  SDL_Event event;
  // Minimised, the app sleeps on its events instead of spinning frames nobody sees.
  while (minimised_ && !runtime.quitRequested() && SDL_WaitEventTimeout(&event, 100) != 0) {
    SDL_PushEvent(&event);
    break;
  }
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        // A screenshot with no frame number wants the last frame, so quitting waits: the next
        // Present writes it and then asks the runtime to quit. A numbered one doesn't hold up the
        // quit.
        if (screenshot_ && !screenshot_->frame) {
          quitAfterPresent_ = true;
        } else {
          runtime.RequestQuit();
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(runtime, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(runtime, false);
        break;
      case SDL_WINDOWEVENT:
        Native::HandleWindowEvent(*this, event.window, runtime);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (input_ != nullptr && event.button.button == SDL_BUTTON_LEFT &&
            event.button.which != SDL_TOUCH_MOUSEID) {
          input_->PointerDown(Input::kMousePointerId,
                              MouseToScreen(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (input_ != nullptr && event.button.button == SDL_BUTTON_LEFT &&
            event.button.which != SDL_TOUCH_MOUSEID) {
          input_->PointerUp(Input::kMousePointerId, MouseToScreen(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // Moves are passed on whether or not a button is held.
        if (input_ != nullptr && event.motion.which != SDL_TOUCH_MOUSEID) {
          input_->PointerMove(Input::kMousePointerId,
                              MouseToScreen(event.motion.x, event.motion.y));
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (input_ == nullptr)
          break;
        // SDL gives finger positions as fractions of the window with y down. On 1080 by 1920
        // pixels, (0.5, 0.25) becomes (540, 1440).
        const glm::vec2 position(event.tfinger.x * drawable.x,
                                 (1.0f - event.tfinger.y) * drawable.y);
        const int slot = native_->FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (slot < 0)
          break;
        if (event.type == SDL_FINGERDOWN) {
          input_->PointerDown(slot, position);
        } else if (event.type == SDL_FINGERMOTION) {
          input_->PointerMove(slot, position);
        } else {
          input_->PointerUp(slot, position);
          // The slot is freed only after the up event has used it; a later touch may then take it.
          native_->fingers.erase(event.tfinger.fingerId);
        }
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERAXISMOTION:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        Native::HandleControllerEvent(*this, event);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key gives one KeyDown.
        if (input_ == nullptr || event.key.repeat != 0)
          break;
        const Key key = KeyFromScancode(event.key.keysym.scancode);
        if (key == Key::Unknown)
          break;
        if (event.type == SDL_KEYDOWN) {
          input_->KeyDown(key);
        } else {
          input_->KeyUp(key);
        }
        break;
      }
      default:
        break;
    }
  }
}

// Restarts the clock on each call, even when a fixed frame time is returned. PaceFrame on the
// desktop measures the frame's spent time from this same counter.
float SdlBackend::NextFrameTime() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double seconds =
      static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  if (options_.fixedFrameTime)
    return *options_.fixedFrameTime;
  // The first frame, and any frame after a stall, stands for one frame at the target rate.
  if (presented_ == 0 || seconds <= 0.0)
    return 1.0f / 60.0f;
  return static_cast<float>(seconds);
}

// Needs a pending screenshot. The request is cleared on failure too, so an error is logged once
// and not retried each frame.
void SdlBackend::WriteScreenshot() {
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size(0);
  if (!screenshot_->renderer->ReadPixels(pixels, size)) {
    Log::Error("Screenshot: the frame's pixels could not be read");
  } else if (Status written = WritePng(screenshot_->file, pixels, size); !written) {
    Log::Error("Screenshot: " + written.error());
  } else {
    Log::Info("Screenshot written to " + screenshot_->file.string());
  }
  screenshot_.reset();
}

void SdlBackend::Present() {
  // Counted before the screenshot check, so the first frame is number 1.
  ++presented_;
  if (screenshot_ && ((screenshot_->frame && *screenshot_->frame == presented_) ||
                      (!screenshot_->frame && quitAfterPresent_))) {
    // The pixels are read before the swap, because the back buffer's contents are undefined after
    // it.
    WriteScreenshot();
  }
  SDL_GL_SwapWindow(native_->window);
  if (quitAfterPresent_ && runtime_ != nullptr)
    runtime_->RequestQuit();
  // Comes after the swap, so any waiting happens once the frame has been handed over for display.
  PaceFrame();
}

}  // namespace loftwing::engine
