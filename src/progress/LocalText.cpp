/*
 * Serves the interface texts of one language out of the localization sheet. The constructor splits
 * the sheet into a grid and indexes its lines by key and its columns by language. `SetLanguage`
 * picks a column, copies its texts into the public fields, tells the fonts and the listeners, and
 * stores the choice in `Archive`. `Init` starts this with the stored language, so `Archive::Load`
 * has to run first.
 */
#include "progress/LocalText.h"

#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/platform/Paths.h"
#include "engine/text/Fonts.h"
#include "progress/Archive.h"
#include "progress/Languages.h"

namespace brimblet {
namespace {

constexpr std::string_view kSheetFile = "Brimblet Localization.csv";

// Ties each field to its key, which can differ from the field's name, as for `SingleGame`. A key
// that the sheet lacks makes `SetLanguage` throw, so a new entry needs its line in the sheet.
constexpr std::pair<std::string LocalText::*, std::string_view> kFields[] = {
    {&LocalText::GameName, "gameName"},
    {&LocalText::TutorialTitle, "tutorialTitle"},
    {&LocalText::QuestTitle, "questTitle"},
    {&LocalText::QuestComplate, "questComplate"},
    {&LocalText::NewSceneUnlock, "newSceneUnlock"},
    {&LocalText::HeroSkinTabTitle, "heroSkinTabTitle"},
    {&LocalText::SceneTabTitle, "sceneTabTitle"},
    {&LocalText::HeroSkinUnlockDescription, "heroSkinUnlockDescription"},
    {&LocalText::OnUsing, "onUsing"},
    {&LocalText::SceneUnlockDescription, "sceneUnlockDescription"},
    {&LocalText::PixelLevel, "pixelLevel"},
    {&LocalText::Sound, "sound"},
    {&LocalText::Music, "music"},
    {&LocalText::Login, "login"},
    {&LocalText::Logout, "logout"},
    {&LocalText::Use, "use"},
    {&LocalText::PriceReset, "priceReset"},
    {&LocalText::ClickAgainExit, "clickAgainExit"},
    {&LocalText::ClickAgainToMenu, "clickAgainToMenu"},
    {&LocalText::SingleGame, "singlePlayer"},
    {&LocalText::LANGame, "lanGame"},
    {&LocalText::CreateHost, "createHost"},
    {&LocalText::ClientTo, "clientTo"},
    {&LocalText::FullKickout, "fullKickout"},
    {&LocalText::RestartLANGame, "restartLANGame"},
    {&LocalText::NetBestLevel, "netBestLevel"},
    {&LocalText::Reborn, "reborn"},
    {&LocalText::NickName, "nickName"},
    {&LocalText::LanGameInfo, "lanGameInfo"},
};

// The size of the array decides which keys must exist: 28 hero names need "heroSkin.0" to
// "heroSkin.27".
void FillNumbered(const LocalText& source, std::string_view prefix, std::span<std::string> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = source.Get(fmt::format("{}{}", prefix, i));
}

}  // namespace

LocalText& LocalText::Ins() {
    static LocalText _ins(Paths::ReadAsset(kSheetFile));
    return _ins;
}

LocalText::LocalText(std::string_view sheet) : textGrid(CSVTools::SplitCsvGrid(sheet)) {
    // The grid's last line and last column are spares.
    const auto& keys = textGrid.front();
    for (int line = 1; line + 1 < std::ssize(keys); ++line) {
        if (keys[line].empty() || !id.emplace(keys[line], line).second) {
            throw std::runtime_error(
                fmt::format("line {} of {} needs a key of its own", line + 1, kSheetFile));
        }
    }
    for (int column = 1; column + 1 < std::ssize(textGrid); ++column)
        language.emplace(GetLanguageString(column), column);
}

void LocalText::Init() {
    SetLanguage(Archive::Language());
}

// The name may be a view of the record's own string, as in `Init`; it is turned into an index
// before the record changes.
void LocalText::SetLanguage(std::string_view languageName) {
    SetLanguage(GetLanguageIndex(languageName));
}

void LocalText::SetLanguage(int languageIndex) {
    const std::string& name = GetLanguageString(languageIndex);
    // Looking the column up again by its name turns away column 0, which holds the keys. It throws
    // before anything has been assigned.
    mColumn = GetLanguageIndex(name);

    for (const auto& [field, key] : kFields) this->*field = Get(key);
    // The loop above has just refilled the field, so blanks do not pile up from one change of
    // language to the next.
    ClientTo += ' ';
    FillNumbered(*this, "heroSkin.", HeroName);
    FillNumbered(*this, "tutorial.", TutorialDescription);
    FillNumbered(*this, "quest.", QuestDescription);

    // A language of the sheet that is not in `kLanguages` leaves the fonts as they were.
    if (const auto* known = FindLanguage(&GameLanguage::name, name)) Fonts::SetLanguage(known->tag);
    // The record is written after this, so a listener must not ask `Archive` for the new language.
    onSetLanguage.Emit();
    Archive::SetLanguage(name);
}

int LocalText::GetLanguageIndex(std::string_view languageString) const {
    const auto found = language.find(languageString);
    if (found == language.end()) throw std::out_of_range(fmt::format("no language \"{}\"", languageString));
    return found->second;
}

const std::string& LocalText::GetLanguageString(int index) const {
    return textGrid.at(index).front();
}

// Before the first `SetLanguage` the column is 0, so a known key returns itself. A cell left empty
// in the sheet comes back empty, with no other language in its place.
const std::string& LocalText::Get(std::string_view key) const {
    const auto found = id.find(key);
    if (found == id.end()) throw std::out_of_range(fmt::format("no text \"{}\"", key));
    return textGrid[mColumn][found->second];
}

// A "{0}" inside `value` is not replaced again, because `ReplaceAll` skips what it has inserted.
std::string LocalText::Format(std::string_view format, std::string_view value) {
    return CSVTools::ReplaceAll(std::string(format), "{0}", value);
}

std::string LocalText::Format(std::string_view format, int value) {
    return Format(format, std::to_string(value));
}

}  // namespace brimblet
