/*
 * Checks the path of a text from the sheet to the screen: the splitting of the CSV, the refusal of
 * bad keys, the switch of language and the content of the shipped sheet. The grid is indexed by
 * column first, so grid[0] holds the keys and each further column one language. Switching fills
 * the text fields and the font language, and the listeners are called after that.
 */
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "progress/Languages.h"
#include "progress/LocalText.h"
#include "support/RecordTest.h"

namespace brimblet::test {
namespace {

using namespace testing;
using LocalTextTest = RecordTest;

// A line keeps its doubled quotes and only the grid turns them into single ones. The grid also
// turns a written \n into a line break, is ordered by column, and gains an empty last row as well
// as an empty column from the carriage return.
TEST(CSVToolsTest, SplitsQuotedEmptyAndEscapedFields) {
    EXPECT_THAT(CSVTools::SplitCsvLine(R"(a,,"b, ""c""",塔)"), ElementsAre("a", "", R"(b, ""c"")", "塔"));
    EXPECT_THAT(CSVTools::SplitCsvLine("a\r"), ElementsAre("a", ""));
    EXPECT_THAT(CSVTools::SplitCsvGrid("k,\"x\"\"y\"\r\none\\ntwo"),
                ElementsAre(ElementsAre("k", "one\ntwo", ""), ElementsAre("x\"y", "", ""), Each("")));
}

// A repeated key would leave two texts for one name, and an empty key could not be asked for.
TEST_F(LocalTextTest, ASheetWithAMissingOrRepeatedKeyIsRefused) {
    EXPECT_THROW(LocalText("key,English\na,1\na,2"), std::runtime_error);
    EXPECT_THROW(LocalText("key,English\n,1"), std::runtime_error);
}

TEST_F(LocalTextTest, AChangeFillsTheFieldsThenTellsTheListenersThenIsSaved) {
    LocalText& texts = LocalText::Ins();
    texts.SetLanguage("English");
    std::vector<std::string> heard;
    // Joins a field and the font language at the moment of the call. Hearing the new text with
    // "ja" proves that both were set first, and a single entry proves that it was told once.
    texts.onSetLanguage.Connect([&] { heard.push_back(texts.LanGameInfo + Fonts::Language()); });

    texts.SetLanguage("Japanese");
    EXPECT_THAT(heard, ElementsAre(texts.Get("lanGameInfo") + "ja"));
    EXPECT_EQ(texts.ClientTo, texts.Get("clientTo") + " ");
    EXPECT_EQ(texts.HeroName[27], texts.Get("heroSkin.27"));

    EXPECT_THROW(texts.SetLanguage("Elvish"), std::out_of_range);
    // Column 0 holds the keys, so it is refused like those outside the sheet.
    for (const int column : {-1, 0, 14}) EXPECT_THROW(texts.SetLanguage(column), std::out_of_range);
    Reload();
    // The refused changes must not have touched the saved language.
    EXPECT_EQ(Archive::Language(), "Japanese");
}

TEST_F(LocalTextTest, EveryTextOfTheSheetKeepsItsPlaceholderAndHasItsGlyphs) {
    // Fewer than one text in this many may read as in English.
    constexpr std::size_t kMostAsInEnglish = 10;
    const TextGrid grid = CSVTools::SplitCsvGrid(Paths::ReadAsset("Brimblet Localization.csv"));
    LocalText& texts = LocalText::Ins();
    const auto& english = grid[texts.GetLanguageIndex("English")];
    for (std::size_t column = 1; column <= kLanguages.size(); ++column) {
        texts.SetLanguage(static_cast<int>(column));
        ASSERT_EQ(Archive::Language(), kLanguages[column - 1].name)
            << "the language button steps in this order";
        std::size_t asInEnglish = 0;
        // Starts after the heading and stops before the empty last row that the splitting adds.
        for (std::size_t line = 1; line + 1 < english.size(); ++line) {
            const std::string& text = texts.Get(grid[0][line]);
            SCOPED_TRACE(Archive::Language() + " " + grid[0][line]);
            EXPECT_FALSE(text.empty());
            // Compares two yes-or-no answers, so a placeholder that was added fails just like one
            // that was lost.
            EXPECT_EQ(Value(text, HasSubstr("{0}")), Value(english[line], HasSubstr("{0}")));
            EXPECT_FALSE(TextLayout(text, {}).HasMissingGlyphs());
            if (text == english[line]) ++asInEnglish;
        }
        // A name or a loanword may be the same; a column left untranslated is not.
        if (Archive::Language() != "English") {
            // Multiplies instead of dividing, to stay exact in whole numbers. In a column of 200
            // rows 19 equal texts pass, since 190 is below 200, and 20 do not.
            EXPECT_LT(asInEnglish * kMostAsInEnglish, english.size()) << Archive::Language();
        }
    }
}

}  // namespace
}  // namespace brimblet::test
