/*
 * Converts between wall-clock instants and the text stamps of the timers. Writing floors the
 * instant to whole seconds and prints its calendar parts in ISO form. Reading tries the ISO form
 * first and the month-first form second; both only split the text into raw numbers, and one shared
 * step then checks the ranges and builds the instant.
 */
#include "game/progression/timers/utc_stamp.h"

#include <cstdio>
#include <string>

namespace loftwing::game {
namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Raw numbers as read from the text; nothing here is range-checked until ToTime.
struct Fields {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

std::optional<WallTime> ToTime(const Fields& f) {
  const year_month_day date{std::chrono::year{f.year}, std::chrono::month{f.month},
                            std::chrono::day{f.day}};
  // Chrono arithmetic would carry an hour of 25 into the next day, so each part is checked first.
  // date.ok() rejects days such as 30 February, and the negative tests matter because %2d also
  // accepts a sign.
  if (!date.ok() || f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 ||
      f.second > 59)
    return std::nullopt;
  return sys_days{date} + std::chrono::hours{f.hour} + std::chrono::minutes{f.minute} +
         seconds{f.second};
}

std::optional<Fields> ParseIso(const std::string& text) {
  Fields f;
  int used = 0;
  // %n is reached only after the final Z has matched. Without the Z there are still six fields but
  // used stays 0, and trailing text makes used shorter than the text; both are refused.
  if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2dZ%n", &f.year, &f.month, &f.day, &f.hour,
                  &f.minute, &f.second, &used) != 6 ||
      used != static_cast<int>(text.size()))
    return std::nullopt;
  return f;
}

// Month first, 12- or 24-hour clock.
std::optional<Fields> ParseCultureForm(const std::string& text) {
  Fields f;
  int used = 0;
  if (std::sscanf(text.c_str(), "%2u/%2u/%4d %2d:%2d:%2d%n", &f.month, &f.day, &f.year, &f.hour,
                  &f.minute, &f.second, &used) != 6)
    return std::nullopt;
  const std::string rest = text.substr(static_cast<std::size_t>(used));
  // No suffix means the 24-hour clock; ToTime checks the hour.
  if (rest.empty())
    return f;
  if (f.hour < 1 || f.hour > 12)
    return std::nullopt;
  if (rest == " AM") {
    // 12 AM becomes 0, while 9 AM stays 9.
    f.hour %= 12;
  } else if (rest == " PM") {
    // 12 PM stays 12, and 3 PM becomes 15.
    f.hour = f.hour % 12 + 12;
  } else {
    return std::nullopt;
  }
  return f;
}

}  // namespace

std::string FormatUtcStamp(WallTime time) {
  // floor rounds down even before 1970, so the time of day left after subtracting the day is never
  // negative.
  const auto whole = std::chrono::floor<seconds>(time);
  const auto day = std::chrono::floor<days>(whole);
  const year_month_day date{day};
  const std::chrono::hh_mm_ss clock{whole - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<WallTime> ParseUtcStamp(std::string_view text) {
  const std::string whole(text);
  std::optional<Fields> fields = ParseIso(whole);
  if (!fields)
    fields = ParseCultureForm(whole);
  return fields ? ToTime(*fields) : std::nullopt;
}

}  // namespace loftwing::game
