#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace engine::device {

/// What every shader may know of the picture it draws into, as "uSize" and "uEye".
struct Surroundings {
    Vec2 size{1.0f};
    Vec3 eye{0.0f};
};

/// A compiled shader. "_MainTex" is texture unit 0 and "_DepthNormals" unit 1.
class Program {
public:
    /// Compiles at the first request. Throws `std::runtime_error`, naming the file, if that fails.
    static const Program& Of(const Shader& shader);

    void Use(const Material* material, const Surroundings& surroundings) const;
    bool SamplesDepthNormals() const { return mSamplesDepthNormals; }

private:
    struct Uniform {
        Property name;
        int location;
        unsigned type;
    };

    explicit Program(const Shader& shader);
    void ListUniforms();

    std::string mFile;
    std::string mVariant;
    unsigned mName = 0;
    int mSize = -1;
    int mEye = -1;
    bool mSamplesDepthNormals = false;
    std::vector<Uniform> mUniforms;
};

}  // namespace engine::device
