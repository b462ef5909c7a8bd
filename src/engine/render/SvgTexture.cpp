/*
 * Serves vector pictures as textures, rasterised on demand. Texture::FromSvg hands out one shared
 * object for each asset and element. That object loads its document when its page size is first
 * needed, then makes and uploads one raster for each rung of density that is asked for. Rasters
 * stay on the card until the object is destroyed, and the document stays loaded to make more of
 * them.
 */
#include <map>
#include <stdexcept>

#include <librsvg/rsvg.h>

#include "engine/platform/Paths.h"
#include "engine/render/Texture.h"
#include "engine/render/device/Device.h"

namespace engine {
namespace {

/// A vector picture is rasterised at a ladder of densities, this many rungs to a doubling.
constexpr float kRungsPerOctave = 3.0f;
constexpr float kLowestDensity = 1.0f / 16.0f;
constexpr float kLongestSide = 2048.0f;

class SvgTexture final : public Texture {
public:
    SvgTexture(std::string asset, const std::string& element)
        : Texture({}), mAsset(std::move(asset)), mElement(element.empty() ? "" : "#" + element) {}
    ~SvgTexture() override {
        for (const auto& [rung, name] : mRasters) device::Release(device::Kind::Texture, name);
    }

    int Width() const override { return static_cast<int>(std::lround(PageSize().x)); }
    int Height() const override { return static_cast<int>(std::lround(PageSize().y)); }
    Pixels GetPixels() const override { return Rasterise(1.0f); }

    unsigned DeviceName(float density) const override {
        constexpr float kSlack = 0.1f;
        const Vec2 page = PageSize();
        // The floor keeps the logarithm finite at density 0. The cap comes last, so it wins over
        // the floor on a very long page.
        density = std::min(std::max(kLowestDensity, density), kLongestSide / std::max(page.x, page.y));
        // Rounds up, so that a raster is mostly shrunk and not stretched: density 1.5 gives 1.66,
        // rung 2 and a raster at 1.59. The slack lets a density just above a rung share it: 1.02
        // still gives rung 0.
        const int rung = static_cast<int>(std::ceil(std::log2(density) * kRungsPerOctave - kSlack));
        if (const auto known = mRasters.find(rung); known != mRasters.end()) return known->second;
        // Comes before the map is touched, so a picture that fails to draw leaves no entry behind.
        Pixels raster = Rasterise(std::exp2(static_cast<float>(rung) / kRungsPerOctave));
        const unsigned name = mRasters[rung] = device::CreateTexture(GetFilter());
        device::Upload(name, std::move(raster));
        return name;
    }

private:
    [[noreturn]] void Fail() const {
        throw std::runtime_error("cannot read the picture " + mAsset + mElement);
    }

    // Loads the document on the first call. Rasterise counts on this, as it uses `mDocument` right
    // after asking for the size.
    Vec2 PageSize() const {
        if (mDocument) return mPageSize;
        mDocument.reset(rsvg_handle_new_from_file(Paths::Asset(mAsset).c_str(), nullptr));
        if (!mDocument) Fail();
        double width = 0.0;
        double height = 0.0;
        // This fails when the document gives no size that converts to pixels, such as one in
        // percent; the viewBox then stands in.
        if (rsvg_handle_get_intrinsic_size_in_pixels(mDocument.get(), &width, &height) == FALSE) {
            RsvgRectangle box{};
            rsvg_handle_get_intrinsic_dimensions(mDocument.get(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 &box);
            width = box.width;
            height = box.height;
        }
        // At least 1 each way, because the density cap and the scaling divide by it.
        mPageSize = {std::max(width, 1.0), std::max(height, 1.0)};
        return mPageSize;
    }

    Pixels Rasterise(float density) const {
        const Vec2 page = PageSize();
        const int width = std::max(1, static_cast<int>(std::lround(page.x * density)));
        const int height = std::max(1, static_cast<int>(std::lround(page.y * density)));
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
        cairo_t* context = cairo_create(surface.get());
        // Scales by the rounded size, not by `density`, so that the page fills the surface
        // exactly: a page 10 wide at density 1.26 gets 13 pixels and a scale of 1.3.
        cairo_scale(context, width / double{page.x}, height / double{page.y});
        const RsvgRectangle viewport{0.0, 0.0, page.x, page.y};
        // A null id draws the whole document.
        const char* element = mElement.empty() ? nullptr : mElement.c_str();
        const gboolean drawn =
            rsvg_handle_render_layer(mDocument.get(), context, element, &viewport, nullptr);
        // Released ahead of the check, since Fail() throws and nothing else owns the context.
        cairo_destroy(context);
        if (drawn == FALSE) Fail();
        // Cairo requires this before the surface's bytes are read directly.
        cairo_surface_flush(surface.get());
        return Pixels::FromArgbWords(width, height, cairo_image_surface_get_data(surface.get()),
                                     cairo_image_surface_get_stride(surface.get()));
    }

    std::string mAsset;
    std::string mElement;
    mutable std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> mDocument{nullptr, g_object_unref};
    mutable Vec2 mPageSize{0.0f};
    /// The card's names, by rung. It alone holds the pixels.
    mutable std::map<int, unsigned> mRasters;
};

}  // namespace

TexturePtr Texture::FromSvg(const std::string& asset, const std::string& element) {
    static std::map<std::pair<std::string, std::string>, TexturePtr> known;
    // A new key makes an empty pointer, filled on the next line. The map shares ownership, so
    // these textures outlive their users.
    TexturePtr& texture = known[{asset, element}];
    if (!texture) texture = std::make_shared<SvgTexture>(asset, element);
    return texture;
}

}  // namespace engine
