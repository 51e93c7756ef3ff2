/*
 * Plays each animation as two parts running side by side: Count, a routine that rewrites the
 * label's text, and Move, a tween sequence that shifts and fades it. TxtNumAnimation starts both
 * and replaces any still running, the routine through its handle and the tweens through the label
 * object they target. Move begins from startPos, so Start has to run before the first animation.
 */
#include "game/ui/widgets/num_txt_system.h"

#include <array>
#include <charconv>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/world_text.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace loftwing::game {

void NumTxtSystem::Start() {
  if (engine::GameObject* label = txtPos.get()) {
    startPos = label->transform().localPosition();
    // Keeps the scene's x and z but forces y to -1, the low end of a path that goes on to 0 and
    // then 1.
    startPos.y = -1.0f;
  }
}

void NumTxtSystem::Update() {
  if (engine::Camera* camera = engine::Camera::main())
    transform().SetRotation(camera->transform().rotation());
#ifndef NDEBUG
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input != nullptr && input->GetKeyUp(kDebugKey))
    TxtNumAnimation(1.0f, 10);
#endif
}

void NumTxtSystem::TxtNumAnimation(float animationTime, int increaseAmount,
                                   const engine::Color& color) {
  // The colour is stored, so later calls without one keep using it.
  txtColor = color;
  TxtNumAnimation(animationTime, increaseAmount);
}

void NumTxtSystem::TxtNumAnimation(float animationTime, int increaseAmount) {
  StopRoutine(counting_);
  counting_ = StartRoutine(Count(animationTime, increaseAmount));
  Move(animationTime);
}

engine::Routine NumTxtSystem::Count(float animationTime, int increaseAmount) {
  counter = 0;
  // One pass per 0.1 s: a time of 1 gives ten passes, and with a step of 10 the label reads +0,
  // +10 and so on up to +90.
  for (int i = 0; static_cast<float>(i) < animationTime * 10.0f; ++i) {
    if (engine::WorldText* label = txt.get()) {
      // Sixteen characters hold the plus sign and any 32-bit int. to_chars writes no terminator,
      // so the text is cut at the end it returns.
      std::array<char, 16> shown{'+'};
      char* end = std::to_chars(shown.data() + 1, shown.data() + shown.size(), counter).ptr;
      label->text.assign(shown.data(), end);
    }
    counter += increaseAmount;
    co_await engine::WaitForSeconds(kCountSeconds);
  }
}

void NumTxtSystem::Move(float animationTime) {
  engine::GameObject* label = txtPos.get();
  engine::WorldText* text = txt.get();
  if (label == nullptr || text == nullptr)
    return;
  engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
  tweens.Kill(*label);
  engine::Transform& place = label->transform();
  place.SetLocalPosition(startPos);
  text->color = txtColor;
  const float half = animationTime * 0.5f;
  // The tween's callbacks run on later frames, when the label may be gone, so they hold this
  // reference and check it. The raw pointer is read only while Move itself runs.
  engine::Ref<engine::WorldText> shown(text);
  const auto fade = [&tweens, shown, text](float alpha, float seconds) -> engine::Tween& {
    engine::Color to = text->color;
    to.a = alpha;
    return tweens.To<engine::Color>([shown] { return shown ? shown->color : engine::Color(0.0f); },
                                    [shown](const engine::Color& c) {
                                      if (engine::WorldText* t = shown.get())
                                        t->color = c;
                                    },
                                    to, seconds);
  };
  engine::Sequence& motion = tweens.NewSequence();
  // Naming the label as target is what lets the Kill above find this sequence when the next
  // animation starts.
  motion.SetTarget(*label);
  motion.Insert(0.0f, engine::tweens::LocalMoveY(place, 0.0f, half));
  motion.Insert(0.0f, fade(1.0f, half));
  // With a time of 1, the rise takes 0 to 0.5 s, the label rests for 0.1 s, and the departure
  // takes 0.6 to 1.1 s.
  const float leave = half + kCountSeconds;
  motion.Insert(leave, engine::tweens::LocalMoveY(place, 1.0f, half));
  motion.Insert(leave, fade(0.0f, half));
}

}  // namespace loftwing::game
