#pragma once
// The loading screen the app opens on: an animated "LOADING" caption and a bar that only rises,
// while the game scene loads in the background with its activation held back. The scene is let in
// once the consent step has released the loader (StartTheLoading, set when the consent manager has
// finished its start-up) and the bar has filled and rested for 2 s.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::engine {
class SceneLoadOperation;
class Slider;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class SplashController : public SingletonComponent<SplashController> {
 public:
  static constexpr const char* kTag = "SplashController";
  static constexpr const char* kCaption = "LOADING";
  static constexpr float kCaptionStep = 0.2f;
  static constexpr float kStartProgress = 0.25f;
  // The bar closes this share of its gap every 60th of a second, however many frames that is: a
  // slow phone waits on it as long as a quick one.
  static constexpr float kGapClosedPerFrame = 0.05f;
  static constexpr float kPaceFramesPerSecond = 60.0f;
  static constexpr float kRestSeconds = 2.0f;

  // Set on the scene object: the caption label and the bar (which may be empty), and the scene
  // to let in.
  engine::Ref<engine::Text> textLoading;
  engine::Ref<engine::Slider> progressSlider;
  std::string levelName = "MainScene";

  // True once loading may proceed.
  bool StartTheLoading = false;

  void Start() override;

  engine::Routine LoadMyLevel(std::string sceneName);
  engine::Routine PlayTextLoadingAnimation();

  float perc() const { return perc_; }

 private:
  bool Released();

  float perc_ = 0.0f;
  std::shared_ptr<engine::SceneLoadOperation> loading_;
};

}  // namespace loftwing::game
