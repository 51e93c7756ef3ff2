/*
 * Builds the pieces that screens are made of, each layer resting on the one before: Box creates a
 * named rectangle, Shape puts an image on it, Decor makes that image ignore the pointer, and
 * Raised stacks two Decors into a face over an edge. Buttons, the card and the sky are assembled
 * from these, and their parts are created from back to front. The small components here run
 * afterwards: the gradient paints itself in bands, a press scales its control, and a shadow
 * follows its label.
 */
#include "game/ui/game_widgets.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/painter_2d.h"
#include "engine/render/render_system.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/framework/pooling/object_spawner.h"
#include "game/framework/ui_animation/ui_animation.h"

namespace loftwing::game::widgets {
namespace {

// More bands make a smoother blend at the cost of one rectangle each; on a 1920-unit screen 48
// bands are 40 units tall apiece.
constexpr int kGradientBands = 48;
constexpr float kButtonRadius = 28.0f;
constexpr float kCardRadius = 40.0f;
constexpr float kButtonEdge = 8.0f;
constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.08f;
constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.18f};

engine::Runtime& RuntimeOf(const engine::Transform& parent) {
  return parent.gameObject().runtime();
}

}  // namespace

// Band 0 lies at the bottom of the rectangle and takes almost the `bottom` colour. Without a
// rectangle nothing is painted.
void VerticalGradient::Draw(const engine::GraphicPaint& paint) {
  const engine::RectTransform* rect = rectTransform();
  if (rect == nullptr)
    return;
  const engine::Rect area = rect->rect();
  const float band = area.height() / kGradientBands;
  for (int i = 0; i < kGradientBands; ++i) {
    // The colour is sampled at the middle of the band, so t runs from 0.5/48, about 0.01, to
    // 47.5/48, about 0.99, evenly about one half.
    const float t = (static_cast<float>(i) + 0.5f) / kGradientBands;
    engine::Color shade = engine::Mix(bottom, top, t) * tint;
    shade.a *= paint.alpha;
    const glm::vec2 min(area.min().x, area.min().y + band * static_cast<float>(i));
    // Bands overlap by a hair so no seam shows between them.
    paint.painter.FillRect({min, {area.max().x, min.y + band + 0.5f}}, shade);
  }
}

// A button that refuses input must not look pressed. An object with no Button at all still
// shrinks.
void PressScale::OnPointerDown(const engine::PointerEventData& /*event*/) {
  const auto* button = gameObject().GetComponent<engine::Button>();
  if (button == nullptr || button->IsInteractable())
    ScaleTo(kPressedScale);
}

// Not guarded as the press is: a button that stops being interactable while held still has to
// return to full size.
void PressScale::OnPointerUp(const engine::PointerEventData& /*event*/) {
  ScaleTo(1.0f);
}

void PressScale::ScaleTo(float scale) {
  UIAnimation::ScaleX(gameObject(), scale, kPressSeconds).Play();
  UIAnimation::ScaleY(gameObject(), scale, kPressSeconds).Play();
}

void LabelShadow::LateUpdate() {
  const engine::Text* source = label.get();
  auto* shadow = gameObject().GetComponent<engine::Text>();
  if (source == nullptr || shadow == nullptr)
    return;
  if (shadow->text != source->text)
    shadow->text = source->text;
  // A dimmed label dims its shadow with it.
  shadow->color.a = kShadow.a * source->color.a;
}

// A painter that is already connected is kept, so calling this again is harmless. Without a render
// system the UI stays unconnected. The pointer handed over is borrowed from the render system.
void ConnectPainter(engine::Runtime& runtime) {
  engine::UiSystem& ui = engine::UiSystem::Of(runtime);
  if (ui.painter() != nullptr)
    return;
  if (auto* render = runtime.GetSystem<engine::RenderSystem>())
    ui.SetPainter(&render->painter());
}

