/*
 * Converts pictures between a buffer of RGBA bytes, top row first with colour multiplied by alpha,
 * and the 32-bit words that cairo uses. Loading paints the file onto a surface of known format and
 * unpacks it with `FromArgbWords`; `EncodePng` packs the bytes again and lets cairo write them,
 * and `SavePng` puts the result in a file. Failures to read, encode or write are thrown as
 * `std::runtime_error`.
 */
#include "engine/render/Pixels.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <cairo.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr std::size_t kChannels = 4;

std::uint8_t ToByte(float channel) {
    // Clamping keeps the cast within a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

bool IsOpaque(const Pixels& pixels) {
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += kChannels) {
        if (pixels.rgba[alpha] != 0xFF) return false;
    }
    return true;
}

}  // namespace

Pixels Pixels::Filled(int width, int height, Color color) {
    // `kChannels` comes first so that the product is computed as `std::size_t`, not `int`. The
    // bytes start at 0, which is already full transparency.
    Pixels pixels{width, height, std::vector<std::uint8_t>(kChannels * width * height)};
    if (color.a <= 0.0f) return pixels;
    // Colour is stored multiplied by alpha: pure red at alpha 0.5 becomes 128, 0, 0, 128.
    const std::uint8_t pixel[]{ToByte(color.r * color.a), ToByte(color.g * color.a),
                               ToByte(color.b * color.a), ToByte(color.a)};
    for (std::size_t at = 0; at < pixels.rgba.size(); at += kChannels)
        std::memcpy(&pixels.rgba[at], pixel, kChannels);
    return pixels;
}

Pixels Pixels::FromArgbWords(int width, int height, const void* words, int bytesPerRow) {
    Pixels pixels = Filled(width, height);
    std::uint8_t* out = pixels.rgba.data();
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        // Rows may be padded, so the stride and not the width finds them: with 32 bytes a row, row
        // 2 starts at word 16. The stride must be a multiple of 4.
        const auto* row =
            static_cast<const std::uint32_t*>(words) + y * bytesPerRow / std::ptrdiff_t{kChannels};
        for (int x = 0; x < width; ++x) {
            // Alpha is in a word's top byte, then red, green and blue: 0x80402010 comes out as 40,
            // 20, 10, 80 in hexadecimal. Shifting makes this independent of byte order.
            for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(row[x] >> shift);
        }
    }
    return pixels;
}

Pixels Pixels::LoadPng(const std::filesystem::path& file) {
    const Surface png(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // Cairo reports failure through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot read the picture " + file.string());
    }
    const int width = cairo_image_surface_get_width(png.get());
    const int height = cairo_image_surface_get_height(png.get());
    // The file decides its surface's format; painting converts it.
    const Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_t* context = cairo_create(argb.get());
    cairo_set_source_surface(context, png.get(), 0, 0);
    cairo_paint(context);
    cairo_destroy(context);
    // Cairo requires a flush before a surface's memory is read directly.
    cairo_surface_flush(argb.get());
    return FromArgbWords(width, height, cairo_image_surface_get_data(argb.get()),
                         cairo_image_surface_get_stride(argb.get()));
}

Color Pixels::At(int x, int y) const {
    // y counts from the bottom while rows are stored from the top: in a picture 10 high, y = 0
    // reads row 9. The colour comes back still multiplied by its alpha.
    const std::size_t at = kChannels * (static_cast<std::size_t>(height - 1 - y) * width + x);
    const auto channel = [&](std::size_t index) { return static_cast<float>(rgba.at(at + index)) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::vector<std::uint8_t> Pixels::EncodePng() const {
    std::vector<std::uint32_t> words(rgba.size() / kChannels);
    const std::uint8_t* in = rgba.data();
    for (std::uint32_t& word : words) {
        // The reverse of the unpacking in `FromArgbWords`; each word starts at 0, so its channels
        // can be or-ed in.
        for (const int shift : {16, 8, 0, 24}) word |= std::uint32_t{*in++} << shift;
    }
    // The surface uses `words` in place, so `words` must outlive it. A fully opaque picture goes
    // out as RGB24, which gives a PNG without an alpha channel.
    const Surface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                            IsOpaque(*this) ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width,
                                            height, width * int{kChannels}),
        cairo_surface_destroy);
    std::vector<std::uint8_t> png;
    // Cairo hands over the file in chunks, with `&png` as the target.
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(target);
        out.insert(out.end(), bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a picture as PNG");
    }
    return png;
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    // Encoding first means that a failure there leaves an existing file as it was.
    const std::vector<std::uint8_t> png = EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing writes out what is still buffered, so the test after it also catches a late write
    // error.
    out.close();
    if (!out) throw std::runtime_error("cannot write the picture " + file.string());
}

}  // namespace engine
