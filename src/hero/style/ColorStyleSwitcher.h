#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Switches art styles. Everything is drawn with the live materials, set 0; a switch copies the style's own
/// set, whose number is the style's plus one, into them.
class ColorStyleSwitcher : public QyvBehaviour {
public:
    static constexpr int kLiveSet = 0;
    static constexpr int kSetCount = 14;
    static constexpr std::array<std::string_view, 14> kElements{
        "antiGravity",   "danger",        "monsterNormal", "monsterBoom", "monsterFly",
        "monsterBigFly", "monsterRusher", "particle",      "pointVeins",  "rigid",
        "slashVeins",    "coin",          "mainCamera",    "wall"};

    static inline Handle<ColorStyleSwitcher> Ins;

    /// The resource path of one material.
    static std::string MaterialPath(int set, std::string_view element);
    /// Loads every set. Later calls do nothing.
    static void LoadStyleMaterial();

    /// Applies a style, and with `changeArchive` also saves it as the player's choice.
    void StyleChange(int index, bool changeArchive);
    /// One of the last eight styles, never the one that it chose before.
    void SwitchToRandomExtraStyle();
    /// Back to the player's choice.
    void RandomExtraStyleReset();

private:
    /// In the order of `kElements`.
    using MaterialSet = std::array<MaterialPtr, kElements.size()>;

    void OnWake() override { Ins = this; }
    void OnStart() override;
    void OnFrame() override;

    static inline std::vector<MaterialSet> matDictionary;
    int lastRandom = -1;
};

}  // namespace brimblet
