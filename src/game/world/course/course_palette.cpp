/*
 * Picks foliage and hill colours by theme; themes that break out of a switch share the green
 * returned at its end.
 */
#include "game/world/course/course_palette.h"

namespace loftwing::game::course_palette {

// The variant's parity picks the shade, so trees 0, 2 and 4 share one and 1, 3 and 5 the other. A
// negative variant counts as even, since % then gives 0 or -1.
engine::Color Foliage(CourseTheme theme, int variant) {
  const bool alternate = variant % 2 == 1;
  switch (theme) {
    case CourseTheme::Autumn:
      return alternate ? engine::HexColor(0xE8913D) : engine::HexColor(0xD9643A);
    case CourseTheme::Hills:
      return alternate ? engine::HexColor(0x3F8F55) : engine::HexColor(0x4FA65B);
    case CourseTheme::Rocky:
      return alternate ? engine::HexColor(0x8DB36A) : engine::HexColor(0x6E9E5A);
    case CourseTheme::Meadow:
      break;
  }
  return alternate ? engine::HexColor(0x5DBB63) : engine::HexColor(0x4FA65B);
}

engine::Color Hill(CourseTheme theme) {
  switch (theme) {
    case CourseTheme::Autumn:
      return engine::HexColor(0xB9B46A);
    case CourseTheme::Rocky:
      return engine::HexColor(0xA7B0A0);
    case CourseTheme::Hills:
    case CourseTheme::Meadow:
      break;
  }
  return engine::HexColor(0x8FD07F);
}

}  // namespace loftwing::game::course_palette