// The rectangle has no graphic of its own, which makes it fit for grouping. Callers that change
// the anchors afterwards must set the position again, since it is measured from them.
engine::RectTransform& Box(engine::Transform& parent, const std::string& name, glm::vec2 center,
                           glm::vec2 size) {
  engine::RectTransform& rect = engine::RectTransform::Create(RuntimeOf(parent), name, &parent);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(center);
  return rect;
}

// Leaves raycastTarget at the image's default; use Decor where the pointer must be ignored.
engine::Image& Shape(engine::Transform& parent, const std::string& name, glm::vec2 center,
                     glm::vec2 size, engine::Color color, float radius) {
  auto& image = Box(parent, name, center, size).gameObject().AddComponent<engine::Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

engine::Image& Decor(engine::Transform& parent, const std::string& name, glm::vec2 center,
                     glm::vec2 size, engine::Color color, float radius) {
  engine::Image& image = Shape(parent, name, center, size, color, radius);
  image.raycastTarget = false;
  return image;
}

// The face is shorter by `edge` and lifted by half of it, so the tops meet and the edge shows only
// below. For a height of 124 and an edge of 8 the face is 116 tall and 4 higher: its top is at 58
// + 4 = 62, level with the bottom piece. GameButton relies on the face being the first child.
engine::Image& Raised(engine::Transform& parent, const std::string& name, glm::vec2 center,
                      glm::vec2 size, ButtonLook look, float radius, float edge) {
  engine::Image& bottom = Decor(parent, name, center, size, look.edge, radius);
  Decor(*bottom.rectTransform(), "face", {0.0f, edge * 0.5f}, size - glm::vec2(0.0f, edge),
        look.face, radius);
  return bottom;
}

engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                    glm::vec2 center, glm::vec2 size, std::string_view font, float fontSize,
                    engine::Color color, engine::TextAnchor alignment, bool shadow) {
  auto make = [&](const std::string& label, glm::vec2 at, engine::Color tone) -> engine::Text& {
    auto& made = Box(parent, label, at, size).gameObject().AddComponent<engine::Text>();
    made.text = text;
    made.font = std::string(font);
    made.fontSize = fontSize;
    made.color = tone;
    made.alignment = alignment;
    made.raycastTarget = false;
    return made;
  };
  // The shadow is created before the label so that it lies beneath it. The two are siblings, so
  // moving or hiding the label alone leaves the shadow where it was.
  engine::Text* shadowed =
      shadow ? &make(name + " shadow", center + glm::vec2(0.0f, -4.0f), kShadow) : nullptr;
  engine::Text& label = make(name, center, color);
  if (shadowed != nullptr)
    shadowed->gameObject().AddComponent<LabelShadow>().label = &label;
  return label;
}

engine::Button& GameButton(engine::Transform& parent, const std::string& name,
                           const std::string& label, glm::vec2 center, glm::vec2 size,
                           ButtonLook look, float fontSize) {
  engine::Image& edge = Raised(parent, name, center, size, look, kButtonRadius, kButtonEdge);
  // Raised is made of Decor pieces and labels ignore the pointer too, so without this no part of
  // the button would receive a press.
  edge.raycastTarget = true;
  engine::RectTransform& root = *edge.rectTransform();
  // Child 0 is the face that Raised added. The label comes after it, lifted by half the edge so
  // that it is centred on the face and not on the whole button.
  auto* face = root.GetChild(0).gameObject().GetComponent<engine::Image>();
  Label(root, "label", label, {0.0f, kButtonEdge * 0.5f}, size, engine::fonts::kTitle, fontSize,
        palette::kWhite, engine::TextAnchor::MiddleCenter, true);
  auto& button = root.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(face);
  root.gameObject().AddComponent<PressScale>();
  return button;
}

