/*
 * Checks the pointer hit test in two ways. The first fixture builds a crowded scene, finds the hit
 * graphic by recursion over the live object tree, and compares it with the event system's Raycast
 * at a grid of screen points, repeating this after a series of edits. The second fixture uses a
 * small front-over-back scene and also counts the registered targets, so an entry lost or left
 * behind shows up even when the hit itself is right.
 */
#include <functional>
#include <optional>
#include <set>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace loftwing::testing {
namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::Graphic;
using engine::RectTransform;

// The hit test as a walk of every canvas, topmost first, later siblings before earlier ones and
// children before their parent: the answer the registry of raycast targets must give.
Graphic* WalkedHit(GameObject& object, const glm::mat4& parentWorld, glm::vec2 screen,
                   CanvasGroup::State groups) {
  // Returning before the children are visited drops the whole subtree, and an object waiting to be
  // destroyed counts as gone already.
  if (!object.activeInHierarchy() || object.destroyRequested())
    return nullptr;
  // `groups` is a by-value copy, so the state changed here reaches the descendants but not the
  // siblings, which start again from the caller's copy.
  groups = CanvasGroup::Apply(object, groups);
  const glm::mat4 world = parentWorld * object.transform().localMatrix();
  // The screen point goes back through the inverse of the accumulated matrix, so the rotation and
  // scale of every ancestor are undone before it is compared with an unrotated local rectangle.
  const glm::vec2 local(glm::inverse(world) * glm::vec4(screen, 0.0f, 1.0f));
  const RectTransform* rect = RectTransform::Of(object);
  const auto* mask = object.GetComponent<engine::RectMask>();
  // Tested before the children, so a point outside an enabled mask rules out the whole subtree,
  // including children that reach past the viewport.
  if (rect != nullptr && mask != nullptr && mask->enabled() && !rect->rect().Contains(local))
    return nullptr;
  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Graphic* hit = WalkedHit((*it)->gameObject(), world, screen, groups))
      return hit;
  }
  // This has to wait until the children are done: a descendant can turn blocking back on, as
  // `solid` does under `ghost`, and an object without a rectangle can still hold children that are
  // hit.
  if (!groups.blocksRaycasts || rect == nullptr)
    return nullptr;
  const auto& components = object.components();
  // Last to first, so with two graphics on one object, as on `twice`, the later in the list wins.
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    auto* graphic = dynamic_cast<Graphic*>(it->get());
    if (graphic != nullptr && graphic->enabled() && graphic->raycastTarget &&
        graphic->HitLocal(local)) {
      return graphic;
    }
  }
  return nullptr;
}

class RaycastTest : public UiTest {
 protected:
  // Each root starts from an identity matrix, so its own local matrix must already map to screen
  // pixels. The first canvas from the back of the list that gives a hit ends the search.
  Graphic* Walked(glm::vec2 screen) {
    const std::vector<engine::Canvas*> canvases = ui().canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
      GameObject& root = (*it)->gameObject();
      if (Graphic* hit = WalkedHit(root, glm::mat4(1.0f), screen, CanvasGroup::Above(root)))
        return hit;
    }
    return nullptr;
  }

  // Compares both answers over a grid across the screen; returns the graphics hit.
  std::set<Graphic*> ExpectSameHitsEverywhere(const char* when) {
    std::set<Graphic*> hit;
    // 23 columns (3 to 1037) by 24 rows (5 to 1914) give 552 points for each comparison.
    for (float x = 3.0f; x < 1080.0f; x += 47.0f) {
      for (float y = 5.0f; y < 1920.0f; y += 83.0f) {
        Graphic* expected = Walked({x, y});
        EXPECT_EQ(ui().events().Raycast({x, y}), expected) << when << " at " << x << ", " << y;
        // Null goes into the set as well when a point hits nothing, so its size can be one more
        // than the number of graphics.
        hit.insert(expected);
      }
    }
    return hit;
  }
};

