/*
 * Turns local dates and times into text and back, and tells the present moment. Parsing leans on
 * the formatting methods, since a text is accepted only if the moment read from it writes back to
 * the same characters. `Now` reads the system's clock unless `Set` has put a fixed moment in its
 * place.
 */
#include "engine/platform/Calendar.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

namespace engine {
namespace {

// While this holds a value, `Now` returns it unchanged, so time stands still.
std::optional<DateTime> gSetMoment;

std::chrono::year_month_day Civil(const DateTime& moment) {
    return std::chrono::year(moment.year) / moment.month / moment.day;
}

// `ok` knows the length of months and leap years: 2031-02-29 fails. An hour of 24 or a second of
// 60 fails as well.
bool Exists(const DateTime& moment) {
    const auto below = [](int value, int end) { return value >= 0 && value < end; };
    return moment.year >= 1 && Civil(moment).ok() && below(moment.hour, 24) && below(moment.minute, 60) &&
           below(moment.second, 60);
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime read;
    // Fields that the scan doesn't reach keep their defaults, so "2031-03-09" gives midnight.
    // "2031-3-9" scans too, but writes back with zeros and is refused.
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &read.year, &read.month, &read.day,
                &read.hour, &read.minute, &read.second);
    // Writing it back catches whatever the scan skipped or left unread.
    if (!Exists(read) || (text != read.Text() && text != read.DateText())) return std::nullopt;
    return read;
}

std::string DateTime::Text() const {
    std::string text;
    WriteText(text);
    return text;
}

void DateTime::WriteText(std::string& text) const {
    text.clear();
    fmt::format_to(std::back_inserter(text), "{} {:02}:{:02}:{:02}", DateText(), hour, minute, second);
}

std::string DateTime::DateText() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

int DateTime::DayOfYear() const {
    using std::chrono::sys_days;
    // `Civil({year})` is 1 January, as month and day default to 1. For 2031-03-09 the difference
    // is 67 days, giving 68.
    return static_cast<int>((sys_days(Civil(*this)) - sys_days(Civil({year}))).count()) + 1;
}

DateTime Calendar::Now() {
    if (gSetMoment) return *gSetMoment;
    constexpr int kFirstYear = 1900;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + kFirstYear,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

void Calendar::Set(std::optional<DateTime> moment) {
    gSetMoment = moment;
}

}  // namespace engine
