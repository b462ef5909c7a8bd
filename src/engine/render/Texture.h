#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Pixels.h"

namespace engine {

enum class Filter { Smooth, Point };

/// A picture to draw with. It reaches the graphics card when it is first drawn. Texture coordinates run
/// from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture {
public:
    explicit Texture(Pixels pixels, Filter filter = Filter::Smooth);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The vector picture at `asset`, a path below the assets folder, read when first needed and rasterised
    /// at the sizes it is shown in. With `element`, only the element of that id, in its place on the whole
    /// page. The same arguments give the same texture.
    static std::shared_ptr<Texture> FromSvg(const std::string& asset, const std::string& element = {});

    virtual int Width() const { return mPixels.width; }
    virtual int Height() const { return mPixels.height; }
    Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    Filter GetFilter() const { return mFilter; }

    /// Replaces the picture, which may change its size.
    void SetPixels(Pixels pixels);
    virtual Pixels GetPixels() const { return mPixels; }
    std::vector<std::uint8_t> EncodePng() const { return GetPixels().EncodePng(); }

    /// For the renderer: the card's name for this picture, when one of its pixels covers `density` pixels.
    virtual unsigned DeviceName(float density) const;

private:
    Pixels mPixels;
    Filter mFilter;
    mutable unsigned mName = 0;
    mutable bool mUploaded = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