TEST_F(RaycastTest, TheRegistryGivesTheAnswerOfAWalkOfEveryCanvas) {
  // A scrolled, masked list of cards with icons and labels, partly outside its viewport.
  engine::Image& panel = Panel("panel", canvas(), {0, 0}, {1000, 1800});
  engine::Image& viewport = Panel("viewport", panel.transform(), {0, 300}, {800, 600});
  viewport.gameObject().AddComponent<engine::RectMask>();
  RectTransform& content = Box("content", viewport.transform(), {0, -150}, {800, 1200});
  std::vector<engine::Image*> cards;
  for (int i = 0; i < 8; ++i) {
    // Two columns, four rows: card 3 lands at x = 1 x 380 - 190 = 190 and y = 450 - 1 x 300 = 150.
    // The integer division in i / 2 is what keeps both cards of a row level.
    engine::Image& card = Panel("card" + std::to_string(i), content,
                                {(i % 2) * 380.0f - 190.0f, 450.0f - (i / 2) * 300.0f}, {360, 280});
    Panel("icon", card.transform(), {0, 60}, {120, 120});
    RectTransform& label = Box("label", card.transform(), {0, -80}, {300, 60});
    label.gameObject().AddComponent<engine::Text>().text = "Level " + std::to_string(i + 1);
    cards.push_back(&card);
  }
  // Turned and scaled branches, a branch the pointer passes through with a part that blocks again,
  // two graphics on one object, a graphic that is not a target, a nested canvas.
  engine::Image& turned = Panel("turned", panel.transform(), {-250, -400}, {300, 200});
  turned.transform().SetLocalEulerAngles({0, 0, 30});
  Panel("turnedChild", turned.transform(), {100, 50}, {200, 200})
      .transform()
      .SetLocalScale({1.5f, 0.5f, 1});
  RectTransform& ghost = Box("ghost", panel.transform(), {250, -400}, {300, 300});
  ghost.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  Panel("ghostImage", ghost, {0, 0}, {300, 300});
  engine::Image& solid = Panel("solid", ghost, {50, 50}, {100, 100});
  solid.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
  engine::Image& twice = Panel("twice", panel.transform(), {0, -750}, {400, 150});
  twice.gameObject().AddComponent<engine::Image>();
  Panel("decor", panel.transform(), {0, -600}, {400, 100}).raycastTarget = false;
  RectTransform& inner = Box("inner", panel.transform(), {300, 800}, {200, 100});
  inner.gameObject().AddComponent<engine::Canvas>();
  Panel("innerImage", inner, {0, 0}, {200, 100});
  // Canvases drawn above and below the main one.
  engine::Canvas& overlay = engine::Canvas::Create(runtime(), "overlay");
  overlay.sortingOrder = 5;
  engine::Image& popup = Panel("popup", *overlay.rectTransform(), {0, 200}, {500, 400});
  engine::Canvas& backdrop = engine::Canvas::Create(runtime(), "backdrop");
  backdrop.sortingOrder = -1;
  Panel("sky", *backdrop.rectTransform(), {0, 0}, {1080, 1920});
  RunFrames(1);

  // Both answers would also agree if they found next to nothing, so at least 13 different entries
  // prove that the grid reaches into the scene.
  EXPECT_GT(ExpectSameHitsEverywhere("as built").size(), 12u);

  // Changes between two hit tests, with and without a layout pass in between.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"scrolled",
       [&] {
         content.SetAnchoredPosition({0, 100});
       }},
      {"card resized",
       [&] {
         cards[3]->rectTransform()->SetSizeDelta({500, 100});
       }},
      {"card moved to the back", [&] { cards[2]->transform().SetSiblingIndex(0); }},
      {"card moved to the front", [&] { cards[0]->transform().SetAsLastSibling(); }},
      {"mask off",
       [&] { viewport.gameObject().GetComponent<engine::RectMask>()->setEnabled(false); }},
      {"turned further",
       [&] {
         turned.transform().SetLocalEulerAngles({0, 0, -60});
       }},
      {"turned scaled",
       [&] {
         turned.transform().SetLocalScale({2, 2, 1});
       }},
      {"group blocks",
       [&] { ghost.gameObject().GetComponent<CanvasGroup>()->blocksRaycasts = true; }},
      {"overlay below", [&] { overlay.sortingOrder = -5; }},
      {"popup moved to the panel", [&] { popup.transform().SetParent(&panel.transform(), false); }},
      {"screen resized",
       [&] {
         ui().SetScreenSize({720, 1280});
       }},
  };
  // The edits pile up, since none is undone: the popup changes parent while its overlay is already
  // at order -5. The grid keeps its size after the last edit, so it then also probes points beyond
  // the 720 x 1280 screen.
  for (const auto& [what, change] : changes) {
    change();
    ExpectSameHitsEverywhere(what);
    RunFrames(1);
    ExpectSameHitsEverywhere(what);
  }
}

