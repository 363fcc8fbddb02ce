#pragma once
// Dates and times as the framework counts them: a double of days since
// 1899-12-30, the fraction being the time of day.
#include <string>

namespace Kelrune {

using TDateTime = double;

constexpr double HoursPerDay = 24.0;
constexpr double SecsPerDay = 86400.0;
constexpr double MSecsPerDay = 86400000.0;

// The current local date and time.
TDateTime Now();

// Splits the time-of-day part of T (its absolute fraction, rounded to the
// millisecond) into hours, minutes, seconds and milliseconds.
void DecodeTime(TDateTime T, int& Hour, int& Min, int& Sec, int& MSec);

// Formats the time-of-day part of T with a mask of the framework's time tokens:
// h/hh hours, n/nn minutes, s/ss seconds, z/zzz milliseconds; text in double or
// single quotes and every other character are copied as they stand.
std::string FormatDateTime(const std::string& Mask, TDateTime T);

} // namespace Kelrune
