#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// A component that cameras draw while it is live and on one of their layers.
class Drawable : public Component {
public:
    /// Null draws as plain white.
    MaterialPtr material;
    /// Among blended things a higher order is drawn later. Within one order the ink of meshes comes first,
    /// then everything else from far to near.
    int sortingOrder = 0;

    explicit Drawable(MaterialPtr shared = nullptr) : material(std::move(shared)) {}
    ~Drawable() override;

    /// A material that nothing else uses: the first call, and the first after `material` was set, copies it.
    Material& OwnMaterial();

    /// Every live drawable, in no particular order.
    static const std::vector<Drawable*>& Live();

protected:
    /// A class that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

    const Material& MaterialOrPlain() const;

private:
    friend class CameraPass;

    /// False when drawing would certainly show nothing. Called for every live drawable, so keep it cheap.
    virtual bool MayShow(const Painter& painter) = 0;
    virtual void Draw(Painter& painter) = 0;
    virtual bool IsInked() const { return false; }
    void Unlist();

    static constexpr std::size_t kUnlisted = ~std::size_t{0};
    static inline std::uint64_t sCreated = 0;

    std::uint64_t mSerial = sCreated++;
    std::size_t mSlot = kUnlisted;
    std::weak_ptr<Material> mOwnMaterial;
};

}  // namespace engine
