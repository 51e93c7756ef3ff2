#pragma once
// The course's colours, from the game's visual style.

#include "engine/render/color.h"
#include "game/world/course/course_desc.h"

namespace loftwing::game::course_palette {

inline constexpr engine::Color kGrass = engine::HexColor(0x7BC96F);
inline constexpr engine::Color kGrassStripe = engine::HexColor(0x68B65C);
inline constexpr engine::Color kBank = engine::HexColor(0x74BF67);
inline constexpr engine::Color kLaunchPad = engine::HexColor(0xCFE8A9);
inline constexpr engine::Color kWhite = engine::HexColor(0xFFFFFF);
inline constexpr engine::Color kDark = engine::HexColor(0x23303D);
inline constexpr engine::Color kPost = engine::HexColor(0xF4F6F8);
inline constexpr engine::Color kTrunk = engine::HexColor(0x8A5A3B);
inline constexpr engine::Color kRock = engine::HexColor(0x9AA3AD);
inline constexpr engine::Color kFinishVolume = engine::HexColor(0xFFFFFF, 0.18f);

// Foliage by theme: leafy greens, autumn oranges, darker hill pines, sparse rocky scrub.
engine::Color Foliage(CourseTheme theme, int variant);
engine::Color Hill(CourseTheme theme);

}  // namespace loftwing::game::course_palette
