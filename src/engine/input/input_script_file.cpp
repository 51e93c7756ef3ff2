/*
 * Turns the text of an input script into a list of events sorted by frame, and replays that list
 * into Input while the engine runs. ParseInputScript cuts the text into lines and hands what is
 * left of a line after its comment to ParseEvent, which eats words off the front of a shrinking
 * view; the first bad line ends the parse with its number. InputScriptPlayer then walks the sorted
 * list with a single forward cursor. It queues one frame ahead, in its constructor and again at
 * EndFrame, so that events are already pending when Input's next BeginFrame delivers them.
 */
#include "engine/input/input_script_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/data/number_format.h"
#include "engine/input/input.h"

namespace loftwing::engine {
namespace {

struct KeyName {
  const char* name;
  Key key;
};

// The names SDL gives the keys the engine reports (SDL_GetKeyName).
constexpr std::array<KeyName, 27> kNamedKeys = {{
    {"Space", Key::Space},
    {"Return", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left Shift", Key::LeftShift},
    {"Right Shift", Key::RightShift},
    {"Left Ctrl", Key::LeftControl},
    {"Right Ctrl", Key::RightControl},
    {"Left Alt", Key::LeftAlt},
    {"Right Alt", Key::RightAlt},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F5", Key::F5},
    {"F6", Key::F6},
    {"F7", Key::F7},
    {"F8", Key::F8},
    {"F9", Key::F9},
    {"F10", Key::F10},
    {"F11", Key::F11},
    {"F12", Key::F12},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes must match first: this form of std::equal reads as many characters from `b` as `a`
  // has, and would run past a shorter `b`.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

// Cuts the first whitespace-separated word off `rest`.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  // With nothing left the word comes back empty rather than as an error, so callers have to reject
  // an empty word themselves. From "12 down 0.5 0.5" this returns "12" and leaves " down 0.5 0.5".
  std::size_t end = 0;
  while (end < rest.size() && std::isspace(static_cast<unsigned char>(rest[end])) == 0)
    ++end;
  std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

// The word for a message: a long one is cut to its start, so a huge line cannot flood the log.
std::string Shown(std::string_view word) {
  constexpr std::size_t kShownCharacters = 40;
  // A word of 50 characters becomes its first 40 followed by "... (50 characters)".
  if (word.size() <= kShownCharacters)
    return std::string(word);
  return std::string(word.substr(0, kShownCharacters)) + "... (" + std::to_string(word.size()) +
         " characters)";
}

// The word in double quotes, for messages.
std::string Quoted(std::string_view word) {
  return '"' + Shown(word) + '"';
}

std::optional<std::uint64_t> ParseFrame(std::string_view word) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be digits: "12x" stops at the x and is refused, as are an empty word, a
  // minus sign and a number too large for 64 bits.
  if (error != std::errc() || end != word.data() + word.size())
    return std::nullopt;
  return value;
}

// One line's event, or why it is not one.
Result<ScriptedInput> ParseEvent(std::string_view line) {
  using Parsed = Result<ScriptedInput>;
  ScriptedInput event;
  const std::string_view frameWord = NextWord(line);
  const std::optional<std::uint64_t> frame = ParseFrame(frameWord);
  if (!frame)
    return Parsed::Fail(Quoted(frameWord) + " is not a frame number");
  if (*frame == 0)
    return Parsed::Fail("frames are counted from 1");
  event.frame = *frame;

  const std::string_view action = NextWord(line);
  if (action == "key") {
    const std::string_view direction = NextWord(line);
    if (direction != "down" && direction != "up")
      return Parsed::Fail("a key goes \"down\" or \"up\", not " + Quoted(direction));
    event.kind = direction == "down" ? ScriptedInput::Kind::KeyDown : ScriptedInput::Kind::KeyUp;
    // Takes the rest of the line, not one word, because names such as "Left Shift" contain a
    // space.
    const std::string_view name = Trim(line);
    if (name.empty())
      return Parsed::Fail("the key has no name");
    const std::optional<Key> key = KeyFromSdlName(name);
    if (!key)
      return Parsed::Fail("unknown key " + Quoted(name));
    event.key = *key;
    return Parsed::Ok(event);
  }

  if (action == "down") {
    event.kind = ScriptedInput::Kind::PointerDown;
  } else if (action == "move") {
    event.kind = ScriptedInput::Kind::PointerMove;
  } else if (action == "up") {
    event.kind = ScriptedInput::Kind::PointerUp;
  } else {
    return Parsed::Fail("unknown event " + Quoted(action) + " (down, move, up or key)");
  }
  for (float* coordinate : {&event.windowFraction.x, &event.windowFraction.y}) {
    const std::string_view word = NextWord(line);
    // Through the number-format module: the browser build's library cannot read floats itself.
    const std::optional<float> value = ParseFloat(word);
    if (!value)
      return Parsed::Fail(Quoted(word) + " is not a window fraction");
    // Written as a negated range check so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(*value >= 0.0f && *value <= 1.0f))
      return Parsed::Fail(Shown(word) + " is outside the window (0 to 1)");
    *coordinate = *value;
  }
  if (!Trim(line).empty())
    return Parsed::Fail("unexpected " + Quoted(Trim(line)) + " after the position");
  return Parsed::Ok(event);
}

}  // namespace

std::optional<Key> KeyFromSdlName(std::string_view name) {
  // Letters and digits are found by offset, which relies on Key listing A to Z and Num0 to Num9
  // consecutively: "c" becomes 'C', which is Key::A + 2.
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z')
      return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    if (c >= '0' && c <= '9')
      return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
  }
  for (const KeyName& entry : kNamedKeys) {
    if (SameIgnoringCase(name, entry.name))
      return entry.key;
  }
  return std::nullopt;
}

Result<InputScript> ParseInputScript(std::string_view text) {
  InputScript script;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Steps over the line break too; the clamp covers a last line without one, where end + 1 would
    // lie past the end of the text.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // file.
    ++lineNumber;
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty())
      continue;
    Result<ScriptedInput> event = ParseEvent(line);
    if (!event)
      return Result<InputScript>::Fail("line " + std::to_string(lineNumber) + ": " + event.error());
    script.events.push_back(event.value());
  }
  // QueueFrame stops at the first event of a later frame, so the list must be sorted. The sort is
  // stable to keep a down and an up written for the same frame in their order.
  std::stable_sort(
      script.events.begin(), script.events.end(),
      [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
  return Result<InputScript>::Ok(std::move(script));
}

InputScriptPlayer::InputScriptPlayer(Runtime& runtime, Input& input, InputScript script)
    : runtime_(runtime), input_(input), script_(std::move(script)) {
  // No EndFrame has come before the first frame to play, so its events are queued here.
  QueueFrame(runtime_.time().frameCount() + 1);
}

void InputScriptPlayer::EndFrame() {
  QueueFrame(runtime_.time().frameCount() + 1);
}

void InputScriptPlayer::QueueFrame(std::uint64_t frame) {
  // Events of frames already run (a script started late) go out with the first frame to come.
  const glm::vec2 screen = input_.screenSize();
  for (; next_ < script_.events.size() && script_.events[next_].frame <= frame; ++next_) {
    const ScriptedInput& event = script_.events[next_];
    // The script measures y from the top, Input from the bottom, hence the flip: on a 1080 by 1920
    // screen, 0.5 0.25 lands at (540, 1440).
    const glm::vec2 position(event.windowFraction.x * screen.x,
                             (1.0f - event.windowFraction.y) * screen.y);
    switch (event.kind) {
      case ScriptedInput::Kind::PointerDown:
        input_.PointerDown(0, position);
        break;
      case ScriptedInput::Kind::PointerMove:
        input_.PointerMove(0, position);
        break;
      case ScriptedInput::Kind::PointerUp:
        input_.PointerUp(0, position);
        break;
      case ScriptedInput::Kind::KeyDown:
        input_.KeyDown(event.key);
        break;
      case ScriptedInput::Kind::KeyUp:
        input_.KeyUp(event.key);
        break;
    }
  }
}

}  // namespace loftwing::engine
