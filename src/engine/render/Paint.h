#pragma once

#include "engine/render/Material.h"

namespace engine {

/// A colour that is looked up when it is drawn, so that it follows its material:
///   Paint(Color::White())                        fixed
///   Paint(Role::Accent)                          of the renderer's material
///   Paint(Role::Fill, other)                     of another material
///   Paint(Role::Fill).Mixed(Role::Ink, 0.3f).Faded(0.5f)
class Paint {
public:
    Paint(Color fixed) : mFirst{Role::Fill, nullptr, fixed, true} {}
    Paint(Role role = Role::Fill) : mFirst{role} {}
    Paint(Property name, MaterialPtr material) : mFirst{name, std::move(material)} {}

    /// This paint's first colour, `share` of the way to that of `other`.
    Paint Mixed(const Paint& other, float share) const;
    /// With its alpha multiplied.
    Paint Faded(float alpha) const;

    Color Resolve(const Material& own) const;
    /// True for the unchanged fill of the renderer's material, which alone shows that material's pattern.
    bool IsOwnFill() const { return *this == Paint(); }
    bool operator==(const Paint&) const = default;

private:
    struct Source {
        Property name = Role::Fill;
        MaterialPtr material;
        Color color;
        bool fixed = false;

        Color Resolve(const Material& own) const;
        bool operator==(const Source&) const = default;
    };

    Source mFirst;
    Source mSecond;
    float mShare = 0.0f;
    float mAlpha = 1.0f;
};

}  // namespace engine
