#pragma once

#include <filesystem>

#include "engine/render/Texture.h"

namespace engine {

/// A picture file that is read when it is first needed, and after its first drawing is held by the card
/// alone. Whatever reads it throws `std::runtime_error` if it cannot.
class PngTexture final : public Texture {
public:
    explicit PngTexture(std::filesystem::path file) : Texture({}), mFile(std::move(file)) {}
    ~PngTexture() override;

    int Width() const override { return Read().width; }
    int Height() const override { return Read().height; }
    Pixels GetPixels() const override { return Pixels::LoadPng(mFile); }
    unsigned DeviceName(float density) const override;

private:
    Pixels& Read() const;

    std::filesystem::path mFile;
    /// Only its size is left once the card has it.
    mutable Pixels mPicture;
    mutable unsigned mOnCard = 0;
};

}  // namespace engine
