/*
 * Checks that date parsing accepts real dates in one fixed form and that the system locale follows
 * the environment variables by precedence.
 */
#include <gtest/gtest.h>

#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

TEST(CalendarTest, ReadsOnlyRealDatesInItsOwnForm) {
    EXPECT_EQ(DateTime::Parse("2028-02-29 23:59:07"), (DateTime{2028, 2, 29, 23, 59, 7}));
    EXPECT_EQ(DateTime::Parse(DateTime{}.Text()), DateTime{});
    EXPECT_EQ(DateTime::Parse("2028-12-31").value().DayOfYear(), 366);
    // 2029 is no leap year: 31 + 28 + 1 = 60.
    EXPECT_EQ(DateTime::Parse("2029-03-01").value().DayOfYear(), 60);
    for (const char* text :
         {"", "2029-02-29", "2029-1-1", "2029-01-01 24:00:00", "2029-01-01x", "0000-01-01"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

TEST(DeviceTest, TheMostSpecificLocaleVariableWins) {
    // Variables stay set between calls, so each later call must win over those before it.
    const auto after = [](const char* variable, const char* value) {
        setenv(variable, value, 1);
        const Locale locale = Device::SystemLocale();
        return locale.language + "/" + locale.country;
    };
    // Cleared first, since these would override LANG.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
    EXPECT_EQ(after("LANG", "C.UTF-8"), "en/");
    EXPECT_EQ(after("LANG", "zh_TW.UTF-8"), "zh/TW");
    EXPECT_EQ(after("LC_ALL", "de_DE@euro"), "de/DE");
    EXPECT_EQ(after("LANGUAGE", "th:en_GB"), "th/");
}

}  // namespace
}  // namespace engine
