/*
 * Builds four tiles in two rows, each a pill button that carries its own behaviour and passes its
 * clicks to it. One helper makes every tile; the upper two go through a second, which adds a pair
 * of pictures for on and off. The behaviours receive their labels here.
 */
#include "content/ui/Settings.h"

#include "content/ui/Kit.h"
#include "ui/settings/LanguageButton.h"
#include "ui/settings/LowPixelButton.h"
#include "ui/settings/MusicButton.h"
#include "ui/settings/SoundButton.h"

namespace brimblet::content {

using namespace ui;

namespace {

// `column` is 0 or 1. Of the gap of 10, column 0 gives up 5 at its right and column 1 gives up 5
// at its left. `icon` must name a picture, because the tile's icon is used unchecked.
ButtonParts AddTile(SceneObject& row, int column, std::string name, std::string_view icon) {
    ButtonParts tile = PillButton(row, std::move(name), Column(column, 2, 10), theme::Raised, icon, 24);
    tile.icon->SetColor(theme::Accent);
    return tile;
}

// The label's field is passed as a pointer to member, because each behaviour has its own name for
// it.
template <class Setting>
void AddSwitch(SceneObject& row, int column, std::string name, const std::string& icon,
               Handle<Text> Setting::*label) {
    const ButtonParts tile = AddTile(row, column, std::move(name), icon);
    // Both looks sink with the icon's object, which itself shows nothing.
    tile.icon->SetEnabled(false);
    Image& off = Picture(tile.icon->Object(), "Off", Fill(), IconSprite(icon + "-off"));
    Image& on = Picture(tile.icon->Object(), "On", Fill(), IconSprite(icon));
    off.SetColor(theme::Muted.WithAlpha(0.7f));
    on.SetColor(theme::Accent);

    auto& setting = tile.object.Add<Setting>();
    // The order is off, then on.
    setting.buttonSkin = {off.Object(), on.Object()};
    setting.*label = tile.label;
    tile.button.Bind<&Setting::InputClick>(setting);
}

}  // namespace

SceneObject& AddSettings(SceneObject& parent, const Place& place) {
    SceneObject& settings = Node(parent, "Settings", place);
    SceneObject& upper = Node(settings, "Audio", Row(0, kTouchSize));
    AddSwitch(upper, 0, "MusicButton", "music", &MusicButton::musicText);
    AddSwitch(upper, 1, "SoundButton", "sound", &SoundButton::soundText);

    // This row stands on the lower edge while the other hangs from the upper one, so a height of
    // 184 leaves 184 - 2 * 88 = 8 between them.
    SceneObject& lower = Node(settings, "Display", BottomRow(0, kTouchSize));
    const ButtonParts pixelTile = AddTile(lower, 0, "LowPixelButton", "pixel");
    auto& pixels = pixelTile.object.Add<LowPixelButton>();
    pixels.text = pixelTile.label;
    pixels.text->style.wrap = false;
    pixelTile.button.Bind<&LowPixelButton::InputClick>(pixels);

    const ButtonParts languageTile = AddTile(lower, 1, "LanguageButton", "language");
    auto& language = languageTile.object.Add<LanguageButton>();
    language.languageText = languageTile.label;
    languageTile.button.Bind<&LanguageButton::Click>(language);
    return settings;
}

}  // namespace brimblet::content
