/*
 * Turns the system clock into the framework's day count and renders the time-of-day part of such a
 * count as text. Now adds the local UTC offset to the Unix seconds before shifting by the epoch
 * gap, so its result is local time. FormatDateTime decodes the time once through DecodeTime, then
 * walks the mask left to right, copying quoted text and expanding each token run with RunLength
 * and AppendPadded.
 */
#include "kelrune/framework/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Kelrune {

namespace {
// Days from 1899-12-30 to the Unix epoch 1970-01-01.
constexpr double UnixEpochDays = 25569.0;

// Pads with leading zeros up to Width but never cuts: 7 at width 2 gives "07", and 123 at width 1
// gives "123".
void AppendPadded(std::string& Out, long Value, int Width) {
    std::string Digits = std::to_string(Value);
    if (static_cast<int>(Digits.size()) < Width)
        Out.append(Width - Digits.size(), '0');
    Out += Digits;
}

// Length of the run of the same (case-insensitive) letter starting at Pos.
size_t RunLength(const std::string& Mask, size_t Pos) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(Mask[Pos])));
    size_t n = 0;
    while (Pos + n < Mask.size() && std::tolower(static_cast<unsigned char>(Mask[Pos + n])) == c)
        ++n;
    return n;
}
} // namespace

TDateTime Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const double unixSeconds = duration<double>(now.time_since_epoch()).count();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is local time's offset from UTC in seconds; with Unix time 0 and an offset of 3600
    // the result is 25569 + 3600/86400, about 25569.0417, which is one o'clock.
    return UnixEpochDays + (unixSeconds + static_cast<double>(local.tm_gmtoff)) / SecsPerDay;
}

void DecodeTime(TDateTime T, int& Hour, int& Min, int& Sec, int& MSec) {
    double frac = std::fabs(T - std::trunc(T));
    if (!std::isfinite(frac))
        frac = 0.0;
    // Whole milliseconds of the day, rounded half to even as the framework does.
    long ms = static_cast<long>(std::nearbyint(frac * MSecsPerDay));
    // A fraction just below one, such as 0.99999999999, rounds to 86400000 ms; the clamp keeps it
    // at 23:59:59.999 rather than an hour of 24.
    if (ms >= static_cast<long>(MSecsPerDay))
        ms = static_cast<long>(MSecsPerDay) - 1;
    Hour = static_cast<int>(ms / 3600000);
    Min = static_cast<int>(ms / 60000 % 60);
    Sec = static_cast<int>(ms / 1000 % 60);
    MSec = static_cast<int>(ms % 1000);
}

std::string FormatDateTime(const std::string& Mask, TDateTime T) {
    int h, n, s, z;
    DecodeTime(T, h, n, s, z);
    std::string out;
    size_t i = 0;
    while (i < Mask.size()) {
        const char c = Mask[i];
        if (c == '"' || c == '\'') {
            const size_t close = Mask.find(c, i + 1);
            const size_t end = close == std::string::npos ? Mask.size() : close;
            out.append(Mask, i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const size_t run = RunLength(Mask, i);
        switch (std::tolower(static_cast<unsigned char>(c))) {
            case 'h':
                AppendPadded(out, h, run >= 2 ? 2 : 1);
                // At most two letters are consumed per token, so "hhh" is read as "hh" then "h",
                // and hour 9 prints as "099".
                i += run >= 2 ? 2 : 1;
                break;
            case 'n':
                AppendPadded(out, n, run >= 2 ? 2 : 1);
                i += run >= 2 ? 2 : 1;
                break;
            case 's':
                AppendPadded(out, s, run >= 2 ? 2 : 1);
                i += run >= 2 ? 2 : 1;
                break;
            case 'z':
                AppendPadded(out, z, run >= 3 ? 3 : 1);
                i += run >= 3 ? 3 : 1;
                break;
            default:
                out += c;
                ++i;
                break;
        }
    }
    return out;
}

} // namespace Kelrune