engine::Button& RoundButton(engine::Transform& parent, const std::string& name, const char* icon,
                            glm::vec2 center, float diameter, ButtonLook look) {
  engine::Button& button =
      GameButton(parent, name, icon, center, glm::vec2(diameter), look, diameter * 0.5f);
  // GameButton rounds its corners by a fixed 28 units, so the edge and the face both need their
  // radius raised to half the diameter to look round. The icon is an ordinary label at half the
  // diameter: 60 for a button of 120.
  std::vector<engine::Image*> discs;
  button.gameObject().GetComponentsInChildren(discs, true);
  for (engine::Image* disc : discs)
    disc->cornerRadius = diameter * 0.5f;
  return button;
}

void SkyBackdrop(engine::RectTransform& root, float cloudSeconds) {
  // Created before the clouds so that they drift in front of it. The zero size does not matter,
  // because Stretch fits the box to `root`.
  auto& sky =
      Box(root, "Sky", {0.0f, 0.0f}, {0.0f, 0.0f}).gameObject().AddComponent<VerticalGradient>();
  sky.rectTransform()->Stretch();
  sky.top = palette::kSkyTop;
  sky.bottom = palette::kSkyBottom;
  sky.raycastTarget = false;
  engine::RectTransform& clouds = Box(root, "Clouds", {0.0f, 0.0f}, {0.0f, 0.0f});
  clouds.Stretch();
  auto& spawner = clouds.gameObject().AddComponent<game::ObjectSpawner>();
  spawner.spawnObjectTemplate = kSkyCloudTemplate;
  spawner.spawnRate = cloudSeconds;
}

// Parts are stacked from back to front: shadow, face, tails, ribbon. The ribbon is centred on the
// card's top edge, so 62 of its 124 units stand above the card and callers must leave room for
// them.
engine::RectTransform& Card(engine::RectTransform& parent, glm::vec2 size, const std::string& title,
                            ButtonLook ribbonLook) {
  engine::RectTransform& card = Box(parent, "Card", {0.0f, 0.0f}, size);
  Decor(card, "shadow", {0.0f, -14.0f}, size, engine::Color(0.0f, 0.0f, 0.0f, 0.2f), kCardRadius);
  Decor(card, "face", {0.0f, 0.0f}, size, palette::kWhite, kCardRadius);
  const float top = size.y * 0.5f;
  constexpr glm::vec2 kTail{90.0f, 96.0f};
  // Each tail is centred 325 - 45 = 280 units out and spans 235 to 325. The ribbon ends at 270, so
  // it covers the inner 35 units and 55 show on either side.
  for (float side : {-1.0f, 1.0f})
    Decor(card, "tail", {side * (kRibbonHalfWidth - kTail.x * 0.5f), top - 24.0f}, kTail,
          ribbonLook.edge, 18.0f);
  engine::Image& ribbon = Raised(card, "Ribbon", {0.0f, top}, {540.0f, 124.0f}, ribbonLook, 24.0f);
  Label(*ribbon.rectTransform(), "title", title, {0.0f, 6.0f}, {540.0f, 116.0f},
        engine::fonts::kTitle, 64.0f, palette::kWhite, engine::TextAnchor::MiddleCenter, true);
  return card;
}

// All parts scale with the diameter. At 100 the face is 82 wide and raised by 4, which leaves a
// rim of 5 above and 13 below, so the coin seems to have thickness.
engine::RectTransform& Coin(engine::Transform& parent, glm::vec2 center, float diameter) {
  engine::Image& outline =
      Shape(parent, "coin", center, glm::vec2(diameter), palette::kCoinOutline, diameter * 0.5f);
  engine::RectTransform& root = *outline.rectTransform();
  Shape(root, "face", {0.0f, diameter * 0.04f}, glm::vec2(diameter * 0.82f), palette::kCoin,
        diameter * 0.41f);
  Label(root, "sign", "$", {0.0f, diameter * 0.02f}, glm::vec2(diameter), engine::fonts::kTitle,
        diameter * 0.6f, palette::kCoinOutline, engine::TextAnchor::MiddleCenter);
  return root;
}

}  // namespace loftwing::game::widgets
