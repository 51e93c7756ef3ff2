/*
 * Builds the leaderboard screen and moves its rows. BuildLeaderboardPage assembles the header, the
 * podium and a scrolling list, then links the page to its controller. ShowBoard puts a board on
 * screen at rest, with the player's row at kPlayerSlot; PlayClimb starts from that state and
 * slides the player to the selected slot while the passed rows close up and the list scrolls
 * along. Both depend on EnsureRows having made one row per slot before Layout fills and places
 * them. Positions count from 0 at the top of the list.
 */
#include "game/ui/leaderboard/leaderboard_page.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/progression/leaderboard/leaderboard_board.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "game/ui/game_widgets.h"

namespace loftwing::game {
namespace {

namespace palette = widgets::palette;
using engine::Color;
using engine::HexColor;
using engine::TextAnchor;

constexpr float kRowWidth = 940.0f;
constexpr float kRowHeight = 116.0f;
constexpr glm::vec2 kFlagSize{84.0f, 56.0f};
constexpr Color kGlass(1.0f, 1.0f, 1.0f, 0.28f);

// Drawn from three stripes, across or down.
struct Flag {
  // True lays the stripes side by side from left to right, false stacks them from top to bottom.
  bool vertical;
  std::array<Color, 3> stripes;
};

// PaintFlag wraps its index around this table, and the controller is given its size, so flags can
// be added here without other changes.
const std::array<Flag, 9> kFlags{{
    {true, {palette::kPrimary, palette::kWhite, palette::kPrimary}},  // the player's
    {true, {HexColor(0x2B4DA0), palette::kWhite, HexColor(0xD8343F)}},
    {false, {HexColor(0x1F1F1F), HexColor(0xD8343F), HexColor(0xF5C400)}},
    {true, {HexColor(0x1E8C4E), palette::kWhite, HexColor(0xD8343F)}},
    {false, {palette::kWhite, HexColor(0x2B4DA0), HexColor(0xD8343F)}},
    {false, {HexColor(0xD8343F), palette::kWhite, HexColor(0xD8343F)}},
    {true, {HexColor(0x1E8C4E), palette::kWhite, HexColor(0xF08A24)}},
    {false, {HexColor(0x2B7BD6), HexColor(0xF5C400), HexColor(0x2B7BD6)}},
    {false, {HexColor(0xF5C400), HexColor(0x1E8C4E), HexColor(0xD8343F)}},
}};

// The podium's medal colours, ranks 1 to 3.
const std::array<widgets::ButtonLook, 3> kMedals{{
    {palette::kCoin, palette::kCoinOutline},
    {HexColor(0xC9D3DC), HexColor(0x98A1AB)},
    {HexColor(0xE0A070), HexColor(0xB57544)},
}};

// Gives the centre of a row, measured down from the list's top edge, hence the minus sign and the
// extra half: position 0 is half a pitch down, position 2 two and a half. It holds only for rows
// anchored to the top of the list, as BuildRow does.
float RowY(int position) {
  return -LeaderboardPage::kRowPitch * (static_cast<float>(position) + 0.5f);
}

// A flag of stripes inside `parent`, recoloured by SetUser.
std::array<engine::Ref<engine::Image>, 3> FlagStripes(engine::Transform& parent, glm::vec2 center) {
  // Six units larger than the flag both ways, so a thin dark border of 3 units shows on each side.
  engine::Image& frame = widgets::Decor(parent, "flag", center, kFlagSize + glm::vec2(6.0f),
                                        Color(0.0f, 0.0f, 0.0f, 0.18f), 8.0f);
  std::array<engine::Ref<engine::Image>, 3> stripes;
  // The stripes start as full-size white pieces on top of each other; PaintFlag gives them their
  // size, place and colour.
  for (std::size_t i = 0; i < stripes.size(); ++i)
    stripes[i] = &widgets::Decor(frame.transform(), "stripe", {0.0f, 0.0f}, kFlagSize, Color(1.0f));
  return stripes;
}

void PaintFlag(const std::array<engine::Ref<engine::Image>, 3>& stripes, int index) {
  const Flag& flag = kFlags[static_cast<std::size_t>(index) % kFlags.size()];
  for (std::size_t i = 0; i < stripes.size(); ++i) {
    engine::Image* stripe = stripes[i].get();
    if (stripe == nullptr)
      continue;
    // The stripe index becomes -1, 0 or 1 times a third of the flag. Upright stripes sit at x =
    // -28, 0 and 28. For level ones the sign is turned when the position is set, so that the first
    // stripe is the top one.
    const float offset =
        (static_cast<float>(i) - 1.0f) * (flag.vertical ? kFlagSize.x : kFlagSize.y) / 3.0f;
    engine::RectTransform& rect = *stripe->rectTransform();
    rect.SetSizeDelta(flag.vertical ? glm::vec2(kFlagSize.x / 3.0f, kFlagSize.y)
                                    : glm::vec2(kFlagSize.x, kFlagSize.y / 3.0f));
    rect.SetAnchoredPosition(flag.vertical ? glm::vec2(offset, 0.0f) : glm::vec2(0.0f, -offset));
    stripe->color = flag.stripes[i];
  }
}

// A list row: rank, flag, name and level on a rounded face.
LeaderboardUser BuildRow(engine::RectTransform& parent, const std::string& name, bool player) {
  const Color face = player ? palette::kPrimary : palette::kWhite;
  const Color text = player ? palette::kWhite : palette::kTextDark;
  engine::Image& edge = widgets::Decor(parent, name, {0.0f, 0.0f}, {kRowWidth, kRowHeight},
                                       player ? palette::kPrimaryEdge : palette::kDisabled, 28.0f);
  engine::RectTransform& row = *edge.rectTransform();
  // Anchored to the top centre of the list, which is what RowY measures from.
  row.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  widgets::Decor(row, "face", {0.0f, 4.0f}, {kRowWidth, kRowHeight - 8.0f}, face, 28.0f);
  // Columns are placed from the row's left end at -470: the rank is centred at -385, the flag at
  // -255 and the name at 60. The level is measured from the right end and centred at 360. The lift
  // of 4 centres them on the face, which sits above the darker edge.
  const float left = -kRowWidth / 2.0f;
  LeaderboardUser user;
  user.row = &row.gameObject();
  user.textOrder = &widgets::Label(row, "order", "", {left + 85.0f, 4.0f}, {150.0f, 90.0f},
                                   engine::fonts::kTitle, 52.0f, text, TextAnchor::MiddleCenter);
  user.imgFlag = FlagStripes(row, {left + 215.0f, 4.0f});
  user.textName = &widgets::Label(row, "name", "", {left + 530.0f, 4.0f}, {500.0f, 90.0f},
                                  player ? engine::fonts::kTitle : engine::fonts::kBodyBold, 46.0f,
                                  text, TextAnchor::MiddleLeft);
  user.textLevel = &widgets::Label(
      row, "level", "", {-left - 110.0f, 4.0f}, {190.0f, 90.0f}, engine::fonts::kTitle, 40.0f,
      player ? palette::kWhite : palette::kSecondaryEdge, TextAnchor::MiddleRight);
  return user;
}

// A podium step: the medal with the rank over the flag, the name and the level.
LeaderboardUser BuildPodium(engine::RectTransform& parent, int rank, glm::vec2 center,
                            float height) {
  engine::Image& card =
      widgets::Raised(parent, "top" + std::to_string(rank), center, {300.0f, height},
                      {palette::kWhite, palette::kDisabled}, 36.0f);
  engine::RectTransform& step = *card.rectTransform();
  // Contents hang from the top of the step, so steps of different heights keep the same spacing.
  // On one 370 tall the top is at 185 and the medal, centred at 145 and 108 tall, stands out 14
  // units above the card.
  const float top = height / 2.0f;
  // The rank must be 1 to 3; anything else would index outside the medal table.
  const widgets::ButtonLook medal = kMedals[static_cast<std::size_t>(rank - 1)];
  widgets::Raised(step, "medal", {0.0f, top - 40.0f}, {108.0f, 108.0f}, medal, 54.0f, 6.0f);
  LeaderboardUser user;
  user.row = &step.gameObject();
  user.textOrder = &widgets::Label(step, "order", "", {0.0f, top - 36.0f}, {108.0f, 100.0f},
                                   engine::fonts::kTitle, 60.0f, palette::kWhite,
                                   TextAnchor::MiddleCenter, true);
  user.imgFlag = FlagStripes(step, {0.0f, top - 150.0f});
  user.textName = &widgets::Label(step, "name", "", {0.0f, top - 225.0f}, {280.0f, 70.0f},
                                  engine::fonts::kBodyBold, 40.0f, palette::kTextDark,
                                  TextAnchor::MiddleCenter);
  user.textLevel = &widgets::Label(step, "level", "", {0.0f, top - 285.0f}, {280.0f, 60.0f},
                                   engine::fonts::kTitle, 38.0f, palette::kSecondaryEdge,
                                   TextAnchor::MiddleCenter);
  return user;
}

}  // namespace

int LeaderboardFlagCount() {
  return static_cast<int>(kFlags.size());
}

// Null when the row was never built or has been destroyed, so callers can test the result before
// placing anything.
engine::RectTransform* LeaderboardUser::rect() const {
  engine::GameObject* object = row.get();
  return object != nullptr ? engine::RectTransform::Of(*object) : nullptr;
}

// Serves list rows, the player's row and podium steps alike. Parts that no longer exist are
// skipped.
void LeaderboardUser::SetUser(const LeaderboardRow& user) {
  if (engine::Text* label = textOrder.get())
    label->text = std::to_string(user.order);
  if (engine::Text* label = textName.get()) {
    label->text = user.name;
    // Other pilots' names read the same in every language; the player's own is a word of ours.
    label->localize = user.name == LeaderboardBoard::kPlayerName;
  }
  if (engine::Text* label = textLevel.get())
    label->text = "Lv " + std::to_string(user.level);
  PaintFlag(imgFlag, user.flag);
}

// Rows are kept while the number of slots stays the same, so showing another board of equal length
// only refills them. A different count rebuilds the other pilots' rows, while the player's row is
// made once and kept.
void LeaderboardPage::EnsureRows(std::size_t count) {
  engine::GameObject* listObject = content.get();
  if (listObject == nullptr || fakeUsers_.size() == count)
    return;
  engine::RectTransform* list = engine::RectTransform::Of(*listObject);
  for (LeaderboardUser& user : fakeUsers_) {
    if (engine::GameObject* row = user.row.get())
      runtime().Destroy(*row);
  }
  fakeUsers_.clear();
  for (std::size_t i = 0; i < count; ++i)
    fakeUsers_.push_back(BuildRow(*list, "userFake", false));
  if (!userInfo_.row)
    userInfo_ = BuildRow(*list, "userMe", true);
  // Newly built rows are added after the player's, so it has to be moved to the end again for it
  // to pass in front of them.
  userInfo_.rect()->SetAsLastSibling();
  // The width of 0 means exactly as wide as the viewport, because the list's anchors stretch
  // across it.
  list->SetSizeDelta({0.0f, kRowPitch * static_cast<float>(count)});
}

// Places the filled slots one under another, leaving a gap at `playerPosition` for the player's
// row; empty slots are hidden and take no space. With slots A, B, empty, C and the player at 2, A
// and B get 0 and 1, the count steps over 2, and C gets 3. With the player at 3, C moves up to 2.
// There must be a row for every slot, so EnsureRows comes first.
void LeaderboardPage::Layout(const LeaderboardBoard& board, int playerPosition) {
  int position = 0;
  for (std::size_t slot = 0; slot < board.slots().size(); ++slot) {
    if (position == playerPosition)
      ++position;
    const std::optional<LeaderboardRow>& row = board.slots()[slot];
    engine::RectTransform* rect = fakeUsers_[slot].rect();
    if (rect == nullptr)
      continue;
    rect->gameObject().SetActive(row.has_value());
    if (!row)
      continue;
    fakeUsers_[slot].SetUser(*row);
    rect->SetAnchoredPosition({0.0f, RowY(position++)});
  }
  userInfo_.SetUser(board.player());
  if (engine::RectTransform* player = userInfo_.rect())
    player->SetAnchoredPosition({0.0f, RowY(playerPosition)});
}

void LeaderboardPage::ShowBoard(const LeaderboardBoard& board) {
  EnsureRows(board.slots().size());
  engine::GameObject* list = content.get();
  engine::RectTransform* player = userInfo_.rect();
  if (list == nullptr || player == nullptr)
    return;
  // Animations still running from an earlier climb must stop before the layout, or they would go
  // on moving the rows away from their new places.
  engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
  tweens.Kill(*list);
  tweens.Kill(*userInfo_.row);
  for (const LeaderboardUser& user : fakeUsers_) {
    if (engine::GameObject* row = user.row.get())
      tweens.Kill(*row);
  }
  Layout(board, LeaderboardBoard::kPlayerSlot);
  for (std::size_t i = 0; i < usersTop.size() && i < board.podium().size(); ++i)
    usersTop[i].SetUser(board.podium()[i]);
  // Undoes what an interrupted climb can leave behind: a player's row caught partway through its
  // bounce, a scrolled list, and vertical scrolling switched off.
  player->SetLocalScale(glm::vec3(1.0f));
  engine::RectTransform::Of(*list)->SetAnchoredPosition({0.0f, 0.0f});
  if (engine::ScrollView* scroll = scrollRect.get()) {
    scroll->StopMovement();
    scroll->vertical = true;
  }
}

// Gives the list offset that brings a row to the middle of the viewport, limited so that the list
// never scrolls past either end. If the pitch were 100, with a view of 800 and a list of 2000,
// position 10 would give 1050 - 400 = 650, position 1 would be held at 0 and position 19 at 1200.
float LeaderboardPage::ContentOffsetShowing(engine::RectTransform& list, int position) const {
  const engine::ScrollView* scroll = scrollRect.get();
  const engine::RectTransform* view = scroll != nullptr ? scroll->viewport() : nullptr;
  const float viewHeight = view != nullptr ? view->rect().height() : 0.0f;
  // A list shorter than the view would give a negative range, and std::clamp needs its upper limit
  // not to be below the lower one.
  const float range = std::max(list.sizeDelta().y - viewHeight, 0.0f);
  return std::clamp(-RowY(position) - viewHeight / 2.0f, 0.0f, range);
}

// The end state is laid out first; each moving piece is then put back to its start and animated to
// the place it was given. Without a selected slot the board simply stays as ShowBoard left it.
void LeaderboardPage::PlayClimb(const LeaderboardBoard& board) {
  const int selected = board.selectedSlot();
  ShowBoard(board);
  engine::GameObject* listObject = content.get();
  engine::RectTransform* playerRect = userInfo_.rect();
  if (selected < 0 || listObject == nullptr || playerRect == nullptr)
    return;
  engine::RectTransform& list = *engine::RectTransform::Of(*listObject);
  // Dragging is off during the climb, since it would compete with the animation for the list's
  // position. It comes back on landing, or at the next ShowBoard.
  if (engine::ScrollView* scroll = scrollRect.get())
    scroll->vertical = false;
  // The rows the player passes close up behind it; the player lands after the selected row.
  Layout(board, selected);
  engine::RectTransform& player = *playerRect;
  // Read before the next line moves the player back to the starting slot; swapping the two would
  // leave nothing to animate.
  const float landing = player.anchoredPosition().y;
  player.SetAnchoredPosition({0.0f, RowY(LeaderboardBoard::kPlayerSlot)});
  // Only rows after the player's old slot, up to and including the selected one, change place:
  // each starts one pitch lower and rises to where Layout put it. Rows beyond the selected slot
  // have the same position in both layouts and need no animation.
  for (int slot = LeaderboardBoard::kPlayerSlot + 1; slot <= selected; ++slot) {
    engine::RectTransform& rect = *fakeUsers_[static_cast<std::size_t>(slot)].rect();
    const float settled = rect.anchoredPosition().y;
    rect.SetAnchoredPosition({0.0f, settled - kRowPitch});
    engine::tweens::AnchorPosY(rect, settled, kClimbSeconds).SetDelay(kClimbDelay);
  }
  // Shares the duration and delay of the row animations, so the view follows the player as it
  // moves.
  engine::tweens::AnchorPosY(list, ContentOffsetShowing(list, selected), kClimbSeconds)
      .SetDelay(kClimbDelay);
  // The page may be destroyed before the animation ends, so the callback holds a Ref and checks it
  // instead of capturing `this`.
  engine::Ref<LeaderboardPage> self(this);
  engine::tweens::AnchorPosY(player, landing, kClimbSeconds)
      .SetDelay(kClimbDelay)
      .OnComplete([self] {
        LeaderboardPage* page = self.get();
        engine::RectTransform* landed = page != nullptr ? page->userInfo_.rect() : nullptr;
        if (landed == nullptr)
          return;
        // Two yoyo loops are one swell and one return, 0.2 seconds each, so the row ends at its
        // normal size.
        engine::tweens::Scale(*landed, 1.06f, 0.2f)
            .SetEase(engine::Ease::OutSine)
            .SetLoops(2, engine::LoopType::Yoyo);
        if (engine::ScrollView* scroll = page->scrollRect.get())
          scroll->vertical = true;
      });
}

LeaderboardController& BuildLeaderboardPage(engine::RectTransform& parent) {
  engine::RectTransform& root = widgets::Box(parent, "Leaderboard", {0.0f, 0.0f}, {0.0f, 0.0f});
  root.Stretch();
  engine::RectTransform& header = widgets::Box(root, "Header", {0.0f, -150.0f}, {1000.0f, 140.0f});
  header.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  // Set again because the anchors have moved to the top of the page: the offset now counts down
  // from there, putting the header between 60 and 200 units below the edge.
  header.SetAnchoredPosition({0.0f, -130.0f});
  widgets::Label(header, "title", std::string(widgets::icons::kTrophy) + "  LEADERBOARD",
                 {0.0f, 0.0f}, {1000.0f, 140.0f}, engine::fonts::kTitle, 84.0f, palette::kWhite,
                 TextAnchor::MiddleCenter, true)
      .richText = false;

  engine::RectTransform& podium = widgets::Box(root, "Podium", {0.0f, 0.0f}, {1000.0f, 380.0f});
  podium.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  podium.SetAnchoredPosition({0.0f, -440.0f});

  engine::Image& view = widgets::Shape(root, "List", {0.0f, 0.0f}, {0.0f, 0.0f}, kGlass, 40.0f);
  engine::RectTransform& viewport = *view.rectTransform();
  // Fixed in width but stretched in height, so the list takes whatever the screen leaves between
  // 60 units above the bottom and 660 below the top. The podium ends at 440 + 190 = 630, which
  // leaves a gap of 30.
  viewport.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
  viewport.SetSizeDelta({kRowWidth + 60.0f, 0.0f});
  // The x offsets are read back and passed through unchanged so that the width set just above
  // survives.
  viewport.SetOffsetMin({viewport.offsetMin().x, 60.0f});
  viewport.SetOffsetMax({viewport.offsetMax().x, -660.0f});
  auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
  scroll.horizontal = false;
  engine::RectTransform& list = widgets::Box(viewport, "content", {0.0f, 0.0f}, {0.0f, 0.0f});
  list.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  // With the pivot at the top, a taller list grows downwards and an offset of 0 shows its first
  // row, as ShowBoard and ContentOffsetShowing expect.
  list.SetPivot({0.5f, 1.0f});
  list.SetAnchoredPosition({0.0f, 0.0f});
  scroll.SetViewport(&viewport);
  scroll.SetContent(&list);

  auto& page = root.gameObject().AddComponent<LeaderboardPage>();
  page.scrollRect = &scroll;
  page.content = &list.gameObject();
  // Second, first and third from left to right, the first standing tallest.
  page.usersTop[1] = BuildPodium(podium, 2, {-320.0f, -20.0f}, 330.0f);
  // The heights and centres are matched so that all three steps share a base line: 0 - 185 for the
  // first and -20 - 165 for the others both give -185. The first then stands 40 units higher.
  page.usersTop[0] = BuildPodium(podium, 1, {0.0f, 0.0f}, 370.0f);
  page.usersTop[2] = BuildPodium(podium, 3, {320.0f, -20.0f}, 330.0f);

  auto& controller = root.gameObject().AddComponent<LeaderboardController>();
  // Tells the controller how many flags can be drawn, which keeps the table in this file the one
  // place that decides it.
  controller.flagCount = LeaderboardFlagCount();
  controller.view = &page;
  return controller;
}

}  // namespace loftwing::game
