/*
 * Checks that text is shrunk, wrapped, shaped and painted as asked, that colour tags are parsed,
 * and that glyph outlines wind the right way. Layouts are judged by their size and flags, painting
 * by counting pixels of one colour. The language is set through a static call, not per layout, so
 * it is state that the tests share.
 */
#include <gtest/gtest.h>

#include "engine/text/ColorMarkup.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Exact equality leaves out edge pixels blended from two colours.
int CountPixels(const Pixels& pixels, Color color) {
    int count = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) count += pixels.At(x, y) == color ? 1 : 0;
    }
    return count;
}

TEST(TextLayout, ShrinksIntoItsBoxAndSaysWhenItCannot) {
    constexpr std::string_view kWord = "Geschwindigkeit";
    const float natural = TextLayout(kWord, {.size = 40}).Size().x;
    for (const bool wrap : {false, true}) {
        const TextStyle style{.size = 40, .minSize = 20, .wrap = wrap};
        const TextLayout shrunk(kWord, style, {natural * 0.7f, 200});
        EXPECT_TRUE(shrunk.Fits());
        // Width goes with font size, so 0.7 of the natural width allows about 28 of 40. The 0.3
        // below would need 12, under the minimum of 20.
        EXPECT_NEAR(shrunk.FontSize(), 27.0f, 1.2f);

        const TextLayout cut(kWord, style, {natural * 0.3f, 200});
        EXPECT_FALSE(cut.Fits());
        EXPECT_LE(cut.Size().x, natural * 0.3f + 1);
    }
}

TEST(TextLayout, WrapsThaiBetweenWordsThoughItHasNoSpaces) {
    Fonts::SetLanguage("th");
    // A box height of 0 sets no limit, so the wrapped lines still fit.
    const TextLayout layout("กระโดดขึ้นไปให้สูงที่สุดเท่าที่ทำได้", {.size = 30, .wrap = true}, {200, 0});
    EXPECT_TRUE(layout.Fits());
    EXPECT_GT(layout.Size().y, 70.0f);
}

TEST(TextLayout, ReportsMissingGlyphsAndSurvivesBrokenBytes) {
    EXPECT_FALSE(TextLayout("Ab Жж 简体 日本語 한국어 ไทย tiếng 㗂越", {}).HasMissingGlyphs());
    EXPECT_TRUE(TextLayout("\U000E01F0\U0010FFF0", {}).HasMissingGlyphs());
    // The length is given because the embedded zero would end the string early. 0xFF never occurs
    // in UTF-8, and 0xE4 opens a sequence that the text does not finish.
    EXPECT_GT(TextLayout(std::string_view("a\xFF\0\xE4", 4), {}).Size().x, 0.0f);
}

TEST(TextLayout, TheLanguageChoosesTheShapesOfHanCharacters) {
    const auto picture = [](std::string_view language) {
        Fonts::SetLanguage(language);
        return TextLayout("直骨", {}).Rasterise({}, 1.0f).pixels.rgba;
    };
    EXPECT_NE(picture("ja"), picture("zh-CN"));
}

TEST(TextLayout, PaintsMarkupOnlyOnRequestWithOutlineAndShadow) {
    constexpr Color kRed{1, 0, 0, 1};
    constexpr Color kGreen{0, 1, 0, 1};
    constexpr Color kBlue{0, 0, 1, 1};
    constexpr std::string_view kText = "H<color=#ff0000>H</color>";
    const TextPaint paint{.outline = kGreen, .outlineWidth = 3, .shadow = kBlue, .shadowOffset = {0, -4}};

    const Pixels marked = TextLayout(kText, {.size = 60, .markup = true}).Rasterise(paint, 1.0f).pixels;
    for (const Color color : {Color::White(), kRed, kGreen, kBlue}) EXPECT_GT(CountPixels(marked, color), 20);
    EXPECT_EQ(CountPixels(TextLayout(kText, {.size = 60}).Rasterise(paint, 1.0f).pixels, kRed), 0);
}

TEST(ColorMarkup, LeavesWhatIsNoTagAsText) {
    for (const std::string_view text : {"a < b", "<color=#zz>a", "<color=red", "a</color>", "<b>a</b>"}) {
        EXPECT_EQ(ColorMarkup::Parse(text).plain, text);
    }
    const ColorMarkup nested = ColorMarkup::Parse("a<color=red>b<color=#00ff00>c</color>d");
    EXPECT_EQ(nested.plain, "abcd");
    ASSERT_EQ(nested.spans.size(), 2U);
    // The red span is never closed, so it runs to the end of "abcd" at 4; the green one covers
    // only "c" and ends at 3.
    EXPECT_EQ(nested.spans[0].end, 4U);
    EXPECT_EQ(nested.spans[1].end, 3U);
}

TEST(Fonts, AZeroIsAClockwiseRingRoundACounterClockwiseHoleOnTheBaseline) {
    const Fonts::Outlines zero = Fonts::OutlinesOf("0");
    std::vector<float> areas;
    for (const Fonts::Contour& contour : zero.contours) {
        float& area = areas.emplace_back();
        for (std::size_t i = 0; i < contour.size(); ++i) {
            // Sums the cross products round the contour, which gives twice its signed area,
            // negative for clockwise with y upwards. The modulo joins the last point to the first.
            area += Cross(contour[i], contour[(i + 1) % contour.size()]);
            EXPECT_TRUE((Rect{0, -0.05f, zero.advance, 0.9f}).Contains(contour[i]));
        }
    }
    ASSERT_EQ(areas.size(), 2U);
    EXPECT_LT(areas[0] * areas[1], 0.0f);
    // The ring encloses more than the hole, so its sign wins the sum.
    EXPECT_LT(areas[0] + areas[1], 0.0f);
}

}  // namespace
}  // namespace engine
