/*
 * Moves the stored language on by one column per click and writes its own name on the button. The
 * click uses only the size of the table, so the order of its entries is free, but the size has to
 * match the number of language columns in LocalText.
 */
#include "ui/settings/LanguageButton.h"

#include <array>
#include <utility>

#include "engine/widgets/Text.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"

namespace brimblet {

namespace {

/// By the names that head the sheet's columns.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kOwnNames{{
    {"Chinese(Simplified)", "简体中文"},
    {"Chinese(Traditional)", "繁体中文"},
    {"English", "English"},
    {"Korean", "한국어"},
    {"French", "français"},
    {"Russian", "Русский язык"},
    {"Japanese", "日本語"},
    {"Spanish", "español"},
    {"German", "Deutsch"},
    {"Portugues", "português"},
    {"Italian", "italiano"},
    {"Thai", "ภาษาไทย (paasaa-tai)"},
    {"Vietnamese", "tiếng việt (㗂越)"},
}};

}  // namespace

// Column 12 gives 12 % 13 + 1 = 13, and column 13 gives 0 + 1 = 1, so the last language wraps to
// the first.
void LanguageButton::Click() {
    LocalText& texts = LocalText::Ins();
    // Columns count from 1.
    texts.SetLanguage(texts.GetLanguageIndex(Archive::Language()) % static_cast<int>(kOwnNames.size()) + 1);
    ShowName();
}

std::string LanguageButton::GetLanguageNameInThereOwn(std::string_view language) {
    for (const auto& [stored, own] : kOwnNames) {
        if (stored == Archive::Language()) return std::string(own);
    }
    // A stored name has to match a key letter for letter, "Portugues" included, or it ends up
    // here.
    return std::string(language);
}

void LanguageButton::ShowName() {
    languageText->SetText(GetLanguageNameInThereOwn(Archive::Language()));
}

}  // namespace brimblet
