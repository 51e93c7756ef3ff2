/*
 * Drives buttons, sliders, toggles, joysticks, paged views and UI tweens, mostly with scripted
 * pointer input, and checks the state they end in. Tests build their controls on the fixture's
 * canvas, with positions measured from its middle and turned into screen points by Screen. Raw
 * pointer events are followed by frames before a result is read. Listeners gather values in local
 * lists, which shows missing and surplus notifications alike.
 */
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test.h"

namespace loftwing::testing {
namespace {

using engine::RectTransform;

TEST_F(UiTest, ButtonsTintWhilePressedAndWhenDisabled) {
  engine::Image& image = Panel("button", canvas(), {0, 0}, {300, 120});
  auto& button = image.gameObject().AddComponent<engine::Button>();
  input().PointerDown(0, Screen({0, 0}));
  RunFrames(10);
  EXPECT_EQ(image.tint, button.colors.pressed);
  input().PointerUp(0, Screen({0, 0}));
  RunFrames(10);
  EXPECT_EQ(image.tint, button.colors.normal);
  // The group sits on the canvas, not on the button: turning off an ancestor is enough to disable
  // it.
  canvas().gameObject().AddComponent<engine::CanvasGroup>().interactable = false;
  RunFrames(10);
  EXPECT_EQ(image.tint, button.colors.disabled);
  EXPECT_FALSE(button.IsInteractable());
}

TEST_F(UiTest, SlidersAndTogglesFollowThePointer) {
  engine::Image& track = Panel("slider", canvas(), {0, 0}, {1000, 50});
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  RectTransform& fill = RectTransform::Create(runtime(), "fill", &track.transform());
  // With no size of its own, the fill is sized by its anchors alone, which the slider moves to its
  // share of the range: 2 of 10 gives 0.2.
  fill.SetSizeDelta({0, 0});
  slider.SetFillRect(&fill);
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged.AddListener([&values](float v) { values.push_back(v); });

  Tap({-130, 0});                // 37 % of the track: 3.7 snaps to 4
  Drag({-130, 0}, {700, 0}, 3);  // past the end: the maximum
  // The press repeats 4 and adds nothing. The three steps are 830 / 3 = 276.7 wide: x = 146.7
  // reads 6.47, so 6; x = 423.3 reads 9.23, so 9; 700 is clamped to 10.
  EXPECT_EQ(values, (std::vector<float>{4, 6, 9, 10}));
  EXPECT_EQ(fill.anchorMax().x, 1.0f);
  slider.SetValueWithoutNotify(2.5f);  // halves go to the even number
  EXPECT_EQ(slider.value(), 2.0f);
  EXPECT_EQ(fill.anchorMax().x, 0.2f);
  EXPECT_EQ(values.size(), 4u);

  engine::Image& box = Panel("toggle", canvas(), {0, 400}, {100, 100});
  auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
  engine::Image& check = Panel("check", box.transform(), {0, 0}, {60, 60});
  toggle.SetGraphic(&check);
  std::vector<bool> states;
  toggle.onValueChanged.AddListener([&states](bool on) { states.push_back(on); });
  EXPECT_FALSE(check.enabled());
  Tap({0, 400});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check.enabled());
  // The check mark now covers the tapped point too, and the tap must still reach the toggle around
  // it.
  Tap({0, 400});
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// Places a stick on the canvas and pairs each pointer event with one frame, so the stick has
// handled the event before a test reads it. The area's centre is (0, -500), so a press at (50,
// -500) is half a radius to the right.
class JoystickTest : public UiTest {
 protected:
  // A 600 x 600 touch area below the middle, a base of radius 100 in its centre.
  engine::Joystick& Make(engine::Joystick::Kind kind) {
    engine::Image& area = Panel("joystick", canvas(), {0, -500}, {600, 600});
    auto& stick = area.gameObject().AddComponent<engine::Joystick>();
    stick.kind = kind;
    RectTransform& base = Box("base", area.transform(), {0, 0}, {200, 200});
    stick.SetBase(&base);
    stick.SetHandle(&Box("handle", base, {0, 0}, {60, 60}));
    RunFrames(1);
    return stick;
  }
  void Press(glm::vec2 at) {
    input().PointerDown(0, Screen(at));
    RunFrames(1);
  }
  void Move(glm::vec2 to) {
    input().PointerMove(0, Screen(to));
    RunFrames(1);
  }
  void Release(glm::vec2 at) {
    input().PointerUp(0, Screen(at));
    RunFrames(1);
  }
};

TEST_F(JoystickTest, FixedBaseReadsThePullWithADeadZone) {
  engine::Joystick& stick = Make(engine::Joystick::Kind::Fixed);
  Press({50, -500});
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
  Move({0, -300});  // up and beyond the rim
  // The finger is 200 up, twice the radius; both the reading and the handle stop at the rim.
  EXPECT_FLOAT_EQ(stick.Vertical(), 1.0f);
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.0f);
  EXPECT_EQ(stick.handle()->anchoredPosition(), glm::vec2(0, 100));
  Release({0, -300});
  EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
  EXPECT_EQ(stick.handle()->anchoredPosition(), glm::vec2(0.0f));

