#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

/// The colours that meshes, lines and particles ask their material for. One that the material lacks is
/// derived from its fill. Their property names are "_Color", "_Accent", "_Pupil" and so on.
enum class Role : std::uint8_t {
    Fill,
    Accent,
    Pupil,
    Ink,
    /// The lit, sideways and downward faces of an extrusion.
    Top,
    Side,
    Shade,
    /// The strip along an edge that can be stood on.
    Cap,
    /// The halo; its alpha is the halo's strength.
    Glow,
};

/// The name of a material property. Making one is a table lookup and comparing two is free.
class Property {
public:
    Property(std::string_view name);
    Property(const char* name) : Property(std::string_view(name)) {}
    constexpr Property(Role role) : mIndex(static_cast<std::uint16_t>(role)) {}

    constexpr bool operator==(const Property&) const = default;

private:
    std::uint16_t mIndex;
};

/// A shader and its named values. Materials are shared, so changing one changes all that is drawn with it.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader = Shader::Standard())
        : mShader(std::move(shader)) {}
    /// A new material of the standard shader with that fill.
    static std::shared_ptr<Material> Plain(Color fill = Color::White());

    const std::shared_ptr<const Shader>& GetShader() const { return mShader; }
    void SetShader(std::shared_ptr<const Shader> shader) { mShader = std::move(shader); }
    /// Takes the shader and all properties of `source`, and keeps none of its own.
    void CopyFrom(const Material& source) { *this = source; }

    bool Has(Property name) const { return Find(name) != nullptr; }
    float GetFloat(Property name, float fallback = 0.0f) const;
    Vec4 GetVector(Property name, Vec4 fallback = Vec4(0.0f)) const;
    Color GetColor(Property name = Role::Fill) const;
    Material& SetFloat(Property name, float value) { return SetVector(name, Vec4(value, 0.0f, 0.0f, 0.0f)); }
    Material& SetVector(Property name, Vec4 value);
    Material& SetColor(Property name, Color value) {
        return SetVector(name, {value.r, value.g, value.b, value.a});
    }

    /// The picture "_MainTex", or null.
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    Material& SetTexture(std::shared_ptr<Texture> texture);
    /// How often the picture or pattern repeats along a line: the property "_Tiling".
    Vec2 Tiling() const;
    Material& SetTiling(Vec2 tiling);

private:
    struct Entry {
        Property name;
        Vec4 value;
    };

    const Vec4* Find(Property name) const;

    std::shared_ptr<const Shader> mShader;
    std::vector<Entry> mEntries;
    std::shared_ptr<Texture> mTexture;
};

using MaterialPtr = std::shared_ptr<Material>;

/// The colour of the `Top`, `Side` or `Shade` faces of something whose front is `fill`.
Color FaceColor(Color fill, Role face);

constexpr Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace engine