// `front_` lies over `back_` at the canvas centre, so whether it takes part shows in which of the
// two is hit. `holder_` and `elsewhere_` carry no graphic and add nothing to the target count.
class RaycastTargetsTest : public UiTest {
 protected:
  RaycastTargetsTest()
      : back_(Panel("back", canvas(), {0, 0}, {400, 400})),
        holder_(Box("holder", canvas(), {0, 0}, {400, 400})),
        front_(Panel("front", holder_, {0, 0}, {200, 200})),
        elsewhere_(Box("elsewhere", canvas(), {0, 600}, {400, 400})) {
    RunFrames(1);
  }

  Graphic* HitAtCentre() { return ui().events().Raycast(Screen({0, 0})); }
  std::size_t targets() { return ui().events().targets().size(); }

  // Members are initialised in the order declared here, so `holder_` must stay ahead of `front_`,
  // which is built inside it.
  engine::Image& back_;
  RectTransform& holder_;
  engine::Image& front_;
  RectTransform& elsewhere_;
};

TEST_F(RaycastTargetsTest, GraphicsLeaveWhenSwitchedOffAndComeBackWhenOn) {
  const std::size_t all = targets();
  struct Way {
    const char* what;
    std::function<void()> off;
    std::function<void()> on;
  };
  // Each `on` restores the scene that its `off` found, because the next way starts from it.
  const Way ways[] = {
      {"disabled", [&] { front_.setEnabled(false); }, [&] { front_.setEnabled(true); }},
      {"parent deactivated", [&] { holder_.gameObject().SetActive(false); },
       [&] { holder_.gameObject().SetActive(true); }},
      {"moved under an inactive parent",
       [&] {
         elsewhere_.gameObject().SetActive(false);
         front_.transform().SetParent(&elsewhere_, false);
       },
       [&] {
         // `front_` moves out while `elsewhere_` is still inactive, so the change of parent alone
         // has to bring it back.
         front_.transform().SetParent(&holder_, false);
         elsewhere_.gameObject().SetActive(true);
       }},
  };
  for (const Way& way : ways) {
    way.off();
    // No frame runs between the switch and these checks, so the targets must be up to date at
    // once.
    EXPECT_EQ(HitAtCentre(), &back_) << way.what;
    EXPECT_EQ(targets(), all - 1) << way.what;
    way.on();
    EXPECT_EQ(HitAtCentre(), &front_) << way.what;
    EXPECT_EQ(targets(), all) << way.what;
  }
}

TEST_F(RaycastTargetsTest, AMovedGraphicIsHitWhereItNowIs) {
  // `front_` keeps its offset of (0, 0) and so moves to (0, 600) with its new parent, leaving only
  // `back_` at the centre.
  front_.transform().SetParent(&elsewhere_, false);
  EXPECT_EQ(HitAtCentre(), &back_);
  EXPECT_EQ(ui().events().Raycast(Screen({0, 600})), &front_);
}

TEST_F(RaycastTargetsTest, ADestroyedGraphicLeavesNothingBehind) {
  const std::size_t all = targets();
  // Destroying the holder takes its child `front_` along, which is the one target lost. Neither
  // reference may be used after the next frame.
  runtime().Destroy(holder_.gameObject());
  RunFrames(1);
  EXPECT_EQ(HitAtCentre(), &back_);
  EXPECT_EQ(targets(), all - 1);
  // Here the image component is passed, not its object.
  runtime().Destroy(back_);
  RunFrames(1);
  EXPECT_EQ(HitAtCentre(), nullptr);
  EXPECT_EQ(targets(), all - 2);
}

}  // namespace
}  // namespace loftwing::testing