  stick.deadZone = 0.6f;
  Press({50, -500});
  // A pull of 0.5 is inside the 0.6 dead zone and reads 0, while the full pull below still reads
  // -1.
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  Move({-100, -500});
  EXPECT_FLOAT_EQ(stick.Horizontal(), -1.0f);
  Release({-100, -500});
}

TEST_F(JoystickTest, FloatingAndDynamicBasesComeToTheFinger) {
  engine::Joystick& stick = Make(engine::Joystick::Kind::Floating);
  EXPECT_FALSE(stick.base()->gameObject().activeSelf());
  Press({100, -400});
  EXPECT_TRUE(stick.base()->gameObject().activeSelf());
  // Measured from the centre of the area: (100, -400) less (0, -500). The base is under the
  // finger, so the pull is still zero.
  EXPECT_EQ(stick.base()->anchoredPosition(), glm::vec2(100, 100));
  EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
  Move({150, -400});
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
  Release({150, -400});
  EXPECT_FALSE(stick.base()->gameObject().activeSelf());

  stick.kind = engine::Joystick::Kind::Dynamic;
  Press({0, -500});
  Move({250, -500});  // 2.5 radii out: the base follows to 1 radius behind the finger
  EXPECT_FLOAT_EQ(stick.base()->anchoredPosition().x, 150.0f);
  EXPECT_FLOAT_EQ(stick.Horizontal(), 1.0f);
  Release({250, -500});
}

TEST_F(UiTest, PagedViewsSnapToWholePages) {
  engine::Image& frame = Panel("pages", canvas(), {0, 0}, {1080, 1000});
  auto& pager = frame.gameObject().AddComponent<engine::PagedScrollView>();
  RectTransform& content = RectTransform::Create(runtime(), "content", &frame.transform());
  for (int i = 0; i < 3; ++i)
    Panel("page" + std::to_string(i), content, {}, {10, 10});
  pager.SetContent(&content);
  std::vector<int> pages;
  pager.onPageChanged.AddListener([&pages](int page) { pages.push_back(page); });
  RunFrames(1);
  EXPECT_EQ(content.rect().width(), 3240.0f);
  // Pages are spaced by the width of the view, whatever their own size: the third begins at 2 x
  // 1080.
  EXPECT_EQ(RectTransform::Of(content.GetChild(2).gameObject())->anchoredPosition().x, 2160.0f);

  Drag({300, 0}, {-400, 0}, 35);  // a slow drag past halfway: the next page
  RunFrames(30);
  EXPECT_EQ(content.anchoredPosition().x, -1080.0f);
  // This covers 150 of the 540 that make half a page, but at 75 a frame; the next drag covers the
  // same distance at 5 a frame and springs back.
  Drag({300, 0}, {150, 0}, 2);  // a short, quick flick: the next page too
  RunFrames(30);
  EXPECT_EQ(content.anchoredPosition().x, -2160.0f);
  Drag({0, 0}, {150, 0}, 30);  // short and slow: back where it was
  RunFrames(30);
  EXPECT_EQ(content.anchoredPosition().x, -2160.0f);
  pager.GoToPage(0, false);
  // Passing false moves the content at once, so no frame is needed before the check.
  EXPECT_EQ(content.anchoredPosition().x, 0.0f);
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));
}

TEST_F(UiTest, UiTweensEndOnTheirValuesAndDieWithTheirTarget) {
  engine::Image& image = Panel("image", canvas(), {0, 0}, {100, 100});
  auto& group = image.gameObject().AddComponent<engine::CanvasGroup>();
  RectTransform& rect = *image.rectTransform();
  engine::tweens::AnchorPosY(rect, 50.0f, 0.35f).SetEase(engine::Ease::OutBack);
  engine::tweens::Fade(group, 0.0f, 0.2f);
  engine::tweens::ColorTo(image, engine::HexColor(0xFF8A3D), 0.3f);
  image.type = engine::Image::Type::Filled;
  engine::tweens::FillAmount(image, 0.25f, 0.3f);
  RunFrames(30);
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(0, 50));
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_EQ(image.color, engine::HexColor(0xFF8A3D));
  EXPECT_EQ(image.fillAmount, 0.25f);

  int done = 0;
  engine::tweens::Fade(group, 1.0f, 0.5f).OnComplete([&done] { ++done; });
  // Destroys the component alone. The image object lives on, yet the tween must go, since the
  // group is what it writes to.
  runtime().Destroy(group);
  RunFrames(40);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(engine::TweenManager::Of(runtime()).activeCount(), 0u);
}

}  // namespace
}  // namespace loftwing::testing
