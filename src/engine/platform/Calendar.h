#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local date and time. The default is the earliest there is.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Reads the form of `Text` or of `DateText`; nothing for any other text or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2031-03-09 17:05:00".
    std::string Text() const;
    /// The same into a string of the caller's, whose memory is used again.
    void WriteText(std::string& text) const;
    /// "2031-03-09".
    std::string DateText() const;

    /// From 1.
    int DayOfYear() const;
    /// The same day at midnight.
    DateTime Date() const { return {year, month, day}; }

    auto operator<=>(const DateTime&) const = default;
};

namespace Calendar {

DateTime Now();
/// `Now` answers `moment` from now on; with nothing, it follows the system's clock again.
void Set(std::optional<DateTime> moment);

}  // namespace Calendar
}  // namespace engine
