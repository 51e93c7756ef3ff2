/*
 * Lets headers name UI types in pointers and references without including their definitions; code
 * that touches members or needs a size includes the full header.
 */
#pragma once
// Forward declarations of the UI module.

namespace loftwing::engine {

struct Rect;
struct PointerEventData;
class RectTransform;
class Canvas;
class CanvasScaler;
class CanvasGroup;
class Graphic;
class Image;
class Text;
class RectMask;
class LayoutElement;
class LayoutGroup;
class UiSystem;
class EventSystem;
class Selectable;
class Button;
class Toggle;
class Slider;
class ScrollView;
class PagedScrollView;
class Joystick;

}  // namespace loftwing::engine
