#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "progress/CSVTools.h"
#include "utility/Engine.h"

namespace brimblet {

/// Every interface text in the current language, from a sheet with a line a key and a column a language.
/// The fields are empty until the first `SetLanguage`.
class LocalText {
public:
    /// The first use reads the sheet.
    static LocalText& Ins();

    /// Throws `std::runtime_error` if a line of the sheet has no key or repeats one.
    explicit LocalText(std::string_view sheet);

    /// Sets the language of the player record.
    void Init();
    /// Fills the fields, raises `onSetLanguage` and stores the choice in the player record. Throws
    /// `std::out_of_range`, with nothing changed, for a language that the sheet lacks.
    void SetLanguage(std::string_view languageName);
    /// By column, from 1.
    void SetLanguage(int languageIndex);
    int GetLanguageIndex(std::string_view languageString) const;
    const std::string& GetLanguageString(int index) const;

    /// The text of any key in the current language. Throws `std::out_of_range` for an unknown key.
    const std::string& Get(std::string_view key) const;

    /// `format` with each "{0}" replaced by `value`.
    static std::string Format(std::string_view format, std::string_view value);
    static std::string Format(std::string_view format, int value);

    /// Raised once every field holds the new language.
    Signal<> onSetLanguage;

    std::array<std::string, 28> HeroName;
    std::array<std::string, 9> TutorialDescription;
    /// The first three are formats: {0} is the target count.
    std::array<std::string, 4> QuestDescription;
    std::string GameName;
    std::string TutorialTitle;
    std::string QuestTitle;
    std::string QuestComplate;
    std::string NewSceneUnlock;
    std::string HeroSkinTabTitle;
    std::string SceneTabTitle;
    std::string HeroSkinUnlockDescription;
    std::string OnUsing;
    std::string SceneUnlockDescription;
    /// A format: {0} is the level, 1 to 5.
    std::string PixelLevel;
    std::string Sound;
    std::string Music;
    std::string Login;
    std::string Logout;
    std::string Use;
    std::string PriceReset;
    std::string ClickAgainExit;
    std::string ClickAgainToMenu;
    std::string SingleGame;
    std::string LANGame;
    std::string CreateHost;
    /// Ends with a blank, ready for the host's name.
    std::string ClientTo;
    std::string FullKickout;
    std::string RestartLANGame;
    std::string NetBestLevel;
    std::string Reborn;
    std::string NickName;
    std::string LanGameInfo;

private:
    using Index = std::map<std::string, int, std::less<>>;

    TextGrid textGrid;
    /// The line of each key.
    Index id;
    /// The column of each language.
    Index language;
    int mColumn = 0;
};

}  // namespace brimblet
