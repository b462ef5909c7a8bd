#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), premultiplied, the top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Pixels Filled(int width, int height, Color color = Color::Clear());
    /// From premultiplied 0xAARRGGBB words, as vector-graphics and text libraries make them.
    static Pixels FromArgbWords(int width, int height, const void* words, int bytesPerRow);
    /// Throws `std::runtime_error`, naming the file, when it cannot be read.
    static Pixels LoadPng(const std::filesystem::path& file);

    /// Counted from the bottom left, like the screen.
    Color At(int x, int y) const;

    /// 24-bit RGB when every pixel is opaque.
    std::vector<std::uint8_t> EncodePng() const;
    /// Throws `std::runtime_error`, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
