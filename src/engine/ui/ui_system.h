#pragma once
// The UI's frame system: the screen the canvases fit (its size comes from Input) and its safe area,
// the registry of root canvases, the layout pass, the pointer event system and the canvas render
// pass. It listens to Input's pointer events, lays the canvases out before routing them, and in the
// Render step draws every canvas through the 2D painter it was given, after the 3D view.
//
//   UiSystem& ui = UiSystem::Of(runtime);   // adds Input too when missing
//   ui.SetPainter(&painter);                // by whoever owns the renderer

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite_cache.h"

namespace loftwing::engine {

class Canvas;
class EventSystem;
class Input;
class Painter2D;
class RectTransform;
class TextLocalizer;

class UiSystem final : public FrameSystem, public PointerEventSink {
 public:
  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;

  // The runtime's UI system, added (with Input before it) on first use.
  static UiSystem& Of(Runtime& runtime);

  Runtime& runtime() const { return runtime_; }
  glm::vec2 screenSize() const;
  void SetScreenSize(glm::vec2 size);
  // The part of the screen clear of notches and rounded corners, in pixels from the bottom-left;
  // the whole screen unless set.
  Rect safeArea() const;
  void SetSafeArea(const Rect& area);
  void ResetSafeArea() { safeArea_.reset(); }

  void SetPainter(Painter2D* painter) { painter_ = painter; }
  Painter2D* painter() const { return painter_; }
  EventSystem& events() { return *events_; }
  // Every label is drawn at its size times this (a player's larger text); layouts keep theirs.
  float textScale() const { return textScale_; }
  void SetTextScale(float scale) { textScale_ = scale; }
  // Every label's text passes through it (the player's language); none shows texts as written.
  const TextLocalizer* textLocalizer() const { return localizer_; }
  void SetTextLocalizer(const TextLocalizer* localizer) { localizer_ = localizer; }

  // Root canvases, lowest sorting order first (registration order among equals).
  std::vector<Canvas*> canvases() const;
  // Fits every canvas to the screen and runs the layout pass; done once per frame on its own.
  void UpdateLayout();
  void EnsureLayout();
  // Runs the layout pass on one branch now (after a script changed it mid-frame).
  static void RebuildLayout(RectTransform& root);
  void DrawCanvases(Painter2D& painter);

  SystemOrder order() const override { return SystemOrder::Ui; }
  void Render() override;
  void OnPointerEvent(const PointerEvent& event) override;

 private:
  friend class Canvas;
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void SortCanvases(std::vector<Canvas*>& out) const;

  Runtime& runtime_;
  Input& input_;
  std::unique_ptr<EventSystem> events_;
  Painter2D* painter_ = nullptr;
  SpriteCache sprites_;
  std::vector<Ref<Canvas>> canvases_;
  // Kept from frame to frame, so the per-frame passes build their order without allocating.
  std::vector<Canvas*> layoutOrder_;
  std::vector<Canvas*> drawOrder_;
  std::optional<Rect> safeArea_;
  float textScale_ = 1.0f;
  const TextLocalizer* localizer_ = nullptr;
  std::uint64_t laidOutFrame_ = ~std::uint64_t{0};
};

}  // namespace loftwing::engine
