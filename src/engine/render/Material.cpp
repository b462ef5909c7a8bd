/*
 * Stores a material's values as a list of property and vector pairs, and derives the colours that
 * are not set. Names become small numbers through one table shared by the process, so finding a
 * value compares numbers, not text. A float occupies x of its vector and a colour all four parts,
 * so one list serves every kind.
 */
#include "engine/render/Material.h"

#include <array>
#include <map>
#include <string>

namespace engine {
namespace {

/// In the order of `Role`.
constexpr std::array kRoleNames{"_Color", "_Accent", "_Pupil", "_Ink", "_Top",
                                "_Side",  "_Shade",  "_Cap",   "_Glow"};
constexpr Color kDefaultInk = Color::Hex(0x1B2440);
constexpr float kDefaultGlow = 0.3f;

std::uint16_t Intern(std::string_view name) {
    static auto indices = [] {
        std::map<std::string, std::uint16_t, std::less<>> roles;
        // The roles go in first and in order, so each name's number equals its `Role` value, and a
        // `Property` made from "_Ink" equals one made from `Role::Ink`.
        for (const char* role : kRoleNames) roles.emplace(role, roles.size());
        return roles;
    }();
    const auto found = indices.find(name);
    // A new name takes the next free number; nothing is ever removed, so numbers stay valid.
    return found != indices.end() ? found->second : indices.emplace(name, indices.size()).first->second;
}

}  // namespace

Property::Property(std::string_view name) : mIndex(Intern(name)) {}

Color FaceColor(Color fill, Role face) {
    constexpr float kTopLight = 0.38f;
    constexpr float kSideShadow = 0.30f;
    constexpr float kUnderShadow = 0.45f;
    if (face == Role::Top) return Mix(fill, Color::White().WithAlpha(fill.a), kTopLight);
    // Shadows lean toward violet; plain darkening looks muddy.
    const Color shadow{fill.r * 0.16f, fill.g * 0.10f, fill.b * 0.30f, fill.a};
    // Any face but `Top` and `Side` gets the under shadow.
    return Mix(fill, shadow, face == Role::Side ? kSideShadow : kUnderShadow);
}

MaterialPtr Material::Plain(Color fill) {
    auto material = std::make_shared<Material>();
    material->SetColor(Role::Fill, fill);
    return material;
}

// The pointer is good only until the next entry is added, since the vector may then move.
const Vec4* Material::Find(Property name) const {
    for (const Entry& entry : mEntries) {
        if (entry.name == name) return &entry.value;
    }
    return nullptr;
}

float Material::GetFloat(Property name, float fallback) const {
    const Vec4* value = Find(name);
    return value != nullptr ? value->x : fallback;
}

Vec4 Material::GetVector(Property name, Vec4 fallback) const {
    const Vec4* value = Find(name);
    return value != nullptr ? *value : fallback;
}

Color Material::GetColor(Property name) const {
    if (const Vec4* value = Find(name)) return {value->x, value->y, value->z, value->w};
    if (name == Role::Fill || name == Role::Accent) return Color::White();
    if (name == Role::Ink) return kDefaultInk;
    // An unset pupil follows the ink, whether that is set or the default.
    if (name == Role::Pupil) return GetColor(Role::Ink);
    const Color fill = GetColor(Role::Fill);
    if (name == Role::Glow) return fill.WithAlpha(kDefaultGlow);
    for (const Role face : {Role::Top, Role::Side, Role::Shade}) {
        if (name == face) return FaceColor(fill, face);
    }
    // `Cap` ends up here, as does any unset name that is not a role.
    return fill;
}

Material& Material::SetVector(Property name, Vec4 value) {
    for (Entry& entry : mEntries) {
        if (entry.name != name) continue;
        entry.value = value;
        return *this;
    }
    mEntries.push_back({name, value});
    return *this;
}

Material& Material::SetTexture(std::shared_ptr<Texture> texture) {
    mTexture = std::move(texture);
    return *this;
}

Vec2 Material::Tiling() const {
    return Vec2(GetVector("_Tiling", Vec4(1.0f)));
}

Material& Material::SetTiling(Vec2 tiling) {
    return SetVector("_Tiling", Vec4(tiling, 0.0f, 0.0f));
}

}  // namespace engine
