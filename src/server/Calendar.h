#pragma once

#include <cstdint>
#include <string>

// The server's days and dates are those of Korean standard time, wherever it runs.
namespace server {

inline constexpr int64_t SecondsPerDay = 86'400;

// Days since 1970-01-01.
int64_t DayOf(int64_t time);
int64_t StartOfDay(int64_t day);

// Weeks begin on Monday.
int64_t WeekOf(int64_t time);
int64_t StartOfWeek(int64_t week);

// "2031-05-17" and "2031-05-17 21:30:00".
std::string DayText(int64_t time);
std::string DateText(int64_t time);

}  // namespace server
