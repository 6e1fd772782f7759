/*
 * Turns UTC seconds into day and week numbers and date texts by adding nine hours first and then
 * working as if in UTC, which keeps the host's time zone out of it.
 */
#include "server/Calendar.h"

#include <ctime>

namespace server {
namespace {

constexpr int64_t AheadOfUtc = 9 * 3600;
constexpr int64_t DaysPerWeek = 7;
// Day 0 was a Thursday, so day 4, 1970-01-05, is the Monday that begins week 0.
constexpr int64_t FirstMonday = 4;

std::string Written(int64_t time, const char* pattern) {
    const time_t local = time + AheadOfUtc;
    tm fields{};
    gmtime_r(&local, &fields);
    char text[32];
    return {text, strftime(text, sizeof text, pattern, &fields)};
}

}  // namespace

int64_t DayOf(int64_t time) {
    return (time + AheadOfUtc) / SecondsPerDay;
}

int64_t StartOfDay(int64_t day) {
    return day * SecondsPerDay - AheadOfUtc;
}

int64_t WeekOf(int64_t time) {
    return (DayOf(time) - FirstMonday) / DaysPerWeek;
}

int64_t StartOfWeek(int64_t week) {
    return StartOfDay(FirstMonday + week * DaysPerWeek);
}

std::string DayText(int64_t time) {
    return Written(time, "%Y-%m-%d");
}

std::string DateText(int64_t time) {
    return Written(time, "%Y-%m-%d %H:%M:%S");
}

}  // namespace server
