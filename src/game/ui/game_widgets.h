#pragma once
// The look of the game's screens, built from shapes and the game's fonts: sky backdrop, rounded
// game buttons with a darker bottom edge, pills, coins, labels with a soft shadow. Sizes are canvas
// units of the 1080 x 1920 reference screen; positions are from the parent's centre.

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"

namespace loftwing::engine {
class Button;
class Image;
class RectTransform;
class Runtime;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game::widgets {

// The palette of the game's screens.
namespace palette {
inline constexpr engine::Color kPrimary = engine::HexColor(0xFF8A3D);
inline constexpr engine::Color kPrimaryEdge = engine::HexColor(0xE5732A);
inline constexpr engine::Color kSecondary = engine::HexColor(0x3DA5FF);
inline constexpr engine::Color kSecondaryEdge = engine::HexColor(0x2A86D9);
inline constexpr engine::Color kSuccess = engine::HexColor(0x4CC66B);
inline constexpr engine::Color kSuccessEdge = engine::HexColor(0x38A654);
inline constexpr engine::Color kDanger = engine::HexColor(0xE84A5F);
inline constexpr engine::Color kDangerEdge = engine::HexColor(0xC73449);
inline constexpr engine::Color kDisabled = engine::HexColor(0xB8C0C8);
inline constexpr engine::Color kDisabledEdge = engine::HexColor(0x98A1AB);
inline constexpr engine::Color kCoin = engine::HexColor(0xFFC93C);
inline constexpr engine::Color kCoinOutline = engine::HexColor(0xC9911A);
inline constexpr engine::Color kTextDark = engine::HexColor(0x23303D);
inline constexpr engine::Color kWhite = engine::HexColor(0xFFFFFF);
inline constexpr engine::Color kSkyTop = engine::HexColor(0x2F7FD1);
inline constexpr engine::Color kSkyBottom = engine::HexColor(0x7EC8F2);
}  // namespace palette

// Font Awesome code points, as UTF-8.
namespace icons {
inline constexpr const char* kPlay = "\xEF\x81\x8B";
inline constexpr const char* kStar = "\xEF\x80\x85";
inline constexpr const char* kHeart = "\xEF\x80\x84";
inline constexpr const char* kCog = "\xEF\x80\x93";
inline constexpr const char* kGift = "\xEF\x81\xAB";
inline constexpr const char* kLock = "\xEF\x80\xA3";
inline constexpr const char* kMusic = "\xEF\x80\x81";
inline constexpr const char* kMobile = "\xEF\x84\x8B";
inline constexpr const char* kTimes = "\xEF\x80\x8D";
inline constexpr const char* kTrophy = "\xEF\x82\x91";
inline constexpr const char* kFlag = "\xEF\x80\xA4";
inline constexpr const char* kPlane = "\xEF\x81\xB2";
inline constexpr const char* kHandPointer = "\xEF\x82\xA6";
inline constexpr const char* kFilm = "\xEF\x80\x88";
inline constexpr const char* kPlus = "\xEF\x81\xA7";
inline constexpr const char* kRedo = "\xEF\x80\x9E";
inline constexpr const char* kHome = "\xEF\x80\x95";
}  // namespace icons

// A vertical blend from `bottom` to `top` across the rectangle.
class VerticalGradient final : public engine::Graphic {
 public:
  engine::Color top{1.0f};
  engine::Color bottom{1.0f};

  void Draw(const engine::GraphicPaint& paint) override;
};

// Presses shrink the control a little, as a finger pushes it in.
class PressScale final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
 public:
  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;

 private:
  void ScaleTo(float scale);
};

// Keeps a label's soft shadow saying what the label says, and as opaque as the label is.
class LabelShadow final : public engine::Component {
 public:
  engine::Ref<engine::Text> label;

  void LateUpdate() override;
};

struct ButtonLook {
  engine::Color face;
  engine::Color edge;
};

// Lets the UI draw through the renderer's painter when the presentation has not connected it.
void ConnectPainter(engine::Runtime& runtime);

engine::RectTransform& Box(engine::Transform& parent, const std::string& name, glm::vec2 center,
                           glm::vec2 size);
engine::Image& Shape(engine::Transform& parent, const std::string& name, glm::vec2 center,
                     glm::vec2 size, engine::Color color, float radius = 0.0f);
// A shape the pointer passes through.
engine::Image& Decor(engine::Transform& parent, const std::string& name, glm::vec2 center,
                     glm::vec2 size, engine::Color color, float radius = 0.0f);
// A face over a darker bottom edge of `edge` units; returns the edge, which holds the face.
engine::Image& Raised(engine::Transform& parent, const std::string& name, glm::vec2 center,
                      glm::vec2 size, ButtonLook look, float radius, float edge = 8.0f);
// A label filling a box; with a shadow it sits on a soft dark copy of itself.
engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                    glm::vec2 center, glm::vec2 size, std::string_view font, float fontSize,
                    engine::Color color, engine::TextAnchor alignment, bool shadow = false);
// A rounded game button: the face over a darker 8-unit bottom edge, a white shadowed label.
engine::Button& GameButton(engine::Transform& parent, const std::string& name,
                           const std::string& label, glm::vec2 center, glm::vec2 size,
                           ButtonLook look, float fontSize = 56.0f);
// A round button showing one icon.
engine::Button& RoundButton(engine::Transform& parent, const std::string& name, const char* icon,
                            glm::vec2 center, float diameter, ButtonLook look);
// The template of a drifting cloud of the sky backdrops; the UI gallery registers it.
inline constexpr const char* kSkyCloudTemplate = "GalleryCloud";
// The sky of the game's screens over the whole of `root`: the gradient, and clouds drifting across
// it, a new one every `cloudSeconds`.
void SkyBackdrop(engine::RectTransform& root, float cloudSeconds);
// A popup's white card with a soft shadow and a coloured ribbon carrying the title, centred in
// `parent`. The ribbon's tails reach kRibbonHalfWidth either side of the card's centre, whatever
// the card's width.
inline constexpr float kRibbonHalfWidth = 325.0f;
engine::RectTransform& Card(engine::RectTransform& parent, glm::vec2 size, const std::string& title,
                            ButtonLook ribbonLook);
// A gold coin with its outline and a "$".
engine::RectTransform& Coin(engine::Transform& parent, glm::vec2 center, float diameter);

}  // namespace loftwing::game::widgets
