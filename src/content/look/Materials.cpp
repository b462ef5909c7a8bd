/*
 * Makes every style's materials available by set and element, and gives the rest of the content
 * one shared live copy of each element. Registration stores only a loader for each path; a style's
 * file is read when one of its materials is first asked for, and its shaders are warmed up then.
 * OfSet registers before it loads, so callers need no set-up of their own. The named functions and
 * the paints all go through Live.
 */
#include "content/look/Materials.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Renderer.h"
#include "hero/style/ColorStyleSwitcher.h"
#include "hero/style/StyleBackgroundObject.h"

namespace brimblet::content {
namespace {

using Switcher = ColorStyleSwitcher;

/// The files in assets/styles, by style number.
constexpr std::array<std::string_view, Switcher::kSetCount - 1> kStyleFiles{
    "daybreak", "sketchbook",     "blueprint", "patisserie", "fernwood",    "neon-night", "pocket-four",
    "tessera",  "zebra-crossing", "far-orbit", "pulp-panel", "shadow-play", "cipher-rain"};

/// Super mode can switch to a style at any moment, and compiling its shaders then would cost frames.
void WarmUp(const std::shared_ptr<const Shader>& shader) {
    using Renderer::ShaderUse;
    // The shader's file name decides how it is warmed up; a shader from some other file is passed
    // over here, though its backdrop pass is still followed.
    if (shader->file == "surface") Renderer::WarmUp(shader, ShaderUse::Surface);
    if (shader->file == "lift_beam") Renderer::WarmUp(shader, ShaderUse::Blended);
    if (shader->file == "sky") Renderer::WarmUp(shader, ShaderUse::Backdrop);
    if (shader->file == "screen") Renderer::WarmUp(shader, ShaderUse::ScreenEffect);
    if (shader->backdropPass) WarmUp(shader->backdropPass);
}

MaterialPtr LoadMaterial(std::size_t style, std::string_view element) {
    static std::array<MaterialTable, kStyleFiles.size()> tables;
    const std::string file = fmt::format("styles/{}.json", kStyleFiles.at(style));
    // An empty table means that the style has not been read yet. The name was looked up with at,
    // so a style outside the range has already thrown before this index is used.
    if (tables[style].empty()) {
        tables[style] = LoadMaterials(file);
        for (const auto& named : tables[style]) WarmUp(named.second.GetShader());
    }
    const auto found = tables[style].find(element);
    if (found == tables[style].end())
        throw std::runtime_error(fmt::format("{} has no material {}", file, element));
    // Returns a copy, so recolouring the live material changes neither the table nor the first
    // style, which is loaded from the same entry.
    return std::make_shared<Material>(found->second);
}

void Register(int set, std::string_view element) {
    // The live set starts as the first style.
    const auto style = static_cast<std::size_t>(std::max(set - 1, 0));
    // Set 5 gives index 4, "fernwood", while sets 0 and 1 both give index 0, "daybreak". The
    // loader keeps only a view of the element's name, so the text must outlive the registration,
    // as a constant does.
    Resources<Material>::Register(Switcher::MaterialPath(set, element),
                                  [style, element] { return LoadMaterial(style, element); });
}

const MaterialPtr& Live(std::string_view element) {
    static std::array<MaterialPtr, Switcher::kElements.size()> live;
    const auto* name = std::find(Switcher::kElements.begin(), Switcher::kElements.end(), element);
    // For a name that is not in kElements the index equals the size of the array, and at throws
    // instead of handing out a wrong material.
    MaterialPtr& material = live.at(static_cast<std::size_t>(name - Switcher::kElements.begin()));
    if (!material) material = materials::OfSet(Switcher::kLiveSet, element);
    return material;
}

}  // namespace

void RegisterStyles() {
    // Registering again would part the live materials from those that meshes already hold.
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    for (int set = 0; set < Switcher::kSetCount; ++set) {
        for (const std::string_view element : Switcher::kElements) Register(set, element);
    }
    // A backdrop is registered only for the set named beside it, whereas the elements above go
    // into every set.
    for (const auto& backdrop : StyleBackgroundObject::kBackdrops) Register(backdrop.set, backdrop.child);
}

namespace materials {

MaterialPtr OfSet(int set, std::string_view element) {
    RegisterStyles();
    return Resources<Material>::Load(Switcher::MaterialPath(set, element));
}

// clang-format off
const MaterialPtr& AntiGravity() { return Live("antiGravity"); }
// The name must match an entry of kElements exactly; a misspelt one compiles and fails only when
// the function is called.
const MaterialPtr& Danger() { return Live("danger"); }
const MaterialPtr& MonsterNormal() { return Live("monsterNormal"); }
const MaterialPtr& MonsterBoom() { return Live("monsterBoom"); }
const MaterialPtr& MonsterFly() { return Live("monsterFly"); }
const MaterialPtr& MonsterBigFly() { return Live("monsterBigFly"); }
const MaterialPtr& MonsterRusher() { return Live("monsterRusher"); }
const MaterialPtr& Particle() { return Live("particle"); }
const MaterialPtr& PointVeins() { return Live("pointVeins"); }
const MaterialPtr& Rigid() { return Live("rigid"); }
const MaterialPtr& SlashVeins() { return Live("slashVeins"); }
const MaterialPtr& Coin() { return Live("coin"); }
const MaterialPtr& MainCamera() { return Live("mainCamera"); }
const MaterialPtr& Wall() { return Live("wall"); }
// clang-format on

}  // namespace materials

namespace paints {

// clang-format off
Paint Ink() { return {"_Ink", materials::MainCamera()}; }
// Like the other paints here, it hands over a property's name together with the live material
// rather than a colour read at this moment.
Paint Guide() { return {"_Guide", materials::MainCamera()}; }
Paint Halo() { return {"_Halo", materials::MainCamera()}; }
Paint Panel() { return {"_Panel", materials::MainCamera()}; }
Paint PanelText() { return {"_PanelText", materials::MainCamera()}; }
Paint Highlight() { return {"_Highlight", materials::MainCamera()}; }
// clang-format on

}  // namespace paints
}  // namespace brimblet::content
